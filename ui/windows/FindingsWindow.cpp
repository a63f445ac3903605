/*
 * Lists the findings of a check in a sortable tree and offers the fixes that suit the selected
 * one. ShowFindings keeps a copy of the findings and gives each row its index into that copy;
 * selection, fixes and double clicks go back through this index, because sorting changes the order
 * of the rows. The window alters no data itself: it emits signals with the index and leaves the
 * work to their receivers. Offers is the single rule for both enabling a fix and letting it
 * through.
 */
#include "ui/windows/FindingsWindow.h"

#include "ui/widgets/LayoutScale.h"
#include "ui/widgets/ClickLabel.h"
#include "ui/widgets/Controls.h"
#include "ui/system/HandlerGuard.h"
#include "ui/widgets/Style.h"

#include "ui/system/ScreenFit.h"

#include <QAction>
#include <QCursor>
#include <QHeaderView>
#include <QHideEvent>
#include <QMenu>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QLabel>
#include <QTreeWidget>

namespace velmora {
namespace {

// The row's index into findings_, stored in column 0 like the sort key below.
constexpr int kFindingRole = Qt::UserRole;
constexpr int kOrderRole = Qt::UserRole + 1; // severity, then line, as one number
const QColor kErrorColour(192, 0, 0);
// Height kept free under the list for the buttons. The constructor and resizeEvent both subtract
// it, and at the initial height of 420 both arrive at a list height of 304.
constexpr int kButtonRow = 44;

// Sorts the severity column by severity and line, the line column by number.
class TFindingItem : public QTreeWidgetItem {
public:
    using QTreeWidgetItem::QTreeWidgetItem;
    bool operator<(const QTreeWidgetItem& other) const override
    {
        const int column = treeWidget() != nullptr ? treeWidget()->sortColumn() : 0;
        if (column == 0 || column == 1) {
            const int role = column == 0 ? kOrderRole : Qt::DisplayRole;
            return data(column, role).toLongLong() < other.data(column, role).toLongLong();
        }
        return QTreeWidgetItem::operator<(other);
    }
};

} // namespace

// Tells whether a fix suits a finding. A missing trip stop with a suggestion can be replaced, one
// without can be created, so those two are never offered together. A negative tripStop or stopList
// means there is no place to apply the fix.
bool Offers(const TFinding& finding, TFindingFix fix)
{
    switch (fix) {
    case TFindingFix::Replace:
    case TFindingFix::ReplaceEverywhere:
        return finding.key == TFindingKey::TripStopMissing && !finding.suggestion.empty() && finding.tripStop >= 0;
    case TFindingFix::CreateStop:
        // An empty line among the names is no name to make a stop of.
        return finding.key == TFindingKey::TripStopMissing && finding.suggestion.empty() && finding.tripStop >= 0 &&
               !finding.missing.empty();
    case TFindingFix::CorrectCount:
        return (finding.key == TFindingKey::StopCount || finding.key == TFindingKey::StopCountShort) &&
               finding.stopList >= 0;
    }
    // Reached only by a value outside the cases above. A new fix stays unavailable until it gets a
    // case of its own.
    return false;
}

TFindingsWindow::TFindingsWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("FindingsWindow"));
    setWindowTitle(QStringLiteral("Prüfung der Zieldatei"));
    SetUpWindow(this, 940, 420);
    // The list may be made larger, the window's look stays.
    setMinimumSize(Px(QSize(480, 240)));
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);

    TClickLabel* heading =
        MakeLabel(this, QStringLiteral("Heading"), QStringLiteral("Was der Simulator ohne Meldung falsch liest"),
                  ArialFont(16, true), 12, 10);
    SetTextColour(heading, kAccentColour);
    summary_ = MakeLabel(this, QStringLiteral("Summary"), QString(), ArialFont(13), 12, 36, 916, 18);
    SetTextColour(summary_, kGreyColour);

    map_ = MakeLabel(this, QStringLiteral("MapLabel"), QString(), ArialFont(13), 12, 0, 640, 18);
    SetTextColour(map_, kGreyColour);

    list_ = new QTreeWidget(this);
    list_->setObjectName(QStringLiteral("FindingsList"));
    list_->setGeometry(Px(QRect(12, 60, 916, 348 - kButtonRow)));
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    list_->setAlternatingRowColors(true);
    list_->setHeaderLabels({QStringLiteral("Art"), QStringLiteral("Zeile"), QStringLiteral("Meldung")});
    list_->header()->setStretchLastSection(true);
    list_->setColumnWidth(0, Px(70));
    list_->setColumnWidth(1, Px(60));
    list_->setToolTip(QStringLiteral("Doppelklick wählt das Ziel im Hauptfenster, die Haltestelle oder Fahrt in "
                                     "„Haltestellen und Fahrten“."));
    list_->setSortingEnabled(true);
    list_->sortByColumn(0, Qt::AscendingOrder);

    // The buttons at the window's edge are made at y 0 and get their real places in resizeEvent,
    // as does the map label.
    QPushButton* close = MakeButton(this, QStringLiteral("CloseButton"), QStringLiteral("Schließen"), 0, 0, 120, 28);
    closeButton_ = close;
    connect(close, &QPushButton::clicked, this, Guarded([this] { hide(); }));
    QPushButton* map = MakeButton(this, QStringLiteral("MapButton"), QStringLiteral("Karte wählen..."), 0, 0, 140, 28);
    map->setToolTip(QStringLiteral("Die Datei auch gegen den Fahrplan einer Karte prüfen (ihren Ordner oder ihren "
                                   "Ordner TTData), solange dieses Fenster offen ist"));
    mapButton_ = map;
    connect(map, &QPushButton::clicked, this, Guarded([this] { emit mapRequested(); }));

    // The fixes: one step of the history each.
    const std::pair<const char*, QString> fixes[kFindingFixCount] = {
        {"ReplaceButton", QStringLiteral("Ersetzen")},
        {"ReplaceEverywhereButton", QStringLiteral("Überall ersetzen")},
        {"CreateStopButton", QStringLiteral("Haltestelle anlegen")},
        {"CorrectCountButton", QStringLiteral("Anzahl berichtigen")},
    };
    const int widths[kFindingFixCount] = {100, 130, 150, 150};
    // Runs along the row with gaps of 8, which puts the four buttons at 12, 120, 258 and 416.
    // resizeEvent keeps these x positions and changes only y.
    int left = 12;
    for (int i = 0; i < kFindingFixCount; ++i) {
        const auto fix = static_cast<TFindingFix>(i);
        fixButtons_[i] = MakeButton(this, QString::fromLatin1(fixes[i].first), fixes[i].second, left, 0, widths[i], 28);
        left += widths[i] + 8;
        // The action belongs to the window and serves the context menu, so button and menu entry
        // lead to the same Fix and are enabled together.
        fixActions_[i] = new QAction(fixes[i].second, this);
        connect(fixButtons_[i], &QPushButton::clicked, this, Guarded([this, fix] { Fix(fix); }));
        connect(fixActions_[i], &QAction::triggered, this, Guarded([this, fix] { Fix(fix); }));
    }
    fixButtons_[0]->setToolTip(QStringLiteral("Den Namen in dieser Fahrt durch die gemeinte Haltestelle ersetzen"));
    fixButtons_[1]->setToolTip(QStringLiteral("Den Namen in jeder Fahrt durch die gemeinte Haltestelle ersetzen"));
    fixButtons_[2]->setToolTip(QStringLiteral("Eine Haltestelle mit diesem Namen anlegen"));
    fixButtons_[3]->setToolTip(QStringLiteral("Die Anzahl auf die Namen setzen, die folgen"));
    list_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(list_, &QWidget::customContextMenuRequested, this, Guarded([this] {
                // The menu lives only for this call, since exec waits until it closes. It does not
                // own the actions, so they survive it and can be added again next time.
                QMenu menu(this);
                for (QAction* action : fixActions_)
                    menu.addAction(action);
                menu.exec(QCursor::pos());
            }));
    connect(list_, &QTreeWidget::currentItemChanged, this, Guarded([this] { UpdateFixes(); }));
    // No row exists yet, so this turns all fixes off from the start.
    UpdateFixes();

    connect(list_, &QTreeWidget::itemDoubleClicked, this, Guarded([this] { ItemChosen(list_->currentItem()); }));
    connect(list_, &QTreeWidget::itemActivated, this, Guarded([this] { ItemChosen(list_->currentItem()); }));
}

void TFindingsWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // With an unscaled height of 420 the list ends at 364 and the 28 high buttons start at 380.
    list_->setGeometry(Px(12), Px(60), width() - Px(24), height() - Px(72 + kButtonRow));
    closeButton_->move(width() - Px(12) - closeButton_->width(), height() - Px(12) - closeButton_->height());
    for (QPushButton* button : fixButtons_)
        button->move(button->x(), height() - Px(12) - button->height());
    // The map at the top right: the fixes take the row at the bottom.
    mapButton_->move(width() - Px(12) - mapButton_->width(), Px(8));
    // The summary ends at 452 and the map text starts at 460. Only the map text grows with the
    // window, up to the right margin of 12.
    summary_->setGeometry(Px(12), Px(36), Px(440), Px(18));
    map_->setGeometry(Px(460), Px(36), width() - Px(472), Px(18));
}

void TFindingsWindow::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // A minimised window is hidden by the system, a closed one by itself.
    if (!event->spontaneous())
        RunGuarded([this] { emit closed(); });
}

void TFindingsWindow::ShowMap(const QString& text)
{
    map_->setText(text);
    // The label has a limited width; the tooltip shows a long text in full.
    map_->setToolTip(text);
}

void TFindingsWindow::keyPressEvent(QKeyEvent* event)
{
    // Esc closes it, from the list as well: the list leaves the key to it.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        RunGuarded([this] { hide(); });
        return;
    }
    QWidget::keyPressEvent(event);
}

// Replaces the whole list. Indices from an earlier call no longer fit afterwards, so receivers of
// the signals must read them against the findings passed last.
void TFindingsWindow::ShowFindings(const std::vector<TFinding>& findings)
{
    findings_ = findings;
    summary_->setText(QString::fromStdString(CountText(CountFindings(findings))));
    // Painting is held back while the rows are exchanged, so a long list is drawn once.
    list_->setUpdatesEnabled(false);
    list_->clear();
    QList<QTreeWidgetItem*> items;
    items.reserve(static_cast<qsizetype>(findings.size()));
    for (std::size_t k = 0; k < findings.size(); ++k) {
        const TFinding& finding = findings[k];
        auto* item = new TFindingItem(
            QStringList{QString::fromUtf8(SeverityLabel(finding.severity).data(),
                                          static_cast<qsizetype>(SeverityLabel(finding.severity).size())),
                        QString::number(finding.line), QString::fromStdString(finding.message)});
        // All data is set before the item joins the list. With sorting switched on, changing it
        // later could move the row.
        item->setData(0, kFindingRole, static_cast<int>(k));
        item->setData(0, kOrderRole,
                      (finding.severity == TSeverity::Error ? 0LL : 1LL << 32) + static_cast<qlonglong>(finding.line));
        item->setData(1, Qt::DisplayRole, finding.line);
        item->setToolTip(2, QString::fromStdString(finding.message));
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        if (finding.severity == TSeverity::Error)
            item->setForeground(0, kErrorColour);
        items.append(item);
    }
    list_->addTopLevelItems(items);
    list_->setUpdatesEnabled(true);
    UpdateFixes();
}

// Index of the selected row's finding, or -1 without a selection. The range check covers a row
// whose index no longer fits findings_, as can happen while ShowFindings swaps the list.
int TFindingsWindow::CurrentFinding() const
{
    const QTreeWidgetItem* item = list_->currentItem();
    if (!item)
        return -1;
    const int finding = item->data(0, kFindingRole).toInt();
    return finding >= 0 && static_cast<std::size_t>(finding) < findings_.size() ? finding : -1;
}

void TFindingsWindow::UpdateFixes()
{
    const int finding = CurrentFinding();
    for (int i = 0; i < kFindingFixCount; ++i) {
        const bool offered =
            finding >= 0 && Offers(findings_[static_cast<std::size_t>(finding)], static_cast<TFindingFix>(i));
        fixButtons_[i]->setEnabled(offered);
        fixActions_[i]->setEnabled(offered);
    }
}

void TFindingsWindow::Fix(TFindingFix fix)
{
    const int finding = CurrentFinding();
    // Asks Offers again instead of relying on the enabled state. The signal is the last step,
    // since a receiver may call ShowFindings and replace findings_.
    if (finding >= 0 && Offers(findings_[static_cast<std::size_t>(finding)], fix))
        emit fixChosen(finding, static_cast<int>(fix));
}

void TFindingsWindow::ShowBeside(const QWidget& main, const QRect& keepClear)
{
    // Only a hidden window is placed; one already open stays where the user has put it and merely
    // comes to the front.
    if (!isVisible()) {
        const QScreen* screen = main.screen();
        const QRect area = screen != nullptr ? screen->availableGeometry() : main.frameGeometry();
        // The frame of this window as large as the main window's.
        const QSize frameExtra = main.frameGeometry().size() - main.size();
        // keepClear is in the main window's own coordinates, while the placement works in screen
        // coordinates.
        const QRect clear(main.mapToGlobal(keepClear.topLeft()), keepClear.size());
        const QRect place = PlaceBeside(main.frameGeometry(), clear, size() + frameExtra, area);
        // The place includes the frame, but resize expects the size without it and move the corner
        // with it. With a frame of 16 by 39, a window of 940 by 420 asks for 956 by 459 and gets
        // its own size back if that fits.
        resize(place.size() - frameExtra);
        move(place.topLeft());
    }
    show();
    raise();
    activateWindow();
}

// Announces the row's finding by its index in findings_. A null item, as when no row is current,
// is ignored.
void TFindingsWindow::ItemChosen(QTreeWidgetItem* item)
{
    if (!item)
        return;
    const int finding = item->data(0, kFindingRole).toInt();
    if (finding >= 0 && static_cast<std::size_t>(finding) < findings_.size())
        emit findingChosen(finding);
}

} // namespace velmora
