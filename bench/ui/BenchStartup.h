#pragma once
// The program's start as app/main.cpp runs it, with the time each step adds
// to the intro's 1.5-second fade.

#include "Stopwatch.h"

namespace velmora {
class TFrmEinstellungen;
class TFrmIntro;
class TFrmMain;
} // namespace velmora

namespace velmora::uibench {

// The windows of the benchmark's application object; null while there is
// none.
extern TFrmIntro* FrmIntro;
extern TFrmMain* FrmMain;
extern TFrmEinstellungen* FrmEinstellungen;

// The application object as the program makes it, and its end.
void CreateAppWindows();
void DestroyAppWindows();

struct TStartupTimes {
    TSpan create;      // the four windows and the application icon
    TSpan introPaint;  // the intro's first frame, before the first tick
    TSpan handOver;    // the last tick: main window shown, settings loaded
    TSpan mainPaint;   // the main window's first frame
    bool shown = true; // both windows painted

    TSpan Added() const;
    TStartupTimes& operator+=(const TStartupTimes& other);
};

// Creates the windows and runs the fade to its end, timing the steps above.
// The fifty ticks before the last only raise the opacity; the real fade
// spends its 1.5 seconds between them, so they are not timed. The windows
// stay until DestroyAppWindows.
TStartupTimes StartUpWindows();

} // namespace velmora::uibench
