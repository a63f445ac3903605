#pragma once
// The application object: it creates the four windows once, in the order
// intro, main, settings, info, and then "Haltestellen und Fahrten" over the
// main window's workspace; it owns the one TSettings, keeps the windows
// until the end, and is the only thing that knows them all. The windows
// reach each other through it (TWindowLinks): the hand-over between the main
// window and the settings and info windows, the "Hilfe" and "Laden(9)" that
// one window runs on another, and the end of the program.

#include "ui/windows/WindowLinks.h"

#include "settings/Settings.h"

#include <QString>

namespace velmora {

class TFrmEinstellungen;
class TFrmInfo;
class TFrmIntro;
class TFrmMain;
class TStopsTripsWindow;

class TVelmoraApp : public TWindowLinks {
public:
    // The intro window shows itself, transparent, and starts its fade.
    TVelmoraApp();
    ~TVelmoraApp() override;
    TVelmoraApp(const TVelmoraApp&) = delete;
    TVelmoraApp& operator=(const TVelmoraApp&) = delete;

    // A file named on the command line: loaded as a dropped file is, once
    // the main window shows.
    void OpenOnStart(const QString& file) { startFile_ = file; }

    TFrmIntro* Intro() const { return intro_; }
    TFrmMain* Main() const { return main_; }
    TFrmEinstellungen* SettingsWindow() const { return settingsWindow_; }
    TFrmInfo* Info() const { return info_; }
    TStopsTripsWindow* StopsTrips() const { return stopsTrips_; }

    // --- TWindowLinks ---
    void IntroFinished() override;
    void MainClosed() override;
    void OpenSettings() override;
    void OpenInfo() override;
    void SwitchToInfo() override;
    void SwitchToSettings() override;
    void HideAndEnableMain(QWidget* secondary) override;
    void EnableMainAndHide(QWidget* secondary) override;
    void SecondaryClosed(const QWidget* closing) override;
    void ShowStopsAndTrips(TSubject tab, bool destinationField) override;
    void Help() override;
    void LoadSettings() override;
    TSettings& Settings() override { return settings_; }

private:
    void OpenFromMain(QWidget* secondary);

    TSettings settings_;
    QString startFile_;
    TFrmIntro* intro_ = nullptr;
    TFrmMain* main_ = nullptr;
    TFrmEinstellungen* settingsWindow_ = nullptr;
    TFrmInfo* info_ = nullptr;
    TStopsTripsWindow* stopsTrips_ = nullptr;
};

} // namespace velmora
