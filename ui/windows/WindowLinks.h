#pragma once
// What a window may ask of the others. The application object (VelmoraApp.h)
// answers: it alone knows all four windows, so no window includes another's
// header or holds a pointer to it.

#include "hof/DocumentChange.h"

class QWidget;

namespace velmora {

class TSettings;

class TWindowLinks {
public:
    virtual ~TWindowLinks() = default;

    // The intro's fade is complete: the main window takes over.
    virtual void IntroFinished() = 0;
    // The main window was closed: the program ends.
    virtual void MainClosed() = 0;

    // From the main window, which is disabled while they are open.
    virtual void OpenSettings() = 0;
    virtual void OpenInfo() = 0;
    // From one secondary window to the other; the main window stays disabled.
    virtual void SwitchToInfo() = 0;
    virtual void SwitchToSettings() = 0;
    // Leaving a secondary window by its own button: hide it, then enable the
    // main window (or the other way round).
    virtual void HideAndEnableMain(QWidget* secondary) = 0;
    virtual void EnableMainAndHide(QWidget* secondary) = 0;
    // A secondary window closed by the window system: the main window comes
    // back once no other secondary window is on the screen.
    virtual void SecondaryClosed(const QWidget* closing) = 0;

    // "Haltestellen und Fahrten" beside the main window, which stays usable:
    // on the tab of that subject (Destination: the tab shown last), for a
    // trip's destination with "Ziel" focused.
    virtual void ShowStopsAndTrips(TSubject tab, bool destinationField) = 0;

    // The main window's "Hilfe", which the other windows' "Hilfe" run; it
    // runs while the main window is disabled too.
    virtual void Help() = 0;
    // The settings window's hidden "Laden(9)": reads the settings file.
    virtual void LoadSettings() = 0;
    // The one settings object of the program.
    virtual TSettings& Settings() = 0;
};

} // namespace velmora
