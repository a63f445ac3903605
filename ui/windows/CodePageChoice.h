#pragma once
// The code page of the loaded file, under the path of step 1: what the
// load decided, and the user's choice in its place. A switch goes to the
// workspace, which announces it: every view then shows its texts in the
// other code page. No byte of the file changes.

#include "hof/DocumentChange.h"
#include "hof/HofWorkspace.h"

#include <QObject>

class QComboBox;
class QWidget;

namespace velmora {

class TEntryPanel;

class TCodePageChoice : public QObject, public TDocumentObserver {
    Q_OBJECT
public:
    TCodePageChoice(QWidget* window, THofWorkspace& workspace, TEntryPanel& panel);
    ~TCodePageChoice() override;
    TCodePageChoice(const TCodePageChoice&) = delete;
    TCodePageChoice& operator=(const TCodePageChoice&) = delete;

    QComboBox* Box() const { return box_; }

    // After a load or a switch, the box and the fields show the code page.
    void DocumentChanged(const TDocumentChange& change) override;

private:
    void Choose(int index);

    THofWorkspace& workspace_;
    TEntryPanel& panel_;
    QComboBox* box_ = nullptr;
};

} // namespace velmora
