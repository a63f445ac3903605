/*
 * Copies each destination's code and name into two parallel string lists and serves them as a flat
 * list model. Rows are answered from these copies, so a change of the document or its code page
 * shows only after Read has run again.
 */
#include "ui/windows/DestinationChoices.h"

#include "ui/widgets/FieldText.h"

#include "hof/HofWorkspace.h"

namespace velmora {

void TDestinationChoices::Read(const THofWorkspace& workspace)
{
    beginResetModel();
    codes_.clear();
    names_.clear();
    for (std::int32_t entry = 0; entry < workspace.Index.Count(); ++entry) {
        const std::string code(Trimmed(workspace.Index.CurrentCode(workspace.Document.Lines, entry)));
        codes_ << FieldToQString(code, workspace.CodePage);
        names_ << FieldToQString(workspace.EntryName(entry), workspace.CodePage);
    }
    endResetModel();
}

int TDestinationChoices::rowCount(const QModelIndex& parent) const
{
    // A valid parent means a row is asked for its children; a flat list has none.
    return parent.isValid() ? 0 : static_cast<int>(codes_.size());
}

QVariant TDestinationChoices::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= codes_.size())
        return {};
    if (role == Qt::EditRole)
        return codes_.at(index.row());
    if (role == Qt::DisplayRole)
        return codes_.at(index.row()) + QStringLiteral(" – ") + names_.at(index.row());
    return {};
}

} // namespace velmora
