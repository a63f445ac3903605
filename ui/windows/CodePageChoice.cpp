#include "ui/windows/CodePageChoice.h"

#include "ui/system/HandlerGuard.h"
#include "ui/widgets/LayoutScale.h"
#include "ui/widgets/ClickLabel.h"
#include "ui/widgets/Controls.h"
#include "ui/widgets/Style.h"
#include "ui/windows/DestinationList.h"
#include "ui/windows/EntryPanel.h"

#include "hof/GermanTexts.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace velmora {
namespace {

// The box's rows, in this order.
constexpr TCodePage kPages[] = {TCodePage::Western1252, TCodePage::Central1250};

} // namespace

TCodePageChoice::TCodePageChoice(QWidget* window, THofWorkspace& workspace, TEntryPanel& panel, TDestinationList& list,
                                 std::function<void()> changed)
    : QObject(window), workspace_(workspace), panel_(panel), list_(list), changed_(std::move(changed))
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
}

void TCodePageChoice::ShowLoaded()
{
    const QSignalBlocker blocker(box_);
    box_->setCurrentIndex(workspace_.CodePage == TCodePage::Central1250 ? 1 : 0);
    // The list is filled after the load in this code page already.
    panel_.SetCodePage(workspace_.CodePage);
}

void TCodePageChoice::Choose(int index)
{
    if (index < 0 || index >= static_cast<int>(std::size(kPages)) || kPages[index] == workspace_.CodePage)
        return;
    workspace_.CodePage = kPages[index];
    panel_.SetCodePage(workspace_.CodePage);
    for (int entry = 0; entry < workspace_.Index.Count(); ++entry)
        list_.RefreshName(entry);
    list_.Filter(list_.FilterText());
    changed_();
}

} // namespace velmora
