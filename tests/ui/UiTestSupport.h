#pragma once
// The four windows for one test, with the fake desktop installed, and small
// helpers to reach controls by name and to make files.

#include "FakeDesktop.h"

#include "ui/windows/VelmoraApp.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <QWidget>

#include <memory>

namespace velmora::uitest {

// The windows of the test's application object, as the tests name them;
// null while there is none.
extern TFrmIntro* FrmIntro;
extern TFrmMain* FrmMain;
extern TFrmEinstellungen* FrmEinstellungen;
extern TFrmInfo* FrmInfo;

// Creates the four windows as the program does, with the fake desktop in
// place; destroys them again at the end of the test, and with them the
// settings folder ns beside the test program.
class TAppWindows {
public:
    TAppWindows();
    ~TAppWindows();
    TAppWindows(const TAppWindows&) = delete;
    TAppWindows& operator=(const TAppWindows&) = delete;

    // Runs the fade to its end: the main window is shown, the settings loaded.
    void FinishIntro();

    TFakeDesktop desktop;

private:
    TDesktopReplacement replacement_{desktop};
    std::unique_ptr<TVelmoraApp> app_;
};

// The windows past the intro, with a destination file in a temporary folder
// that LoadSample loads through step 1's open dialog.
class TSampleFixture {
public:
    explicit TSampleFixture(const QByteArray& sample);
    void LoadSample();

    TAppWindows windows;
    QTemporaryDir folder;
    QString samplePath;
};

// A window by the name tables use: "intro", "main", "settings", "info",
// "findings" or "stopstrips".
QWidget* WindowNamed(const QString& name);

// A control of a window by object name; fails the test when it is missing.
template <class T = QWidget> T* Control(QWidget* window, const char* name)
{
    T* control = window->findChild<T*>(QString::fromLatin1(name));
    if (!control)
        qFatal("no control %s in %s", name, qPrintable(window->objectName()));
    return control;
}

// Selects a row of the main window's destination list with the mouse, as
// the user does.
void SelectRow(int row);

// Clicks a button, or presses and releases the left mouse button on any
// other control.
void Click(QWidget* window, const char* name);

// Presses a key on the control, given the focus first as a user's click
// gives it.
void Press(QWidget* control, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// Types the text into the control key by key; unlike QTest::keyClicks it
// takes any character.
void TypeText(QWidget* control, const QString& text);

// The settings file's folder beside the test program.
QString SettingsFolder();
// Writes ns/settings.cfg with the two folders (Windows-1252 bytes).
void WriteSettingsFile(const QByteArray& openFolder, const QByteArray& saveFolder);
void RemoveSettingsFolder();

QByteArray ReadFileBytes(const QString& path);
void WriteFileBytes(const QString& path, const QByteArray& bytes);

// Lines joined with CR LF after each, as a destination file on disk.
QByteArray CrLfLines(std::initializer_list<const char*> lines);

} // namespace velmora::uitest
