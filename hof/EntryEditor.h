#pragma once
// The destination being edited: six texts, the flags with their suffix
// holders, the selected entry's line and the armed flag. A destination block
// and a row of a destination list are edited with the same fields and rules;
// a row is written only into the columns the editor owns.
//
// The editor follows the rules of a window toolkit itself, so that every
// view behaves the same: setting a text or flag to the value it already has
// runs nothing; setting it to a new value runs its handler at once, nested,
// before the caller goes on. A view reports the user's edits through
// SetFieldText, SetFlag and the click handlers, and is told of every change
// it has to show through TEntryEditorView.

#include "HofDocument.h"
#include "HofFormat.h"
#include "HofIndex.h"
#include "History.h"

#include "ListRow.h"

#include <array>
#include <cstdint>
#include <string>

namespace velmora {

// The six fields, named after the window's edit fields Edit2 .. Edit7.
enum class TEditField { Name, Code, Ibis1, Ibis2, Matrix1, Matrix2 };
inline constexpr int kEditFieldCount = 6;

// The check boxes: nichtEinsteigen, fett1, fett2, invertiert,
// strassenbahn, flughafen, kaffee.
enum class TFlag { NoBoarding, Bold1, Bold2, Inverted, Tram, Airport, Coffee };
inline constexpr int kFlagCount = 7;

// The suffix holders a1_1, a1_2, a2_1, a2_2.
enum class TSuffix { Line1Bold, Line1Inverted, Line2Bold, Line2Symbol };
inline constexpr int kSuffixCount = 4;

// What the view must not let the user change in the selected entry. All
// false for a block: an overlapping block is told by ConflictChanged.
struct TEntryLocks {
    // Shown but never written: the view makes these read-only. The symbol
    // buttons of a matrix line follow the lock of its field.
    std::array<bool, kEditFieldCount> fields{};
    std::array<bool, kFlagCount> flags{};
    // A tab would split a list row: the fields of a list row refuse it.
    bool tabsRefused = false;
    // Why something is locked, in German (UTF-8) for the window to show;
    // empty when nothing is locked.
    std::string note;
    bool operator==(const TEntryLocks&) const = default;
    bool Field(TEditField field) const { return fields[static_cast<std::size_t>(field)]; }
    bool Flag(TFlag flag) const { return flags[static_cast<std::size_t>(flag)]; }
};

class TEntryEditorView {
public:
    virtual ~TEntryEditorView() = default;
    virtual void FieldChanged(TEditField field, const std::string& text) = 0;
    virtual void FlagChanged(TFlag flag, bool value) = 0;
    // The selected block overlaps another block's header (at conflictLine)
    // and is not written; -1 when the entry is free again.
    virtual void ConflictChanged(std::int32_t conflictLine) = 0;
    // A write-back reached the document.
    virtual void WrittenBack() {}
    // The locks of the selected entry changed (on each selection and load).
    virtual void LocksChanged(const TEntryLocks& locks) { (void)locks; }
    // A selection begins to fill the fields one by one, and has ended:
    // entryShown tells whether the fields now show an entry whole (false
    // after a failed selection, or when the selection was cleared).
    virtual void SelectionStarted() {}
    virtual void SelectionFinished(bool entryShown) { (void)entryShown; }
};

class TEntryEditor {
public:
    TEntryEditor(THofDocument& document, const THofIndex& index);

    void SetView(TEntryEditorView* view) { view_ = view; }
    // Every line a write-back changes goes into the history; none without.
    void SetHistory(THistory* history) { history_ = history; }

    // --- What the view reports ---
    // Selection of entry k of the index; -1 when no entry is selected.
    void ListBox1Click(std::int32_t entry);
    // A field's text changed (typed, pasted or set from code). A locked
    // field, and a text with a tab in a list row, are refused: the field
    // keeps its text and the view is told it again.
    void SetFieldText(TEditField field, std::string text);
    // A check box's value changed. A locked flag is refused in the same way.
    void SetFlag(TFlag flag, bool value);
    // A click into one of the six fields.
    void FieldClick();
    // The six symbol buttons: append "µ", "]" or "[" to matrix text 1 or 2.
    void m_1Click();
    void u_1Click();
    void s_1Click();
    void m_2Click();
    void u_2Click();
    void s_2Click();

    // A load begins: nothing may reach the new document before one of its
    // entries has been selected.
    void Disarm();
    // No entry is selected any more (the last one was deleted, a load): the
    // fields and flags are emptied, nothing is written.
    void ClearSelection();

    // --- Handlers, run by the changes above ---
    void Edit2Change();
    void fett1Click();
    void fett2Click();
    void invertiertClick();
    void strassenbahnClick();
    void flughafenClick();
    void kaffeeClick();
    void saveBtnClick();

    // --- State ---
    const std::string& FieldText(TEditField field) const { return fields_[Index(field)]; }
    bool Flag(TFlag flag) const { return flags_[Index(flag)]; }
    const std::string& Suffix(TSuffix suffix) const { return suffixes_[Index(suffix)]; }
    bool IsArmed() const { return armed_; }
    // The entry of the last successful lookup; -1 before the first.
    std::int32_t SelectedEntry() const { return selected_; }
    // Its line (a block's header or a list row) as the index has it now, as
    // decimal text; empty while no entry of the index is selected.
    std::string SelectedHeaderPosition() const;
    std::int32_t ConflictLine() const { return conflict_; }
    const TEntryLocks& Locks() const { return locks_; }
    // How many lines the write-backs have changed so far: an action that
    // leaves it as it was changed no byte of the document.
    std::uint64_t LinesWritten() const { return linesWritten_; }
    TMatrixFlags MatrixFlags() const;
    // The matrix lines as a write-back puts them into the document: the
    // texts with the codes of the suffix holders. The preview shows this.
    TMatrixContent WrittenMatrix() const;
    // The flags whose codes the suffix holders hold.
    TMatrixFlags WrittenFlags() const;

private:
    // One action of the user (a keystroke, a tick, a button): the changes it
    // makes, nested handlers included, form one step of the history.
    class TStepScope {
    public:
        TStepScope(TEntryEditor& editor, TStepKind kind, int field = -1);
        ~TStepScope();
        TStepScope(const TStepScope&) = delete;
        TStepScope& operator=(const TStepScope&) = delete;

    private:
        TEntryEditor& editor_;
    };

    template <class E> static std::size_t Index(E value) { return static_cast<std::size_t>(value); }
    void ClearFields();
    void WriteLine(std::int32_t position, std::string text);
    void SetSuffix(TSuffix suffix, std::string_view code) { suffixes_[Index(suffix)] = code; }
    void SetConflict(std::int32_t line);
    void SetLocks(TEntryLocks locks);
    bool Refuses(TEditField field, const std::string& text) const;
    void SelectBlock(std::int32_t header);
    void SelectListRow(const TEntryPlace& place);
    void WriteBlock(std::int32_t header);
    void WriteListRow(std::int32_t row);
    void AppendToField(TEditField field, char symbol);
    void DecodeMatrixLine(TEditField field, TFlag bold);
    void PictogramClicked(TFlag own, TFlag firstOther, TFlag secondOther, std::string_view code);

    THofDocument& document_;
    const THofIndex& index_;
    TEntryEditorView* view_ = nullptr;
    THistory* history_ = nullptr;
    int stepDepth_ = 0;
    std::uint64_t linesWritten_ = 0;

    std::array<std::string, kEditFieldCount> fields_;
    std::array<bool, kFlagCount> flags_{};
    std::array<std::string, kSuffixCount> suffixes_;
    bool armed_ = false;
    std::int32_t selected_ = -1;
    std::int32_t conflict_ = -1;
    TEntryForm form_ = TEntryForm::Block;
    // The selected list row as it was when selected: the columns the editor
    // does not own are written back from here.
    TListColumns row_;
    TEntryLocks locks_;
};

// The first line among offsets 1-5 and 8 of the block at header that holds
// a header line of another block (which a write-back would overwrite), or
// the header of a destination list at offsets 1-8 (whose lines it would
// overwrite); -1 when there is none.
std::int32_t OverlappingHeader(const TLineList& lines, std::int32_t header);

} // namespace velmora
