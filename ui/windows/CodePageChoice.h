#pragma once
// The code page of the loaded file, under the path of step 1: what the
// load decided, and the user's choice in its place. A switch shows the
// fields, the list and the findings in the other code page and changes no
// byte of the file.

#include "hof/HofWorkspace.h"

#include <QObject>

#include <functional>

class QComboBox;
class QWidget;

namespace velmora {

class TDestinationList;
class TEntryPanel;

class TCodePageChoice : public QObject {
    Q_OBJECT
public:
    // changed runs after a switch, once the fields and the list show it.
    TCodePageChoice(QWidget* window, THofWorkspace& workspace, TEntryPanel& panel, TDestinationList& list,
                    std::function<void()> changed);

    // After a load: the box, the fields and the list show the code page the
    // load decided.
    void ShowLoaded();
    QComboBox* Box() const { return box_; }

private:
    void Choose(int index);

    THofWorkspace& workspace_;
    TEntryPanel& panel_;
    TDestinationList& list_;
    std::function<void()> changed_;
    QComboBox* box_ = nullptr;
};

} // namespace velmora
