#include "ui/windows/FindingsWindow.h"

#include "ui/widgets/ClickLabel.h"
#include "ui/widgets/Controls.h"
#include "ui/system/HandlerGuard.h"
#include "ui/widgets/Style.h"

#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>

namespace velmora {
namespace {

constexpr int kEntryRole = Qt::UserRole;
const QColor kErrorColour(192, 0, 0);

} // namespace

TFindingsWindow::TFindingsWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("FindingsWindow"));
    setWindowTitle(QStringLiteral("Prüfung der Zieldatei"));
    SetUpWindow(this, 940, 420);
    // The list may be made larger, the window's look stays.
    setMinimumSize(480, 240);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);

    TClickLabel* heading =
        MakeLabel(this, QStringLiteral("Heading"), QStringLiteral("Was der Simulator ohne Meldung falsch liest"),
                  ArialFont(16, true), 12, 10);
    SetTextColour(heading, kAccentColour);
    summary_ = MakeLabel(this, QStringLiteral("Summary"), QString(), ArialFont(13), 12, 36, 916, 18);
    SetTextColour(summary_, kGreyColour);

    list_ = new QTreeWidget(this);
    list_->setObjectName(QStringLiteral("FindingsList"));
    list_->setGeometry(12, 60, 916, 348);
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    list_->setAlternatingRowColors(true);
    list_->setHeaderLabels({QStringLiteral("Art"), QStringLiteral("Zeile"), QStringLiteral("Meldung")});
    list_->header()->setStretchLastSection(true);
    list_->setColumnWidth(0, 70);
    list_->setColumnWidth(1, 60);
    list_->setToolTip(QStringLiteral("Doppelklick auf eine Meldung zu einem Ziel wählt das Ziel im Hauptfenster."));
    connect(list_, &QTreeWidget::itemDoubleClicked, this, Guarded([this] { ItemChosen(list_->currentItem()); }));
    connect(list_, &QTreeWidget::itemActivated, this, Guarded([this] { ItemChosen(list_->currentItem()); }));
}

void TFindingsWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    list_->setGeometry(12, 60, width() - 24, height() - 72);
}

void TFindingsWindow::ShowFindings(const std::vector<TFinding>& findings)
{
    summary_->setText(QString::fromStdString(CountText(CountFindings(findings))));
    list_->setUpdatesEnabled(false);
    list_->clear();
    QList<QTreeWidgetItem*> items;
    items.reserve(static_cast<qsizetype>(findings.size()));
    for (const TFinding& finding : findings) {
        auto* item =
            new QTreeWidgetItem({QString::fromUtf8(SeverityLabel(finding.severity).data(),
                                                   static_cast<qsizetype>(SeverityLabel(finding.severity).size())),
                                 QString::number(finding.line), QString::fromStdString(finding.message)});
        item->setData(0, kEntryRole, finding.entry);
        item->setToolTip(2, QString::fromStdString(finding.message));
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        if (finding.severity == TSeverity::Error)
            item->setForeground(0, kErrorColour);
        items.append(item);
    }
    list_->addTopLevelItems(items);
    list_->setUpdatesEnabled(true);
}

void TFindingsWindow::ItemChosen(QTreeWidgetItem* item)
{
    if (!item)
        return;
    const int entry = item->data(0, kEntryRole).toInt();
    if (entry >= 0)
        emit entryChosen(entry);
}

} // namespace velmora
