#pragma once
// The hand-over between the main window and the settings and info windows:
// while one of those is open the main window is visible but disabled, and
// only their leaving buttons give it back.

class QWidget;

namespace velmora {

// From the main window: disable it, then show the secondary window in front.
void OpenFromMain(QWidget* secondary);
// From one secondary window to the other; the main window stays disabled.
void SwitchSecondary(QWidget* from, QWidget* to);
// Leaving a secondary window: hide it, then enable the main window.
void HideAndEnableMain(QWidget* secondary);
// Leaving a secondary window: enable the main window, then hide it.
void EnableMainAndHide(QWidget* secondary);
// Enables the main window unless a secondary window other than the one
// closing is visible.
void EnableMainUnlessSecondaryVisible(const QWidget* closing);

} // namespace velmora
