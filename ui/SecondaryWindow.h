#pragma once
// The settings and info windows: a title bar without buttons, fixed size,
// centred the first time and later where they were left. While one is open
// the main window is disabled.

#include <QWidget>

namespace velmora {

class TSecondaryWindow : public QWidget {
    Q_OBJECT
public:
    TSecondaryWindow(const QString& name, int width, int height);

protected:
    // A close by the window system (not by the window's own buttons) hides
    // the window like they do; the main window comes back once no secondary
    // window is left on the screen.
    void closeEvent(QCloseEvent* event) override;
};

// Enables the main window unless a secondary window other than the one
// closing is visible.
void EnableMainUnlessSecondaryVisible(const QWidget* closing);

} // namespace velmora
