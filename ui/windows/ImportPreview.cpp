/*
 * Builds a modal dialog of fixed layout that lists what an import plan would add and what could
 * not be read, and turns its tick boxes into a choice. The constructor fills the groups through
 * AddGroup, one row for each planned item in plan order, and Choice reads the rows back by
 * position. A row's index is the only link to its item in the plan, so the rows must not be
 * sorted, removed or filtered.
 */
#include "ui/windows/ImportPreview.h"

#include "ui/widgets/Controls.h"
#include "ui/widgets/Style.h"

#include "hof/GermanTexts.h"
#include "timetable/TimetableFolder.h"

#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>

#include <string>

namespace velmora {

namespace {

QString Utf8(const std::string& text)
{
    return QString::fromStdString(text);
}

// Entry i belongs to row i of the group. Rows ticked, unticked, ticked give {true, false, true}; a
// group without rows gives an empty vector.
std::vector<bool> Ticks(const QTreeWidgetItem* group)
{
    std::vector<bool> ticks;
    ticks.reserve(static_cast<std::size_t>(group->childCount()));
    for (int row = 0; row < group->childCount(); ++row)
        ticks.push_back(group->child(row)->checkState(0) == Qt::Checked);
    return ticks;
}

} // namespace

TImportPreview::TImportPreview(QWidget* parent, const TImportPlan& plan, const TTimetable& timetable, TCodePage page)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("ImportPreview"));
    setWindowTitle(QStringLiteral("Fahrplan einlesen"));
    setWindowModality(Qt::ApplicationModal);
    SetUpWindow(this, 600, 480);

    auto* heading = new QLabel(QStringLiteral("Hinzugefügt wird, was angehakt ist:"), this);
    heading->setObjectName(QStringLiteral("ImportHeading"));
    heading->setGeometry(12, 8, 576, 20);
    additions_ = new QTreeWidget(this);
    additions_->setObjectName(QStringLiteral("ImportAdditions"));
    additions_->setGeometry(12, 30, 576, 270);
    additions_->setHeaderHidden(true);
    additions_->setColumnCount(1);

    // The plan keeps its names as bytes in the given code page; they have to be UTF-8 before they
    // go into a row's text.
    const auto text = [page](const std::string& bytes) { return BytesToUtf8(bytes, page); };
    std::vector<QString> rows;
    for (const TPlannedDestination& destination : plan.destinations)
        rows.push_back(Utf8(texts::ImportedDestination(text(destination.name), destination.code)));
    destinations_ = AddGroup(QStringLiteral("Ziele"), rows);
    // Left uncleared, the next group would repeat these rows and return more ticks than the plan
    // has stops.
    rows.clear();
    for (const TPlannedStop& stop : plan.stops)
        rows.push_back(Utf8(texts::ImportedStop(text(stop.identifier))));
    stops_ = AddGroup(QStringLiteral("Haltestellen"), rows);
    rows.clear();
    for (const TPlannedTrip& trip : plan.trips)
        rows.push_back(Utf8(texts::ImportedTrip(text(trip.routeCode), text(trip.routeText),
                                                FileNameForMessage(trip.file), trip.stops.size())));
    trips_ = AddGroup(QStringLiteral("Fahrten"), rows);
    additions_->expandAll();

    auto* unreadableHeading =
        new QLabel(QStringLiteral("Nicht lesbar (%1):").arg(static_cast<qulonglong>(timetable.problems.size())), this);
    unreadableHeading->setObjectName(QStringLiteral("ImportUnreadableHeading"));
    unreadableHeading->setGeometry(12, 308, 576, 20);
    unreadable_ = new QListWidget(this);
    unreadable_->setObjectName(QStringLiteral("ImportUnreadable"));
    unreadable_->setGeometry(12, 330, 576, 100);
    for (const TTimetableProblem& problem : timetable.problems) {
        std::string where = FileNameForMessage(timetable.folder / problem.file);
        if (problem.line > 0) {
            where += ':';
            where += std::to_string(problem.line);
        }
        unreadable_->addItem(Utf8(where) + QStringLiteral(": ") + Utf8(ProblemText(problem)));
    }

    QPushButton* apply =
        MakeButton(this, QStringLiteral("ImportApplyButton"), QStringLiteral("Übernehmen"), 360, 442, 110, 28);
    QPushButton* cancel =
        MakeButton(this, QStringLiteral("ImportCancelButton"), QStringLiteral("Abbrechen"), 478, 442, 110, 28);
    apply->setDefault(true);
    // This depends on the plan alone: with every row unticked the button still works and the
    // choice is all false.
    apply->setEnabled(!plan.Empty());
    connect(apply, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    ChainTabOrder({additions_, unreadable_, apply, cancel});
    additions_->setFocus(Qt::OtherFocusReason);
}

QTreeWidgetItem* TImportPreview::AddGroup(const QString& caption, const std::vector<QString>& rows)
{
    auto* group = new QTreeWidgetItem(additions_);
    group->setText(0, QStringLiteral("%1 (%2)").arg(caption).arg(static_cast<qulonglong>(rows.size())));
    // Auto tristate ties the group's box to its rows: ticking or clearing it does the same to
    // them, and a mix of rows shows as partly ticked.
    group->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsAutoTristate);
    for (const QString& row : rows) {
        auto* item = new QTreeWidgetItem(group);
        item->setText(0, row);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(0, Qt::Checked);
    }
    // A group without rows has no states to derive its own from, so it starts unticked; ticking it
    // changes nothing, as Ticks reads rows only.
    group->setCheckState(0, rows.empty() ? Qt::Unchecked : Qt::Checked);
    return group;
}

TImportChoice TImportPreview::Choice() const
{
    return TImportChoice{Ticks(destinations_), Ticks(stops_), Ticks(trips_)};
}

} // namespace velmora
