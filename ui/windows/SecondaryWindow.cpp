/*
 * Base of the secondary windows: it sets up a window of fixed size with an empty title and reports
 * its closing to the window links.
 */
#include "ui/windows/SecondaryWindow.h"

#include "ui/system/HandlerGuard.h"
#include "ui/widgets/Style.h"
#include "ui/windows/WindowLinks.h"
#include "ui/system/WindowTitle.h"

#include <QCloseEvent>

namespace velmora {

TSecondaryWindow::TSecondaryWindow(TWindowLinks& links, const QString& name, int width, int height)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint), links_(links)
{
    setObjectName(name);
    setWindowTitle(QString());
    SetUpWindow(this, width, height);
}

void TSecondaryWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    ShowExactTitle(this);
}

void TSecondaryWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    // Qt hides the window only after this handler returns, so it is still visible during the call.
    RunGuarded([this] { links_.SecondaryClosed(this); });
}

} // namespace velmora
