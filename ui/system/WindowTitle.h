#pragma once
// Window titles exactly as given. Qt never leaves a title bar empty: it
// shows the application's name in place of an empty title. The settings
// and info windows have an empty title; this puts it on the window system's
// title bar as it is.

class QWidget;

namespace velmora {

// Sets the window's title on the window system's side, byte for byte, where
// the platform allows it (X11 and Windows); elsewhere nothing happens. The
// window must have been created (shown at least once).
void ShowExactTitle(QWidget* window);

} // namespace velmora
