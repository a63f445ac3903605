// Velmora: editor for the destination file of the K318 city bus.

#include "ui/system/QtGerman.h"
#include "ui/system/ScreenFit.h"
#include "ui/windows/VelmoraApp.h"

#include <QApplication>
#include <QIcon>

#include <memory>

int main(int argc, char* argv[])
{
    // At the scale at which the main window fits the screen.
    const std::unique_ptr<QApplication> app = velmora::MakeFittingApplication(argc, argv);
    // The application's name only: a display name would be appended to every
    // window, dialog and message box title.
    QApplication::setApplicationName(QStringLiteral("Velmora"));
    // The intro window is the program's main window: only its closing ends
    // the program, whatever other window is left.
    QApplication::setQuitOnLastWindowClosed(false);

    // Qt's dialogs and buttons speak German like the windows.
    velmora::InstallQtGermanTexts();
    velmora::TVelmoraApp windows;
    // "velmora FILE" (also what "Öffnen mit" and a file dropped onto the
    // program do on Windows) loads FILE once the main window shows; further
    // arguments are ignored.
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() > 1)
        windows.OpenOnStart(arguments.at(1));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/assets/app_icon.png")));
    return QApplication::exec();
}
