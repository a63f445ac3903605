/*
 * Puts a combo box for the code page into the given window and keeps it in step with the
 * workspace. A choice by the user goes through Choose to the workspace; after a load or a switch
 * the announcement comes back through DocumentChanged, which sets the box and the entry panel from
 * the workspace's value.
 */
#include "ui/windows/CodePageChoice.h"

#include "ui/system/HandlerGuard.h"
#include "ui/widgets/LayoutScale.h"
#include "ui/widgets/ClickLabel.h"
#include "ui/widgets/Controls.h"
#include "ui/widgets/Style.h"
#include "ui/windows/EntryPanel.h"

#include "hof/GermanTexts.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace velmora {
namespace {

// The box's rows, in this order.
constexpr TCodePage kPages[] = {TCodePage::Western1252, TCodePage::Central1250};

} // namespace

TCodePageChoice::TCodePageChoice(QWidget* window, THofWorkspace& workspace, TEntryPanel& panel)
    : QObject(window), workspace_(workspace), panel_(panel)
{
    QLabel* label =
        MakeLabel(window, QStringLiteral("LabelCodePage"), QStringLiteral("Zeichensatz:"), ArialFont(13), 138, 330);
    SetTextColour(label, kGreyColour);
    box_ = new QComboBox(window);
    box_->setObjectName(QStringLiteral("CodePageBox"));
    box_->setFont(ArialFont(12));
    for (const TCodePage page : kPages)
        box_->addItem(QString::fromStdString(texts::CodePageName(page)));
    box_->setGeometry(Px(QRect(216, 327, 190, 21)));
    box_->setToolTip(QStringLiteral("Wie die Texte der Datei gezeigt und getippt werden; die Datei bleibt Byte für "
                                    "Byte, wie sie ist."));
    // Only the user's choice switches; the box set by a load does not.
    connect(box_, &QComboBox::activated, this, [this](int index) { RunGuarded([this, index] { Choose(index); }); });
    // Subscribed last, since DocumentChanged works on box_, which has to exist by then.
    workspace_.Subscribe(this);
}

TCodePageChoice::~TCodePageChoice()
{
    workspace_.Unsubscribe(this);
}

void TCodePageChoice::DocumentChanged(const TDocumentChange& change)
{
    using TKind = TDocumentChange::TKind;
    if (change.kind != TKind::Loaded && change.kind != TKind::Recoded)
        return;
    const QSignalBlocker blocker(box_);
    // The index must match the row order of kPages: Central1250 is row 1, any other value shows
    // row 0. A further row there needs this line changed too.
    box_->setCurrentIndex(workspace_.CodePage == TCodePage::Central1250 ? 1 : 0);
    panel_.SetCodePage(workspace_.CodePage);
}

void TCodePageChoice::Choose(int index)
{
    // An index outside the rows, such as -1 or 2, is dropped before it can read past kPages.
    if (index >= 0 && index < static_cast<int>(std::size(kPages)))
        workspace_.SetCodePage(kPages[index]);
}

} // namespace velmora
