#pragma once
// The main window: the three steps (load, choose and edit, save), the button
// panel, the link tiles and the developer credit line. Its handlers pass the
// user's actions on to the destination-file model; the entry panel shows
// what the entry editor reports.

#include "check/FileCheck.h"
#include "hof/HofWorkspace.h"

#include <QElapsedTimer>
#include <QWidget>

class QAction;
class QTimer;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace velmora {

class TClickLabel;
class TCodePageChoice;
class TDestinationList;
class TDropFilter;
class TEntryPanel;
class TFindingsWindow;
class TFrozenLook;

class TFrmMain : public QWidget {
    Q_OBJECT
public:
    explicit TFrmMain(QWidget* parent = nullptr);
    ~TFrmMain() override;

    // --- Handlers, named as in the form the program was first drawn in
    // (ui/README.md has the whole table) ---
    void FormCreate();      // empties the fields when the window is made
    void FormShow();        // loads the settings (the settings window's Button9)
    void FormMouseMove();   // the credit line Label6 back in its own colour
    void Label6MouseMove(); // the credit line in the accent colour
    void Label6Click();     // the developer's homepage
    void Button1Click();    // "Einstellungen": the settings window, this one disabled
    void Button2Click();    // "Info und Copyright": the info window, this one disabled
    void Button3Click();    // "Hilfe": the help page in the browser
    void Image9Click();     // link tile: the add-on team's site
    void Image13Click();    // link tile: the add-on team's forum
    void Image6Click();     // link tile: the simulator's forum
    void Button4Click();    // step 1 "Durchsuchen...": the open dialog and the load
    // Step 2: a selection in the destination list puts the entry into the
    // fields and arms the editor.
    void ListBox1Click(int row);
    // Writes the entry back if the editor is armed: a change of one of the
    // six fields (Edit2 .. Edit7), or of "Nicht einsteigen".
    void Edit2Change(TEditField field);
    void Edit2Change(TFlag noBoarding);
    // A click into one of the six entry fields: the same write-back.
    void EditClick();
    // The check boxes "Fett" of line 1 and 2, "Invertierte Schrift" and the
    // three pictograms: set or clear their suffix holder (a1_1 .. a2_2), then
    // write back.
    void fett1Click();
    void fett2Click();
    void invertiertClick();
    void strassenbahnClick();
    void flughafenClick();
    void kaffeeClick();
    // The symbol buttons: append "µ" (m_), "]" (u_) or "[" (s_) to matrix
    // line 1 or 2.
    void m_1Click();
    void u_1Click();
    void s_1Click();
    void m_2Click();
    void u_2Click();
    void s_2Click();
    void Button5Click(); // step 3 "Durchsuchen...": the save dialog, the write, its message
    // A destination file dropped from the file manager: step 1 without the
    // dialog.
    void FormDropFile(const QString& file);

    // --- Making, copying and deleting destinations, undo and redo, search
    // (the controls beside the list; they are not of the original form) ---
    void NewEntryClick();
    void DuplicateClick();
    void DeleteClick();
    void UndoClick();
    void RedoClick();
    void SearchChange(const QString& text);
    // The check of the whole file, beside step 3: opens its findings.
    void CheckButtonClick();
    // Selects the destination of entry k, as a click into the list does
    // (a finding chosen in the findings window).
    void SelectEntry(int entry);
    const std::vector<TFinding>& Findings() const { return findings_; }

    // How long typing must pause before the next keystroke is an undo step
    // of its own.
    void SetTypingPause(int milliseconds) { typingPause_ = milliseconds; }

    // Disables the window for a secondary window; it keeps its look.
    void DisableForSecondary();

    THofWorkspace Workspace;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void BuildPictures();
    void BuildPanel();
    void BuildStepLabels();
    void BuildSteps();
    void SetTabOrder();
    void WireEvents();
    void WireLinkTile(TClickLabel* icon, TClickLabel* caption, void (TFrmMain::*handler)());
    void BuildEntryActions();
    void LoadChosenFile(const QString& chosen);
    void ShowLoadedFile();
    // After new, duplicate, delete, undo or redo: the list follows the
    // document, and the entry the step left selected is shown.
    void ShowAfterChange(int entry);
    // The controls of the entry actions as the selection and history allow.
    void UpdateEntryActions();
    // The check runs once the current event is done, so that a burst of
    // changes costs one check.
    void ScheduleCheck();
    void RunCheck();
    int SelectedRow() const;

    // The open dialog keeps the name of its last confirmed use.
    QString openFileName_;

    TClickLabel* Label6 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button4 = nullptr;
    QPushButton* Button5 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit8 = nullptr;
    QListWidget* ListBox1 = nullptr;
    QPushButton* newEntryButton_ = nullptr;
    QPushButton* duplicateButton_ = nullptr;
    QPushButton* deleteButton_ = nullptr;
    QPushButton* undoButton_ = nullptr;
    QPushButton* redoButton_ = nullptr;
    QLineEdit* searchEdit_ = nullptr;
    QAction* newEntryAction_ = nullptr;
    QAction* duplicateAction_ = nullptr;
    QAction* deleteAction_ = nullptr;
    QAction* undoAction_ = nullptr;
    QAction* redoAction_ = nullptr;
    TDestinationList* destinations_ = nullptr;
    QPushButton* checkButton_ = nullptr;
    TFindingsWindow* findingsWindow_ = nullptr;
    QTimer* checkTimer_ = nullptr;
    std::vector<TFinding> findings_;
    QElapsedTimer typingClock_;
    int typingPause_ = 1000;
    TEntryPanel* entryPanel_ = nullptr;
    TCodePageChoice* codePageChoice_ = nullptr;
    TDropFilter* dropFilter_ = nullptr;
    TFrozenLook* frozenLook_ = nullptr;
};

extern TFrmMain* FrmMain;

} // namespace velmora
