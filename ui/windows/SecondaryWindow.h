#pragma once
// The settings and info windows: a title bar without buttons, fixed size,
// centred the first time and later where they were left. While one is open
// the main window is disabled.

#include <QWidget>

namespace velmora {

class TWindowLinks;

class TSecondaryWindow : public QWidget {
    Q_OBJECT
public:
    TSecondaryWindow(TWindowLinks& links, const QString& name, int width, int height);

protected:
    // The empty title stays empty on the title bar.
    void showEvent(QShowEvent* event) override;
    // A close by the window system (not by the window's own buttons) hides
    // the window like they do; the main window comes back once no secondary
    // window is left on the screen.
    void closeEvent(QCloseEvent* event) override;

    TWindowLinks& Links() const { return links_; }

private:
    TWindowLinks& links_;
};

} // namespace velmora
