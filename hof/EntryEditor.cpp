/*
 * Each edit of a field or flag runs its handler at once, nested in the call that made it, and
 * while armed_ is set each handler ends by writing the entry back through saveBtnClick. The tick
 * handlers first put their marker code into the suffix holders, and the write-back composes the
 * matrix lines from these holders, not from the ticks. A selection disarms the editor, empties it,
 * fills it through the same setters and arms it last, so that filling writes nothing. Blocks and
 * list rows share the fields and handlers and differ only in how they are selected and written.
 * The outermost step scope turns all nested writes into one history step.
 */
#include "EntryEditor.h"

#include "GermanTexts.h"
#include "TextOps.h"

#include <algorithm>
#include <iterator>
#include <optional>

namespace velmora {
namespace {

// SelectListRow walks this order too when it fills the fields, so a field left out here would be
// neither cleared nor read from a row.
constexpr TEditField kFieldsInClearOrder[] = {TEditField::Name,  TEditField::Code,    TEditField::Ibis1,
                                              TEditField::Ibis2, TEditField::Matrix1, TEditField::Matrix2};
// NoBoarding is absent: ClearFields leaves it as it is, and both select paths and ClearSelection
// set it themselves.
constexpr TFlag kFlagsInClearOrder[] = {TFlag::Bold1, TFlag::Bold2,   TFlag::Inverted,
                                        TFlag::Tram,  TFlag::Airport, TFlag::Coffee};

// Where each field lives in a block (offset) and in a list row (column).
constexpr TField kPlaceOfField[] = {TField::Name,  TField::Code,    TField::Ibis1,
                                    TField::Ibis2, TField::Matrix1, TField::Matrix2};

// The enumerator's value is the index into kPlaceOfField, so that table must keep the order of
// TEditField.
TField PlaceOf(TEditField field)
{
    return kPlaceOfField[static_cast<std::size_t>(field)];
}

// The flags that are written into a matrix line: codes move between the two
// lines, so the lines and their flags are locked together.
constexpr TFlag kMatrixFlags[] = {TFlag::Bold1, TFlag::Bold2,   TFlag::Inverted,
                                  TFlag::Tram,  TFlag::Airport, TFlag::Coffee};

// Called only for a row that is not Editable. Each state other than ListNotClosed gets the second
// text, so a new row state needs a case of its own here.
std::string ReadOnlyNote(const TEntryPlace& place)
{
    // Lines are counted from 0, so a list header at index 41 is reported as 42. The sum is done in
    // 64 bits and cannot overflow.
    if (place.state == TRowState::ListNotClosed)
        return texts::ListRowNotClosed(static_cast<std::int64_t>(place.listHeader) + 1);
    return texts::ListRowCodeNotNumeric();
}

// Puts one space between sentences and none before the first, so that a row locked for two reasons
// shows both in one note.
void AddNote(std::string& note, const std::string& sentence)
{
    if (!note.empty())
        note += ' ';
    note += sentence;
}

} // namespace

// Returns the position of the line, not its offset: with the header at 10 and another block's
// header at offset 3, the result is 13. A block cut off by the end of the file is checked only as
// far as it goes.
std::int32_t OverlappingHeader(const TLineList& lines, std::int32_t header)
{
    for (std::int32_t offset = 1; offset <= kBlockLastOffset; ++offset) {
        const std::int64_t position = static_cast<std::int64_t>(header) + offset;
        if (position >= lines.LineCount())
            break;
        const std::string_view line = lines.LineView(static_cast<std::int32_t>(position));
        const bool written =
            std::find(std::begin(kWrittenOffsets), std::end(kWrittenOffsets), offset) != std::end(kWrittenOffsets);
        if (written && HeaderKindOf(line) != THeaderKind::None)
            return static_cast<std::int32_t>(position);
        // A list that begins within the block: the block's last lines are
        // the list's header or rows (even behind the unwritten offsets 6, 7).
        if (WithoutTrailingBlanks(line) == kHeaderDestinationList)
            return static_cast<std::int32_t>(position);
    }
    return -1;
}

// Only references are kept, so the document and the index must outlive the editor.
TEntryEditor::TEntryEditor(THofDocument& document, const THofIndex& index) : document_(document), index_(index) {}

TEntryEditor::TStepScope::TStepScope(TEntryEditor& editor, TStepKind kind, int field) : editor_(editor)
{
    // The depth is counted before history_ is tested, so it stays balanced without a history. Only
    // the outermost scope passes on its kind and field: a Typing scope nested in an Other one
    // opens nothing.
    if (editor_.stepDepth_++ == 0 && editor_.history_)
        editor_.history_->BeginEdit(kind, field, editor_.selected_);
}

TEntryEditor::TStepScope::~TStepScope()
{
    // Also when a handler failed: what it wrote is in the document.
    if (--editor_.stepDepth_ == 0 && editor_.history_)
        editor_.history_->EndEdit();
}

std::string TEntryEditor::SelectedHeaderPosition() const
{
    // The index may have shrunk since the selection, so selected_ is tested against its present
    // count and not only against -1.
    if (selected_ < 0 || selected_ >= index_.Count())
        return {};
    return IntToDecimal(index_.PlaceAt(selected_).line);
}

// Reads the holders, not the ticks. The pictograms share one holder, so the result names at most
// one symbol even while two of their ticks are briefly set.
TMatrixFlags TEntryEditor::WrittenFlags() const
{
    TMatrixFlags flags;
    flags.boldLine1 = Suffix(TSuffix::Line1Bold) == kCodeBold;
    flags.inverted = Suffix(TSuffix::Line1Inverted) == kCodeInverted;
    flags.boldLine2 = Suffix(TSuffix::Line2Bold) == kCodeBold;
    for (const TSymbol symbol : {TSymbol::Tram, TSymbol::Airport, TSymbol::Coffee}) {
        if (Suffix(TSuffix::Line2Symbol) == SymbolCode(symbol))
            flags.symbol = symbol;
    }
    return flags;
}

TMatrixContent TEntryEditor::WrittenMatrix() const
{
    return TMatrixContent{FieldText(TEditField::Matrix1), FieldText(TEditField::Matrix2), WrittenFlags()};
}

// Reads the ticks. While PictogramClicked is still clearing the others two pictograms can be set;
// then Tram goes before Airport and Airport before Coffee.
TMatrixFlags TEntryEditor::MatrixFlags() const
{
    TMatrixFlags result;
    result.boldLine1 = Flag(TFlag::Bold1);
    result.boldLine2 = Flag(TFlag::Bold2);
    result.inverted = Flag(TFlag::Inverted);
    if (Flag(TFlag::Tram))
        result.symbol = TSymbol::Tram;
    else if (Flag(TFlag::Airport))
        result.symbol = TSymbol::Airport;
    else if (Flag(TFlag::Coffee))
        result.symbol = TSymbol::Coffee;
    return result;
}

void TEntryEditor::SetFieldText(TEditField field, std::string text)
{
    const TStepScope step(*this, TStepKind::Typing, static_cast<int>(field));
    std::string& current = fields_[Index(field)];
    // This test also ends recursion: a view that answers FieldChanged by reporting the same text
    // back gets no further than here.
    if (current == text)
        return;
    if (Refuses(field, text)) {
        // The view shows the kept text again.
        if (view_)
            view_->FieldChanged(field, current);
        return;
    }
    // The text is stored before the view and the handler run, because both may read it through
    // FieldText. The view hears of the new text before any WrittenBack that follows from it.
    current = std::move(text);
    if (view_)
        view_->FieldChanged(field, current);
    Edit2Change();
}

void TEntryEditor::SetFlag(TFlag flag, bool value)
{
    const TStepScope step(*this, TStepKind::Other);
    // PictogramClicked relies on this test: clearing a pictogram that is already off runs no
    // handler and so cannot touch the shared symbol holder.
    if (flags_[Index(flag)] == value)
        return;
    if (locks_.Flag(flag)) {
        if (view_)
            view_->FlagChanged(flag, flags_[Index(flag)]);
        return;
    }
    flags_[Index(flag)] = value;
    if (view_)
        view_->FlagChanged(flag, value);
    switch (flag) {
    case TFlag::NoBoarding: Edit2Change(); break;
    case TFlag::Bold1: fett1Click(); break;
    case TFlag::Bold2: fett2Click(); break;
    case TFlag::Inverted: invertiertClick(); break;
    case TFlag::Tram: strassenbahnClick(); break;
    case TFlag::Airport: flughafenClick(); break;
    case TFlag::Coffee: kaffeeClick(); break;
    }
}

void TEntryEditor::SetConflict(std::int32_t line)
{
    if (conflict_ == line)
        return;
    conflict_ = line;
    if (view_)
        view_->ConflictChanged(line);
}

void TEntryEditor::SetLocks(TEntryLocks locks)
{
    if (locks_ == locks)
        return;
    locks_ = std::move(locks);
    if (view_)
        view_->LocksChanged(locks_);
}

// A text with a tab is refused whole, not stripped, so a paste into a list row either arrives
// unchanged or leaves the field as it was.
bool TEntryEditor::Refuses(TEditField field, const std::string& text) const
{
    return locks_.Field(field) || (locks_.tabsRefused && text.find(kListColumnSeparator) != std::string::npos);
}

// Leaves the texts, the flags and selected_ as they are; ClearSelection is the call that empties
// them. With armed_ off, later edits still reach the view but not the document.
void TEntryEditor::Disarm()
{
    armed_ = false;
    SetConflict(-1);
    SetLocks({});
    // The row selected in the former document must not reach the new one.
    row_.clear();
}

void TEntryEditor::DecodeMatrixLine(TEditField field, TFlag bold)
{
    // Look on the text as read; remove afterwards, one code after the other,
    // so that a code formed only by an earlier removal is removed but sets
    // no flag.
    const std::string read = FieldText(field);
    // Flag i stands for marker code i, so both arrays must keep the same order. Where a line holds
    // several pictogram codes the last one wins: Tram is set first, then Airport clears it again.
    const TFlag flagsOfCodes[] = {bold, TFlag::Inverted, TFlag::Tram, TFlag::Airport, TFlag::Coffee};
    for (std::size_t i = 0; i < std::size(kMarkerCodesInOrder); ++i) {
        if (Contains(read, kMarkerCodesInOrder[i]))
            SetFlag(flagsOfCodes[i], true);
    }
    // This replaces the raw text in the field by the text without codes. From here on the codes
    // live only in the suffix holders, and a write-back puts them in again.
    SetFieldText(field, WithoutMarkerCodes(read));
}

void TEntryEditor::ClearFields()
{
    // Must come first: each setter below runs a handler, which would write the emptied fields over
    // the entry selected until now.
    armed_ = false;
    SetConflict(-1);
    // The locks go before the fields are emptied, since a locked field or flag would refuse the
    // change and keep the former entry's value.
    SetLocks({});
    for (const TEditField field : kFieldsInClearOrder)
        SetFieldText(field, "");
    for (std::string& suffix : suffixes_)
        suffix.clear();
    for (const TFlag flag : kFlagsInClearOrder)
        SetFlag(flag, false);
}

void TEntryEditor::ClearSelection()
{
    if (view_)
        view_->SelectionStarted();
    ClearFields();
    SetFlag(TFlag::NoBoarding, false);
    selected_ = -1;
    row_.clear();
    if (view_)
        view_->SelectionFinished(false);
}

void TEntryEditor::ListBox1Click(std::int32_t entry)
{
    // Another entry, or the same one again: the next keystroke is a new step.
    if (history_)
        history_->BreakTyping();
    // The view learns the end of the selection also when it fails halfway.
    struct TSelectionScope {
        TEntryEditorView* view;
        bool shown = false;
        explicit TSelectionScope(TEntryEditorView* v) : view(v)
        {
            if (view)
                view->SelectionStarted();
        }
        ~TSelectionScope()
        {
            if (view)
                view->SelectionFinished(shown);
        }
        TSelectionScope(const TSelectionScope&) = delete;
        TSelectionScope& operator=(const TSelectionScope&) = delete;
    } scope(view_);
    // Clearing precedes the lookup. If the lookup throws, the fields are empty and nothing is
    // armed, while selected_ still names the former entry.
    ClearFields();

    const TEntryPlace& place = index_.PlaceAt(entry);
    selected_ = entry;
    // saveBtnClick chooses between block and row by form_, so it has to be set before the select
    // path can arm the editor.
    form_ = place.form;
    row_.clear();
    if (form_ == TEntryForm::ListRow)
        SelectListRow(place);
    else
        SelectBlock(place.line);
    // Reached only when the entry was read whole; an exception on the way leaves shown false, and
    // the scope's destructor reports that.
    scope.shown = true;
}

void TEntryEditor::SelectBlock(std::int32_t h)
{
    const TLineList& lines = document_.Lines;
    SetFieldText(TEditField::Name, lines.LineAt(FieldPosition(h, TField::Name)));
    SetFieldText(TEditField::Code, lines.LineAt(FieldPosition(h, TField::Code)));
    SetFieldText(TEditField::Ibis1, lines.LineAt(FieldPosition(h, TField::Ibis1)));
    SetFieldText(TEditField::Ibis2, lines.LineAt(FieldPosition(h, TField::Ibis2)));
    SetFieldText(TEditField::Matrix1, lines.LineAt(FieldPosition(h, TField::Matrix1)));
    SetFieldText(TEditField::Matrix2, lines.LineAt(FieldPosition(h, TField::Matrix2)));

    SetFlag(TFlag::NoBoarding, lines.LineView(h) == kHeaderNoBoarding);

    DecodeMatrixLine(TEditField::Matrix1, TFlag::Bold1);
    DecodeMatrixLine(TEditField::Matrix2, TFlag::Bold2);

    // A block that would overwrite another block's header is shown but
    // never written.
    const std::int32_t conflict = OverlappingHeader(lines, h);
    SetConflict(conflict);
    // Arming is the last step. All setters above ran their handlers while armed_ was false, so
    // showing a block changes no line of it.
    armed_ = conflict < 0;
}

void TEntryEditor::SelectListRow(const TEntryPlace& place)
{
    row_ = SplitColumns(document_.Lines.LineView(place.line));
    TEntryLocks locks;
    locks.tabsRefused = true;

    // A string at or beyond the file's string count is not read by the
    // simulator: it is shown empty and never written.
    const std::optional<std::int32_t> stringCount = index_.StringCount();
    bool beyondCount = false;
    for (const TEditField field : kFieldsInClearOrder) {
        const std::int32_t column = static_cast<std::int32_t>(PlaceOf(field));
        // With a string count of 4, a field at string position 3 stays open and one at 4 is
        // locked. Without a known count nothing is locked here.
        const bool beyond = stringCount && StringPosition(PlaceOf(field)) >= *stringCount;
        beyondCount = beyondCount || beyond;
        locks.fields[Index(field)] = beyond;
        // A row with fewer columns than usual leaves the field empty, as ClearFields made it, but
        // not locked.
        if (!beyond && static_cast<std::size_t>(column) < row_.size())
            SetFieldText(field, row_[static_cast<std::size_t>(column)]);
    }

    const std::string& mark = row_.front();
    SetFlag(TFlag::NoBoarding, mark == kListNoBoardingMark);
    // The tick can only express an empty mark or the no-boarding mark. Any other mark would be
    // lost on a write, so the flag is locked and the column kept.
    if (!mark.empty() && mark != kListNoBoardingMark) {
        locks.flags[Index(TFlag::NoBoarding)] = true;
        AddNote(locks.note, texts::ListRowOtherMark());
    }

    DecodeMatrixLine(TEditField::Matrix1, TFlag::Bold1);
    DecodeMatrixLine(TEditField::Matrix2, TFlag::Bold2);

    // One locked line locks both. Otherwise a code could be taken out of the open line while the
    // line it moves to is never written.
    if (locks.Field(TEditField::Matrix1) || locks.Field(TEditField::Matrix2)) {
        locks.fields[Index(TEditField::Matrix1)] = true;
        locks.fields[Index(TEditField::Matrix2)] = true;
        for (const TFlag flag : kMatrixFlags)
            locks.flags[Index(flag)] = true;
    }
    // beyondCount can be true only where stringCount holds a value, so the dereference has one.
    if (beyondCount)
        AddNote(locks.note, texts::ListRowBeyondStringCount(*stringCount));

    const bool readOnly = place.state != TRowState::Editable;
    if (readOnly) {
        locks.fields.fill(true);
        locks.flags.fill(true);
        // Replaces the notes gathered above instead of adding to them: with the whole row locked,
        // the partial reasons no longer matter.
        locks.note = ReadOnlyNote(place);
    }
    // The locks are set only after the fields and flags are filled, because SetFieldText and
    // SetFlag would refuse the row's own values under them.
    SetLocks(std::move(locks));
    armed_ = !readOnly;
}

void TEntryEditor::Edit2Change()
{
    if (armed_)
        saveBtnClick();
}

void TEntryEditor::fett1Click()
{
    // The holder changes before the write-back, which takes its codes from the holders; the other
    // way round, the document would lag one click behind.
    SetSuffix(TSuffix::Line1Bold, Flag(TFlag::Bold1) ? kCodeBold : "");
    Edit2Change();
}

void TEntryEditor::fett2Click()
{
    SetSuffix(TSuffix::Line2Bold, Flag(TFlag::Bold2) ? kCodeBold : "");
    Edit2Change();
}

void TEntryEditor::invertiertClick()
{
    SetSuffix(TSuffix::Line1Inverted, Flag(TFlag::Inverted) ? kCodeInverted : "");
    Edit2Change();
}

void TEntryEditor::PictogramClicked(TFlag own, TFlag firstOther, TFlag secondOther, std::string_view code)
{
    if (Flag(own)) {
        // The others are cleared first because their handlers empty the shared symbol holder. With
        // Airport on and Tram ticked, flughafenClick empties the holder and writes the entry
        // without a symbol; then the Tram code is set and written. SetFlag's step scope joins both
        // writes into one step.
        SetFlag(firstOther, false);
        SetFlag(secondOther, false);
        SetSuffix(TSuffix::Line2Symbol, code);
    } else {
        SetSuffix(TSuffix::Line2Symbol, "");
    }
    Edit2Change();
}

void TEntryEditor::strassenbahnClick()
{
    PictogramClicked(TFlag::Tram, TFlag::Airport, TFlag::Coffee, kCodeTram);
}

void TEntryEditor::flughafenClick()
{
    PictogramClicked(TFlag::Airport, TFlag::Tram, TFlag::Coffee, kCodeAirport);
}

void TEntryEditor::kaffeeClick()
{
    PictogramClicked(TFlag::Coffee, TFlag::Tram, TFlag::Airport, kCodeCoffee);
}

// A click writes the entry back although no text changed. Lines that already agree stay untouched,
// but matrix lines whose codes are composed differently are rewritten.
void TEntryEditor::FieldClick()
{
    const TStepScope step(*this, TStepKind::Other);
    Edit2Change();
}

void TEntryEditor::WriteLine(std::int32_t position, std::string text)
{
    TLineList& lines = document_.Lines;
    // Each write-back passes all lines of the entry through here, so this test keeps unchanged
    // ones out of the history and out of linesWritten_.
    if (lines.LineView(position) == text)
        return;
    // Recorded before the replacement, while the document still holds the old line and text has
    // not been moved away.
    if (history_)
        history_->RecordReplace(position, lines.LineView(position), text);
    lines.SetLineAt(position, std::move(text));
    ++linesWritten_;
}

void TEntryEditor::saveBtnClick()
{
    const TStepScope step(*this, TStepKind::Other);
    TLineList& lines = document_.Lines;
    if (lines.LineCount() == 0)
        return;
    // The line comes from the index now, so an insert or a delete before
    // the entry cannot leave it pointing at another one.
    const std::int32_t h = index_.PlaceAt(selected_).line;
    if (form_ == TEntryForm::ListRow)
        WriteListRow(h);
    else
        WriteBlock(h);
    // Runs after a write-back even if no line differed; LinesWritten tells whether a byte changed.
    if (view_)
        view_->WrittenBack();
}

void TEntryEditor::WriteBlock(std::int32_t h)
{
    TLineList& lines = document_.Lines;
    // The header line is touched only to switch between the two destination headers. One whose
    // kind already agrees with the tick keeps its bytes.
    const THeaderKind header = HeaderKindOf(lines.LineView(h));
    const bool noBoarding = Flag(TFlag::NoBoarding);
    if (header == THeaderKind::DestinationNoBoarding && !noBoarding)
        WriteLine(h, std::string(kHeaderDestination));
    else if (header == THeaderKind::Destination && noBoarding)
        WriteLine(h, std::string(kHeaderNoBoarding));

    auto [matrix1, matrix2] =
        ComposeMatrixLines(FieldText(TEditField::Matrix1), FieldText(TEditField::Matrix2), WrittenFlags());
    // Lines are replaced at fixed offsets, never inserted or removed, so the line numbers in the
    // index stay valid.
    WriteLine(FieldPosition(h, TField::Code), FieldText(TEditField::Code));
    WriteLine(FieldPosition(h, TField::Name), FieldText(TEditField::Name));
    WriteLine(FieldPosition(h, TField::Ibis1), FieldText(TEditField::Ibis1));
    WriteLine(FieldPosition(h, TField::Matrix1), std::move(matrix1));
    WriteLine(FieldPosition(h, TField::Matrix2), std::move(matrix2));
    WriteLine(FieldPosition(h, TField::Ibis2), FieldText(TEditField::Ibis2));
}

void TEntryEditor::WriteListRow(std::int32_t row)
{
    // Only the columns the editor owns change, between their tabs; every
    // other byte of the row stays as it was selected.
    if (row_.empty())
        return;
    // Each write starts from a copy of the row as selected, and row_ itself is not updated.
    // Ticking and unticking no-boarding therefore brings back the first column as it was.
    TListColumns columns = row_;
    if (!locks_.Flag(TFlag::NoBoarding))
        columns.front() = Flag(TFlag::NoBoarding) ? kListNoBoardingMark : "";
    const auto write = [this, &columns](TEditField field, std::string text) {
        // A locked field's column is skipped, so it goes back with its original bytes and not with
        // the empty text shown.
        if (!locks_.Field(field))
            SetColumn(columns, static_cast<std::int32_t>(PlaceOf(field)), std::move(text));
    };
    auto [matrix1, matrix2] =
        ComposeMatrixLines(FieldText(TEditField::Matrix1), FieldText(TEditField::Matrix2), WrittenFlags());
    write(TEditField::Code, FieldText(TEditField::Code));
    write(TEditField::Name, FieldText(TEditField::Name));
    write(TEditField::Ibis1, FieldText(TEditField::Ibis1));
    write(TEditField::Matrix1, std::move(matrix1));
    write(TEditField::Matrix2, std::move(matrix2));
    write(TEditField::Ibis2, FieldText(TEditField::Ibis2));

    // The whole row is one line, so several changed columns make a single replacement in the
    // history.
    WriteLine(row, JoinColumns(columns));
}

void TEntryEditor::AppendToField(TEditField field, char symbol)
{
    // A symbol button is a step of its own, not part of a typing run.
    const TStepScope step(*this, TStepKind::Other);
    // Going through SetFieldText makes the button obey the field's lock and write back like a
    // keystroke.
    SetFieldText(field, FieldText(field) + symbol);
}

void TEntryEditor::m_1Click()
{
    AppendToField(TEditField::Matrix1, kSymbolTradeFair);
}
void TEntryEditor::u_1Click()
{
    AppendToField(TEditField::Matrix1, kSymbolUBahn);
}
void TEntryEditor::s_1Click()
{
    AppendToField(TEditField::Matrix1, kSymbolSBahn);
}
void TEntryEditor::m_2Click()
{
    AppendToField(TEditField::Matrix2, kSymbolTradeFair);
}
void TEntryEditor::u_2Click()
{
    AppendToField(TEditField::Matrix2, kSymbolUBahn);
}
void TEntryEditor::s_2Click()
{
    AppendToField(TEditField::Matrix2, kSymbolSBahn);
}

} // namespace velmora
