#pragma once
// The settings window: the two remembered folders, the language box and the
// (disabled) update section. It shows and changes the program's one
// TSettings, which the application object owns; the main window reads the
// folders from there whenever it opens a file dialog.

#include "ui/windows/SecondaryWindow.h"

#include "settings/Settings.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace velmora {

class TFrmEinstellungen : public TSecondaryWindow {
    Q_OBJECT
public:
    TFrmEinstellungen(TWindowLinks& links, TSettings& settings);

    // --- Handlers ---
    void Button4Click();  // choose the open folder
    void Button1Click();  // choose the save folder
    void Button6Click();  // store and leave
    void Button7Click();  // leave without storing
    void Button2Click();  // over to the info window
    void Button3Click();  // help
    void spracheChange(); // the language box snaps back to German
    void Button8Click();  // determine the program folder
    void Button9Click();  // load the settings file

    const TSettings& Settings() const { return settings_; }
    // The hidden button the main window clicks when it is shown.
    QPushButton* Button9() const { return button9_; }

private:
    void ChooseFolder(std::string& folder, const QString& title);
    void ShowSettings();

    TSettings& settings_;
    QLineEdit* edit1_ = nullptr;
    QLineEdit* edit2_ = nullptr;
    QComboBox* sprache_ = nullptr;
    QPushButton* button8_ = nullptr;
    QPushButton* button9_ = nullptr;
};

} // namespace velmora
