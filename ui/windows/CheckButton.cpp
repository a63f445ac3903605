/*
 * Checks the open file and shows the result on a button and in a findings window. Changes to the
 * document restart a one-shot timer, so a burst of them ends in a single RunCheck, which rebuilds
 * findings_ and the button's text and colour. The findings window reports choices as indexes into
 * findings_, which become a selection or a fix in the workspace. A map, once chosen, adds its own
 * findings until that window is closed.
 */
#include "ui/windows/CheckButton.h"

#include "ui/system/Desktop.h"
#include "ui/system/HandlerGuard.h"
#include "ui/system/PathText.h"
#include "ui/widgets/LayoutScale.h"
#include "ui/widgets/Controls.h"
#include "ui/widgets/Style.h"
#include "ui/windows/FindingsWindow.h"
#include "ui/windows/TimetableReading.h"

#include "hof/CodePage.h"
#include "hof/HofWorkspace.h"
#include "timetable/MapCheck.h"
#include "timetable/Timetable.h"

#include <QPushButton>
#include <QTimer>

#include <optional>
#include <utility>

namespace velmora {

TCheckButton::TCheckButton(QWidget* window, THofWorkspace& workspace)
    : QObject(window), window_(window), workspace_(workspace)
{
    button_ = MakeButton(window, QStringLiteral("CheckButton"), QStringLiteral("Datei prüfen"), 555, 719, 166, 24);
    button_->setToolTip(QStringLiteral("Die ganze Datei auf das prüfen, was der Simulator ohne Meldung falsch liest"));
    // Stays disabled until a Loaded change arrives and SaveEnabled allows it.
    button_->setEnabled(false);
    connect(button_, &QPushButton::clicked, this, Guarded([this] { CheckButtonClick(); }));
    findingsWindow_ = new TFindingsWindow(window);
    connect(findingsWindow_, &TFindingsWindow::mapRequested, this, Guarded([this] { ChooseMap(); }));
    connect(findingsWindow_, &TFindingsWindow::closed, this, Guarded([this] {
                if (!map_)
                    return;
                // The map's findings are still in findings_ and in the button's count; the
                // scheduled check takes them out.
                map_.reset();
                findingsWindow_->ShowMap(QString());
                ScheduleCheck();
            }));
    // Findings shown before the last change are checked anew first, never
    // acted on. A copy of the finding: the handlers change the findings.
    connect(findingsWindow_, &TFindingsWindow::findingChosen, this, [this](int finding) {
        RunGuarded([this, finding] {
            // An active timer means a check is due, so the index may no longer match the file. The
            // click then only refreshes the list, and the user chooses again.
            if (timer_->isActive())
                RunCheck();
            else
                FindingChosen(TFinding(findings_.at(static_cast<std::size_t>(finding))));
        });
    });
    connect(findingsWindow_, &TFindingsWindow::fixChosen, this, [this](int finding, int fix) {
        RunGuarded([this, finding, fix] {
            if (timer_->isActive())
                RunCheck();
            else
                Fix(TFinding(findings_.at(static_cast<std::size_t>(finding))), fix);
        });
    });
    timer_ = new QTimer(this);
    timer_->setSingleShot(true);
    timer_->setInterval(0);
    connect(timer_, &QTimer::timeout, this, Guarded([this] { RunCheck(); }));
    // Comes last, because DocumentChanged uses the button and the timer.
    workspace_.Subscribe(this);
}

TCheckButton::~TCheckButton()
{
    // The workspace is held by reference, so it must still exist here.
    workspace_.Unsubscribe(this);
}

void TCheckButton::DocumentChanged(const TDocumentChange& change)
{
    if (change.kind == TDocumentChange::TKind::Loaded)
        button_->setEnabled(workspace_.SaveEnabled);
    if (change.ChangesBytes())
        ScheduleCheck();
    // The findings quote the file's texts in the code page shown.
    else if (change.kind == TDocumentChange::TKind::Recoded)
        Recheck();
}

void TCheckButton::ScheduleCheck()
{
    // A file of a million lines takes a tenth of a second to check: it
    // waits for a pause in the changes. Real files take under a millisecond.
    constexpr std::int32_t kLargeFile = 100'000;
    // Starting a running timer begins its wait again, so on a large file the 400 ms count from the
    // last change. Exactly 100,000 lines still get 0, which runs the check once control is back in
    // the event loop.
    timer_->start(workspace_.Document.Lines.LineCount() > kLargeFile ? 400 : 0);
}

void TCheckButton::RunCheck()
{
    // Direct calls overtake a scheduled check; stopping the timer avoids a second run and marks
    // findings_ as up to date for the handlers that ask isActive.
    timer_->stop();
    findings_.clear();
    // The map's findings stand on line 0, first.
    if (map_)
        findings_ = CheckAgainstMap(workspace_.Document.Lines, workspace_.Index, *map_);
    for (TFinding& finding : CheckFile(workspace_.Document.Lines, workspace_.Index, workspace_.CodePage))
        findings_.push_back(std::move(finding));
    const TFindingCounts counts = CountFindings(findings_);
    const bool clean = counts.errors == 0 && counts.notes == 0;
    button_->setText(clean ? QStringLiteral("Prüfung: nichts gefunden") : QString::fromStdString(CountText(counts)));
    QPalette palette = button_->palette();
    // Only errors turn the text red; notes alone keep the normal text colour.
    palette.setColor(QPalette::ButtonText, counts.errors > 0 ? QColor(192, 0, 0) : WindowTextColour());
    button_->setPalette(palette);
    // A hidden window is left as it is, since CheckButtonClick fills it before showing it.
    if (findingsWindow_->isVisible())
        findingsWindow_->ShowFindings(findings_);
}

void TCheckButton::FindingChosen(const TFinding& finding)
{
    // A negative number means the finding has no such target. The first target present wins, in
    // the order entry, trip, stop; with none of them the click does nothing.
    if (finding.entry >= 0) {
        emit entryChosen(finding.entry);
    } else if (finding.trip >= 0) {
        // Selected before the signal goes out, so that its receivers find the trip already
        // selected.
        workspace_.SelectTrip(finding.trip, finding.tripStop);
        emit sectionChosen(static_cast<int>(TSubject::Trip), finding.key == TFindingKey::TripDestinationMissing);
    } else if (finding.stop >= 0) {
        workspace_.SelectStop(finding.stop);
        emit sectionChosen(static_cast<int>(TSubject::Stop), false);
    }
}

void TCheckButton::Fix(const TFinding& finding, int fix)
{
    // Findings carry their texts in UTF-8, while the workspace takes names as bytes of the file's
    // code page.
    const TCodePage page = workspace_.CodePage;
    switch (static_cast<TFindingFix>(fix)) {
    // Both kinds of replacement share one call; its last argument tells them apart.
    case TFindingFix::Replace:
    case TFindingFix::ReplaceEverywhere:
        workspace_.ReplaceStopName(finding.trip, finding.tripStop, Utf8ToBytes(finding.suggestion, page),
                                   static_cast<TFindingFix>(fix) == TFindingFix::ReplaceEverywhere);
        break;
    case TFindingFix::CreateStop: workspace_.NewStopNamed(Utf8ToBytes(finding.missing, page)); break;
    case TFindingFix::CorrectCount: workspace_.CorrectStopCount(finding.stopList); break;
    }
    // Checks at once instead of waiting for the timer, so an open window shows the effect of the
    // fix straight away.
    RunCheck();
}

void TCheckButton::CheckButtonClick()
{
    // Brings findings that are still due up to date, so that the window doesn't open with old
    // ones.
    if (timer_->isActive())
        RunCheck();
    findingsWindow_->ShowFindings(findings_);
    // Step 3, its buttons included, stays in view.
    findingsWindow_->ShowBeside(*window_, Px(QRect(0, 650, 730, 100)));
}

void TCheckButton::ChooseMap()
{
    // The folder dialog starts at the current map, if there is one.
    const QString start = map_ ? PathToQString(map_->folder) : QString();
    const std::optional<QString> chosen = Desktop().ChooseFolder(QStringLiteral("Ordner der Karte wählen"), start);
    if (!chosen)
        return;
    std::optional<TTimetable> map = ReadTimetableShown(findingsWindow_, *chosen, QStringLiteral("Karte nicht gelesen"));
    // The map chosen before, if any, stays.
    if (!map)
        return;
    // Replaced only after a folder was chosen and its timetable read, so cancelling or failing
    // leaves both the map and its findings alone.
    map_ = std::move(map);
    QString text = QStringLiteral("Karte: ") + PathToQString(map_->folder);
    // Unreadable places don't reject the map; they are only counted in the caption, with singular
    // and plural wording.
    if (const std::size_t problems = map_->problems.size(); problems > 0)
        text += QStringLiteral(" (%1 %2 des Fahrplans nicht lesbar)")
                    .arg(problems)
                    .arg(problems == 1 ? QStringLiteral("Stelle") : QStringLiteral("Stellen"));
    findingsWindow_->ShowMap(text);
    RunCheck();
}

} // namespace velmora
