#pragma once
// The entry fields of step 2: the six fields, the check boxes, the symbol
// buttons, the pictogram box, the note on an entry that cannot be edited and
// the front-display preview. It is the entry editor's view: it shows every
// change the editor reports. The main window wires the controls to its
// handlers, which pass the user's input on through this panel to the
// workspace. While no entry is selected after a load, the controls are empty
// and greyed out.

#include "hof/CodePage.h"
#include "hof/EntryEditor.h"

#include <QObject>

#include <array>
#include <cstddef>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace velmora {

class TFieldValidator;
class THofWorkspace;
class TMatrixPreview;
class TRefusalNote;

// The symbol buttons in the order m_1, u_1, s_1, m_2, u_2, s_2.
inline constexpr std::size_t kSymbolButtonCount = 6;

class TEntryPanel : public QObject, public TEntryEditorView {
    Q_OBJECT
public:
    // Builds the controls into the window, above what it holds already, and
    // becomes the editor's view.
    TEntryPanel(QWidget* window, THofWorkspace& workspace);
    ~TEntryPanel() override;
    TEntryPanel(const TEntryPanel&) = delete;
    TEntryPanel& operator=(const TEntryPanel&) = delete;

    QLineEdit* FieldEdit(TEditField field) const;
    QCheckBox* FlagBox(TFlag flag) const;
    QPushButton* SymbolButton(std::size_t index) const { return symbolButtons_[index]; }

    // The user's text of the field into the document.
    void TakeFieldText(TEditField field);
    // The code page the fields show and take their texts in; the fields
    // show the entry's texts anew in it.
    void SetCodePage(TCodePage page);
    TCodePage CodePage() const { return page_; }
    // The user's tick of the check box into the document.
    void TakeFlag(TFlag flag);

    // --- TEntryEditorView ---
    void FieldChanged(TEditField field, const std::string& text) override;
    void FlagChanged(TFlag flag, bool value) override;
    // Both only redraw: the panel reads the conflict and the locks from the
    // editor.
    void ConflictChanged(std::int32_t conflictLine) override;
    void LocksChanged(const TEntryLocks& locks) override;
    void WrittenBack() override;
    void SelectionStarted() override;
    void SelectionFinished(bool entryShown) override;

signals:
    // A mouse click into one of the six fields.
    void fieldClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildEntryBox(QWidget* window);
    void BuildPictogramBox(QWidget* window);
    void BuildPreview(QWidget* window);
    // The front display of the entry the fields show; dark while none is.
    void ShowPreview();
    // What the user may change, from the editor's conflict line and locks
    // together: read-only fields, disabled boxes and buttons, the note in
    // place of the warning, the validators' tab rule.
    void ShowLocks();

    THofWorkspace& workspace_;
    TEntryEditor& editor_;
    TCodePage page_ = TCodePage::Western1252;
    // The fields show an entry: a selection has been completed.
    bool entryShown_ = false;
    // No entry is selected since a load or a delete: nothing to edit.
    bool greyed_ = false;
    // A selection is filling the fields: the preview waits for its end.
    bool selecting_ = false;

    std::array<QLineEdit*, kEditFieldCount> fieldEdits_{};
    std::array<TFieldValidator*, kEditFieldCount> validators_{};
    std::array<QCheckBox*, kFlagCount> flagBoxes_{};
    std::array<QPushButton*, kSymbolButtonCount> symbolButtons_{};
    std::array<QLabel*, 4> warningLabels_{};
    QLabel* conflictNote_ = nullptr;
    TRefusalNote* refusalNote_ = nullptr;
    TMatrixPreview* preview_ = nullptr;
};

} // namespace velmora
