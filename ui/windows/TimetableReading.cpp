/*
 * Turns a map folder into a timetable, or into an empty result when the reader reports a folder
 * error, which the user sees as a message. While reading, the reader calls back with the files
 * done and the total; the callback makes the progress dialog when needed and answers whether to go
 * on. Exceptions of other types pass to the caller.
 */
#include "ui/windows/TimetableReading.h"

#include "ui/system/Desktop.h"
#include "ui/system/PathText.h"

#include "timetable/TimetableFolder.h"
#include "timetable/TimetableReader.h"

#include <QCoreApplication>
#include <QProgressDialog>

#include <memory>

namespace velmora {

std::optional<TTimetable> ReadTimetableShown(QWidget* parent, const QString& folder, const QString& failureTitle)
{
    std::unique_ptr<QProgressDialog> progress;
    const auto goOn = [&progress, parent](std::size_t done, std::size_t total) {
        // With a total of 49 no dialog is made and the answer stays true; with 50 the first call
        // makes it and later calls reuse it.
        if (!progress && total >= kTripFilesShownInProgress) {
            progress =
                std::make_unique<QProgressDialog>(QStringLiteral("Der Fahrplan wird gelesen ..."),
                                                  QStringLiteral("Abbrechen"), 0, static_cast<int>(total), parent);
            progress->setObjectName(QStringLiteral("TimetableProgress"));
            progress->setWindowTitle(QStringLiteral("Fahrplan einlesen"));
            progress->setWindowModality(Qt::ApplicationModal);
            progress->setMinimumDuration(0);
            progress->setAutoReset(false);
            // Esc rejects the dialog, which by itself does not count as "Abbrechen".
            QObject::connect(progress.get(), &QDialog::rejected, progress.get(), &QProgressDialog::cancel);
            progress->show();
        }
        if (!progress)
            return true;
        progress->setValue(static_cast<int>(done));
        // The bar drawn and "Abbrechen" or Esc taken between two files.
        QCoreApplication::processEvents();
        return !progress->wasCanceled();
    };
    try {
        return ReadTimetable(PathFromQString(folder), goOn);
    } catch (const ETimetableFolderError& failure) {
        // The dialog is application modal, so it has to go before the message opens.
        progress.reset();
        Desktop().MessageBox(QString::fromUtf8(failure.what()), failureTitle, TMessageIcon::Warning);
        return std::nullopt;
    }
}

} // namespace velmora
