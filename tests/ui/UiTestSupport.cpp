/*
 * Publishes the four windows of one application object through shared pointers, and drives their
 * controls with clicks and keys sent through Qt. A TAppWindows fills the pointers and clears them
 * again, so helpers that read FrmMain need a living one, and a second at the same time would
 * overwrite them. TSampleFixture builds on it: it runs the intro off and writes the sample, and
 * LoadSample then loads it through the window's own button.
 */
#include "UiTestSupport.h"

#include "ui/windows/EinstellungenUNIT.h"
#include "ui/windows/FindingsWindow.h"
#include "ui/windows/InfoUNIT.h"
#include "ui/windows/IntroUNIT.h"
#include "ui/windows/MainUNIT.h"
#include "ui/windows/StopsTripsWindow.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTest>
#include <QTimer>

namespace velmora::uitest {

TFrmIntro* FrmIntro = nullptr;
TFrmMain* FrmMain = nullptr;
TFrmEinstellungen* FrmEinstellungen = nullptr;
TFrmInfo* FrmInfo = nullptr;

// The desktop and its replacement are declared before app_ in the class, so the fake is in place
// before the application is built.
TAppWindows::TAppWindows() : app_(std::make_unique<TVelmoraApp>())
{
    FrmIntro = app_->Intro();
    FrmMain = app_->Main();
    FrmEinstellungen = app_->SettingsWindow();
    FrmInfo = app_->Info();
}

TAppWindows::~TAppWindows()
{
    FrmIntro = nullptr;
    FrmMain = nullptr;
    FrmEinstellungen = nullptr;
    FrmInfo = nullptr;
    // Reset by hand, because the member would otherwise outlive this body and the folder would go
    // while the application still exists.
    app_.reset();
    RemoveSettingsFolder();
}

void TAppWindows::FinishIntro()
{
    // Calls the timer's handler directly instead of waiting for real ticks; the loop ends when the
    // handler stops the timer.
    while (FrmIntro->Timer1()->isActive())
        FrmIntro->Timer1Timer();
}

void SelectRow(int row)
{
    auto* list = Control<QListWidget>(FrmMain, "ListBox1");
    // visualItemRect gives viewport coordinates, so the click goes to the viewport and not to the
    // list itself.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(list->item(row)).center());
}

void Click(QWidget* window, const char* name)
{
    QWidget* control = Control(window, name);
    // click() needs no position and does nothing on a disabled button.
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->click();
    else
        QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
}

void Press(QWidget* control, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    control->setFocus();
    QTest::keyClick(control, key, modifiers);
}

void TypeText(QWidget* control, const QString& text)
{
    // Going by code points keeps a surrogate pair together as one key event.
    for (const char32_t character : text.toUcs4())
        QTest::sendKeyEvent(QTest::Click, control, Qt::Key_unknown, QString::fromUcs4(&character, 1), Qt::NoModifier);
}

QString SettingsFolder()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/ns");
}

void WriteSettingsFile(const QByteArray& openFolder, const QByteArray& saveFolder)
{
    QDir().mkpath(SettingsFolder());
    WriteFileBytes(SettingsFolder() + QStringLiteral("/settings.cfg"),
                   "[settings]\r\n1\r\n\r\n[lang]\r\nDE\r\n\r\n[OpenST]\r\n" + openFolder + "\r\n\r\n[SaveST]\r\n" +
                       saveFolder + "\r\n\r\n[]\r\n");
}

void RemoveSettingsFolder()
{
    QDir(SettingsFolder()).removeRecursively();
}

QByteArray ReadFileBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

void WriteFileBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // A short write counts as a failure too, so no test goes on with half a file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

QByteArray CrLfLines(std::initializer_list<const char*> lines)
{
    QByteArray bytes;
    for (const char* line : lines)
        bytes += QByteArray(line) + "\r\n";
    return bytes;
}

TSampleFixture::TSampleFixture(const QByteArray& sample)
{
    windows.FinishIntro();
    samplePath = folder.filePath(QStringLiteral("ziele.hof"));
    WriteFileBytes(samplePath, sample);
}

void TSampleFixture::LoadSample()
{
    // The answer has to be ready before the click, since the dialog is asked for during it.
    windows.desktop.Answer(samplePath);
    Click(FrmMain, "Button4");
}

QWidget* WindowNamed(const QString& name)
{
    if (name == QLatin1String("intro"))
        return FrmIntro;
    if (name == QLatin1String("main"))
        return FrmMain;
    if (name == QLatin1String("settings"))
        return FrmEinstellungen;
    // The main window's helpers: the findings, the bus stops and trips.
    if (name == QLatin1String("findings"))
        return FrmMain->findChild<TFindingsWindow*>(QStringLiteral("FindingsWindow"));
    if (name == QLatin1String("stopstrips"))
        return FrmMain->findChild<TStopsTripsWindow*>(QStringLiteral("StopsTripsWindow"));
    // Any name not matched above ends here, "info" among them.
    return FrmInfo;
}

} // namespace velmora::uitest
