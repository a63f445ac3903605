#pragma once
// "Fahrplan einlesen": what an import of a map's timetable would add, shown
// before anything changes. Destinations, bus stops and trips, each with a
// tick box, all ticked, and below them what could not be read. "Übernehmen"
// (Enter) accepts the dialog with the ticks as they stand; "Abbrechen" and
// Esc reject it. It is application modal, so the document cannot change
// while it is open, and the plan it shows stays the one that is applied.

#include "hof/CodePage.h"
#include "timetable/ImportApply.h"
#include "timetable/Timetable.h"

#include <QDialog>

class QListWidget;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace velmora {

class TImportPreview : public QDialog {
    Q_OBJECT
public:
    TImportPreview(QWidget* parent, const TImportPlan& plan, const TTimetable& timetable, TCodePage page);

    // The ticks as they stand, in the plan's order.
    TImportChoice Choice() const;
    // The three groups "Ziele", "Haltestellen" and "Fahrten", one tick box a row.
    QTreeWidget* Additions() const { return additions_; }
    QListWidget* Unreadable() const { return unreadable_; }

private:
    QTreeWidgetItem* AddGroup(const QString& caption, const std::vector<QString>& rows);

    QTreeWidget* additions_ = nullptr;
    QListWidget* unreadable_ = nullptr;
    QTreeWidgetItem* destinations_ = nullptr;
    QTreeWidgetItem* stops_ = nullptr;
    QTreeWidgetItem* trips_ = nullptr;
};

} // namespace velmora
