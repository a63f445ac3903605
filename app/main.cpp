// Velmora: editor for the destination file of the K318 city bus.

#include "ui/AppWindows.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velmora"));
    QApplication::setApplicationDisplayName(QStringLiteral("Velmora"));
    // The intro window is the program's main window: only its closing ends
    // the program, whatever other window is left.
    QApplication::setQuitOnLastWindowClosed(false);

    velmora::CreateAppWindows();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/assets/app_icon.png")));
    const int exitCode = QApplication::exec();
    velmora::DestroyAppWindows();
    return exitCode;
}
