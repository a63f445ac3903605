/*
 * Passes control between the main window and the secondary ones by pairing show or hide with the
 * main window's enabled state.
 */
#include "ui/windows/WindowHandOver.h"

#include "ui/windows/EinstellungenUNIT.h"
#include "ui/windows/InfoUNIT.h"
#include "ui/windows/MainUNIT.h"

namespace velmora {
namespace {

void ShowInFront(QWidget* window)
{
    window->show();
    window->raise();
    // Raising changes just the stacking; keyboard focus is requested separately.
    window->activateWindow();
}

} // namespace

void OpenFromMain(QWidget* secondary)
{
    FrmMain->DisableForSecondary();
    ShowInFront(secondary);
}

void SwitchSecondary(QWidget* from, QWidget* to)
{
    from->hide();
    ShowInFront(to);
}

void HideAndEnableMain(QWidget* secondary)
{
    secondary->hide();
    FrmMain->setEnabled(true);
}

void EnableMainAndHide(QWidget* secondary)
{
    FrmMain->setEnabled(true);
    secondary->hide();
}

void EnableMainUnlessSecondaryVisible(const QWidget* closing)
{
    // The closing window may still report itself visible, so it is skipped; if settings closes
    // while info shows, the main window stays disabled.
    for (const QWidget* window : {static_cast<QWidget*>(FrmEinstellungen), static_cast<QWidget*>(FrmInfo)}) {
        if (window && window != closing && window->isVisible())
            return;
    }
    if (FrmMain)
        FrmMain->setEnabled(true);
}

} // namespace velmora
