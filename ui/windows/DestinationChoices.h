#pragma once
// What the completer of a trip's "Ziel" offers: every destination as
// "code – name", in file order; choosing one puts its code into the field.

#include <QAbstractListModel>
#include <QStringList>

namespace velmora {

class THofWorkspace;

class TDestinationChoices : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    // The destinations as the document has them now.
    void Read(const THofWorkspace& workspace);
    int rowCount(const QModelIndex& parent) const override;
    // Shown: "code – name"; matched and put into the field: the code.
    QVariant data(const QModelIndex& index, int role) const override;

private:
    QStringList codes_;
    QStringList names_;
};

} // namespace velmora
