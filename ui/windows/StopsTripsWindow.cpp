/*
 * Holds the two tabs in one window, places it beside the main window and runs the timetable
 * import. Announced changes bring the tab of their subject to the front, so an undo shows what it
 * changed. Undo, redo and import all go through the workspace, and the tabs update themselves from
 * its announcements. The import passes through folder, timetable, plan and preview, and changes
 * the document only once the preview is accepted.
 */
#include "ui/windows/StopsTripsWindow.h"

#include "ui/system/Desktop.h"
#include "ui/system/HandlerGuard.h"
#include "ui/system/ScreenFit.h"
#include "ui/widgets/Style.h"
#include "ui/widgets/Controls.h"
#include "ui/windows/ImportPreview.h"
#include "ui/windows/StopsTab.h"
#include "ui/windows/TimetableReading.h"
#include "ui/windows/TripsTab.h"
#include "ui/windows/UndoKeys.h"

#include "hof/HofWorkspace.h"
#include "timetable/ImportApply.h"
#include "timetable/ImportPlan.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>

#include <optional>

namespace velmora {

TStopsTripsWindow::TStopsTripsWindow(QWidget* main, THofWorkspace& workspace)
    : QWidget(main, Qt::Window), workspace_(workspace)
{
    setObjectName(QStringLiteral("StopsTripsWindow"));
    setWindowTitle(QStringLiteral("Haltestellen und Fahrten"));
    SetUpWindow(this, 760, 500);
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("StopsTripsTabs"));
    tabs_->setGeometry(4, 4, 752, 492);
    tabs_->tabBar()->setObjectName(QStringLiteral("StopsTripsTabBar"));
    stops_ = new TStopsTab(tabs_, workspace);
    trips_ = new TTripsTab(tabs_, workspace);
    tabs_->addTab(stops_, QStringLiteral("Haltestellen"));
    tabs_->addTab(trips_, QStringLiteral("Fahrten"));
    connect(tabs_, &QTabWidget::currentChanged, this, [this] { FocusList(); });
    // In the row of the tabs, at its right end.
    importButton_ = MakeButton(this, QStringLiteral("ImportTimetableButton"), QStringLiteral("Fahrplan einlesen..."),
                               600, 4, 152, 22);
    // The button lies over the tab widget's own area, so it has to be on top to be seen and
    // clicked.
    importButton_->raise();
    connect(importButton_, &QPushButton::clicked, this, Guarded([this] { ImportTimetableClick(); }));

    auto* next = new QAction(this);
    // With Shift held, the Tab key arrives as Backtab, so the second shortcut has to name that
    // key.
    next->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab)});
    // Turns 0 into 1 and 1 into 0, so both directions do the same. This holds only while there are
    // exactly two tabs.
    connect(next, &QAction::triggered, this, [this] { tabs_->setCurrentIndex(1 - tabs_->currentIndex()); });
    // The one history of the file, in every field too.
    auto* undo = new QAction(this);
    undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    connect(undo, &QAction::triggered, this, Guarded([this] { workspace_.Undo(); }));
    auto* redo = new QAction(this);
    redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    connect(redo, &QAction::triggered, this, Guarded([this] { workspace_.Redo(); }));
    for (QAction* action : {next, undo, redo}) {
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
    }
    auto* undoKeys = new TUndoKeys(this);
    for (QLineEdit* edit : findChildren<QLineEdit*>())
        edit->installEventFilter(undoKeys);
    workspace_.Subscribe(this);
}

TStopsTripsWindow::~TStopsTripsWindow()
{
    workspace_.Unsubscribe(this);
}

// A destination has no tab here, so that subject leaves the current one in front.
void TStopsTripsWindow::ShowTab(TSubject tab)
{
    if (tab == TSubject::Stop)
        tabs_->setCurrentWidget(stops_);
    else if (tab == TSubject::Trip)
        tabs_->setCurrentWidget(trips_);
}

void TStopsTripsWindow::FocusList()
{
    if (tabs_->currentWidget() == stops_)
        stops_->List()->setFocus(Qt::OtherFocusReason);
    else
        trips_->List()->setFocus(Qt::OtherFocusReason);
}

void TStopsTripsWindow::ShowBeside(const QWidget& main, TSubject tab, bool destinationField)
{
    // A window already open stays where the user put it; only a hidden one is placed.
    if (!isVisible()) {
        const QScreen* screen = main.screen();
        const QRect area = screen != nullptr ? screen->availableGeometry() : main.frameGeometry();
        // The frame is measured on the main window, since this one may not have one before it is
        // first shown. A main window of 800 by 600 with a frame of 816 by 639 adds 16 by 39, so
        // 760 by 500 is placed as 776 by 539.
        const QSize frameExtra = main.frameGeometry().size() - main.size();
        // The destination list and its actions stay in view.
        const QRect keepClear(main.mapToGlobal(QPoint(0, 400)), QSize(410, 260));
        move(PlaceBeside(main.frameGeometry(), keepClear, size() + frameExtra, area).topLeft());
    }
    ShowTab(tab);
    show();
    raise();
    activateWindow();
    // Needed although a tab change already focuses the list: when ShowTab finds the right tab in
    // front, no change is signalled.
    FocusList();
    if (destinationField) {
        // After FocusList, which would otherwise take the focus away from this field again.
        QLineEdit* destination = trips_->FieldEdit(TTripField::Destination);
        destination->setFocus(Qt::OtherFocusReason);
        destination->selectAll();
    }
}

void TStopsTripsWindow::ImportTimetableClick()
{
    const std::optional<QString> folder =
        Desktop().ChooseFolder(QStringLiteral("Ordner der Karte oder ihren TTData-Ordner wählen"), mapFolder_);
    if (!folder)
        return;
    // Kept even if reading fails below, so the next choice starts from this folder.
    mapFolder_ = *folder;
    const std::optional<TTimetable> timetable =
        ReadTimetableShown(this, *folder, QStringLiteral("Fahrplan nicht gelesen"));
    if (!timetable)
        return;
    const TImportPlan plan = PlanImport(workspace_.Document.Lines, workspace_.Index, *timetable);
    // Application modal: nothing changes the document while it is open, so
    // the plan is still the document's when it is applied.
    auto* preview = new TImportPreview(this, plan, *timetable, workspace_.CodePage);
    preview->setAttribute(Qt::WA_DeleteOnClose);
    // show() returns at once, so the handler runs after this method has ended and needs its own
    // copy of plan. The preview still exists at that point, as it is deleted only on closing.
    connect(preview, &QDialog::accepted, this, Guarded([this, preview, plan] {
                const TImportPlan chosen = ChosenPart(plan, preview->Choice());
                // chosen is captured by reference, which needs Perform to run the function before
                // it returns.
                workspace_.Perform(
                    [&chosen](TLineList& lines, THofIndex& index) { return ApplyImport(lines, index, chosen); });
            }));
    preview->show();
}

void TStopsTripsWindow::DocumentChanged(const TDocumentChange& change)
{
    // A change to a stop or trip shows where it was made; typing stays in
    // its own tab anyway.
    if (change.kind != TDocumentChange::TKind::Saved && change.kind != TDocumentChange::TKind::Recoded)
        ShowTab(change.subject);
}

} // namespace velmora
