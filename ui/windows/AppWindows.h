#pragma once
// The four windows of the program, created once at start in the order
// intro, main, settings, info and kept until the end.

namespace velmora {

// Creates the windows and sets FrmIntro, FrmMain, FrmEinstellungen and
// FrmInfo. The intro window shows itself, transparent, and starts its fade.
void CreateAppWindows();
// Destroys the windows and clears the four pointers.
void DestroyAppWindows();

} // namespace velmora
