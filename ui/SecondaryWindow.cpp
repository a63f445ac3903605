/*
 * Hands input back to the main window when a secondary window closes: the close is accepted first,
 * then the main window is enabled if no other secondary window is showing.
 */
#include "ui/SecondaryWindow.h"

#include "ui/EinstellungenUNIT.h"
#include "ui/HandlerGuard.h"
#include "ui/InfoUNIT.h"
#include "ui/MainUNIT.h"
#include "ui/Style.h"

#include <QCloseEvent>

namespace velmora {

TSecondaryWindow::TSecondaryWindow(const QString& name, int width, int height)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(name);
    setWindowTitle(QString());
    SetUpWindow(this, width, height);
}

void TSecondaryWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    RunGuarded([this] { EnableMainUnlessSecondaryVisible(this); });
}

void EnableMainUnlessSecondaryVisible(const QWidget* closing)
{
    // The closing window still counts as visible during its close event, so it is skipped.
    for (const QWidget* window : {static_cast<QWidget*>(FrmEinstellungen), static_cast<QWidget*>(FrmInfo)}) {
        if (window && window != closing && window->isVisible())
            return;
    }
    if (FrmMain)
        FrmMain->setEnabled(true);
}

} // namespace velmora
