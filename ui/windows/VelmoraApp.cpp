#include "ui/windows/VelmoraApp.h"

#include "ui/windows/EinstellungenUNIT.h"
#include "ui/windows/InfoUNIT.h"
#include "ui/windows/IntroUNIT.h"
#include "ui/windows/MainUNIT.h"
#include "ui/windows/StopsTripsWindow.h"

#include <QPushButton>
#include <QTimer>

// The pictures live in a static library: their registration must be pulled in
// by name, outside any namespace.
static void InitAssets()
{
    Q_INIT_RESOURCE(assets);
}

namespace velmora {
namespace {

void ShowInFront(QWidget* window)
{
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

TVelmoraApp::TVelmoraApp()
{
    InitAssets();
    intro_ = new TFrmIntro(*this);
    main_ = new TFrmMain(*this);
    settingsWindow_ = new TFrmEinstellungen(*this, settings_);
    info_ = new TFrmInfo(*this);
    stopsTrips_ = new TStopsTripsWindow(main_, main_->Workspace);
}

TVelmoraApp::~TVelmoraApp()
{
    // It follows the main window's workspace: it goes first.
    delete stopsTrips_;
    delete info_;
    delete settingsWindow_;
    delete main_;
    delete intro_;
}

void TVelmoraApp::IntroFinished()
{
    // The main window first: its show handler loads the settings before the
    // intro disappears.
    ShowInFront(main_);
    if (startFile_.isEmpty())
        return;
    // Once the window is on the screen, so that a refusal shows above it.
    const QString file = startFile_;
    startFile_.clear();
    QTimer::singleShot(0, main_, [this, file] { main_->OpenGivenFile(file); });
}

void TVelmoraApp::MainClosed()
{
    intro_->close();
}

void TVelmoraApp::OpenFromMain(QWidget* secondary)
{
    main_->DisableForSecondary();
    ShowInFront(secondary);
}

void TVelmoraApp::OpenSettings()
{
    OpenFromMain(settingsWindow_);
}

void TVelmoraApp::OpenInfo()
{
    OpenFromMain(info_);
}

void TVelmoraApp::SwitchToInfo()
{
    settingsWindow_->hide();
    ShowInFront(info_);
}

void TVelmoraApp::SwitchToSettings()
{
    info_->hide();
    ShowInFront(settingsWindow_);
}

void TVelmoraApp::HideAndEnableMain(QWidget* secondary)
{
    secondary->hide();
    main_->setEnabled(true);
}

void TVelmoraApp::EnableMainAndHide(QWidget* secondary)
{
    main_->setEnabled(true);
    secondary->hide();
}

void TVelmoraApp::SecondaryClosed(const QWidget* closing)
{
    for (const QWidget* window : {static_cast<QWidget*>(settingsWindow_), static_cast<QWidget*>(info_)}) {
        if (window && window != closing && window->isVisible())
            return;
    }
    if (main_)
        main_->setEnabled(true);
}

void TVelmoraApp::ShowStopsAndTrips(TSubject tab, bool destinationField)
{
    stopsTrips_->ShowBeside(*main_, tab, destinationField);
}

void TVelmoraApp::Help()
{
    // Straight to the handler: the main window's button may be disabled.
    main_->Button3Click();
}

void TVelmoraApp::LoadSettings()
{
    // A click made by code runs also while the settings window is hidden.
    if (settingsWindow_)
        settingsWindow_->Button9()->click();
}

} // namespace velmora
