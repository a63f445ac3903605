// Velmora: editor for the destination file of the K318 city bus.

#include "ui/windows/AppWindows.h"
#include "ui/system/QtGerman.h"
#include "ui/system/ScreenFit.h"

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
    velmora::CreateAppWindows();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/assets/app_icon.png")));
    const int exitCode = QApplication::exec();
    velmora::DestroyAppWindows();
    return exitCode;
}
