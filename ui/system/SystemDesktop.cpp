/*
 * Carries out the questions and messages of TDesktop with Qt widgets. Each dialog is a local
 * object that exec() runs in a nested event loop, so a method returns only once the user has
 * answered. Where a value is asked for, a cancelled dialog gives an empty optional. OpenFile and
 * SaveFile share RunFileDialog and differ only in the accept mode, while ChooseFolder takes its
 * setup from SetUpFolderChooser, which has to run before exec().
 */
#include "ui/system/SystemDesktop.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

namespace velmora {
namespace {

// The file dialogs of both steps: no default suffix, no question before an
// existing file is replaced, resizable; the chosen name need not exist.
std::optional<QString> RunFileDialog(QFileDialog::AcceptMode mode, const QString& title, const QString& filter,
                                     const QString& initialFolder, const QString& initialName)
{
    QFileDialog dialog(QApplication::activeWindow(), title, initialFolder, filter);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The path comes back with no question asked, so asking before a file is replaced is left to
    // the caller.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    dialog.setDefaultSuffix(QString());
    dialog.setSizeGripEnabled(true);
    dialog.setWindowModality(Qt::ApplicationModal);
    if (!initialName.isEmpty())
        dialog.selectFile(initialName);
    // Cancelling and an empty selection end alike, and the second test is what makes constFirst()
    // below valid.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

} // namespace

std::optional<QString> TSystemDesktop::OpenFile(const QString& title, const QString& filter,
                                                const QString& initialFolder, const QString& initialName)
{
    return RunFileDialog(QFileDialog::AcceptOpen, title, filter, initialFolder, initialName);
}

std::optional<QString> TSystemDesktop::SaveFile(const QString& title, const QString& filter,
                                                const QString& initialFolder, const QString& initialName)
{
    return RunFileDialog(QFileDialog::AcceptSave, title, filter, initialFolder, initialName);
}

void SetUpFolderChooser(QFileDialog& dialog, const QString& title, const QString& startFolder)
{
    dialog.setWindowTitle(title);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    if (startFolder.isEmpty())
        return;
    QDir parent(startFolder);
    // cdUp() moves parent itself and fails at a root such as "/", which has no parent to select it
    // in.
    if (!parent.cdUp()) {
        dialog.setDirectory(startFolder);
        return;
    }
    // The folder is set before the selection because selectFile() gets a bare name. For
    // "/home/karten" the dialog opens "/home" with "karten" selected; the name comes from a fresh
    // QDir, as parent has already moved up.
    dialog.setDirectory(parent);
    dialog.selectFile(QDir(startFolder).dirName());
}

std::optional<QString> TSystemDesktop::ChooseFolder(const QString& title, const QString& startFolder)
{
    // No parent: the chooser is modal for the whole program.
    QFileDialog dialog(nullptr);
    dialog.setWindowModality(Qt::ApplicationModal);
    SetUpFolderChooser(dialog, title, startFolder);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

void TSystemDesktop::MessageBox(const QString& text, const QString& title, TMessageIcon icon)
{
    // Information stands for every icon value other than the two tested below.
    QMessageBox::Icon boxIcon = QMessageBox::Information;
    if (icon == TMessageIcon::Warning)
        boxIcon = QMessageBox::Warning;
    else if (icon == TMessageIcon::Critical)
        boxIcon = QMessageBox::Critical;
    QMessageBox box(boxIcon, title, text, QMessageBox::Ok, QApplication::activeWindow());
    // The user may want to copy a path or an address out of the message.
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box.exec();
}

TUnsavedAnswer TSystemDesktop::AskUnsaved(const QString& text)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Velmora"), text, QMessageBox::NoButton,
                    QApplication::activeWindow());
    QPushButton* save = box.addButton(QStringLiteral("&Speichern"), QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(QStringLiteral("&Verwerfen"), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(QStringLiteral("&Abbrechen"), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    // Escape and the window's close button count as a click on this button.
    box.setEscapeButton(cancel);
    box.exec();
    // Only a click on one of the first two buttons leads to saving or discarding; any other way
    // out of the box is Cancel, so closing it never costs the user unsaved work.
    if (box.clickedButton() == save)
        return TUnsavedAnswer::Save;
    if (box.clickedButton() == discard)
        return TUnsavedAnswer::Discard;
    return TUnsavedAnswer::Cancel;
}

std::optional<QString> TSystemDesktop::AskText(const QString& title, const QString& label, const QString& initial)
{
    QInputDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(title);
    dialog.setLabelText(label);
    dialog.setTextValue(initial);
    dialog.setOkButtonText(QStringLiteral("OK"));
    dialog.setCancelButtonText(QStringLiteral("Abbrechen"));
    // An accepted empty text is returned as an empty string, which callers can tell from the
    // nullopt of a cancelled dialog.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

bool TSystemDesktop::OpenUrl(const QString& url)
{
    // True means only that the address was handed over, not that the page loaded.
    return QDesktopServices::openUrl(QUrl(url));
}

} // namespace velmora
