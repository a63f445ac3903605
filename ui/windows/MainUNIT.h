#pragma once
// The main window: the three steps (load, choose and edit, save), the button
// panel, the link tiles and the developer credit line, and the wiring of its
// controls. Its handlers pass the user's actions on to the workspace; its
// parts follow what the workspace announces: the list (TDestinationList),
// the entry fields (TEntryPanel), the entry actions (TEntryActions), the
// search (TSearchField) and the check (TCheckButton). Unsaved changes are
// never given up without a question.

#include "check/FileCheck.h"
#include "hof/HofWorkspace.h"

#include <QElapsedTimer>
#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace velmora {

class TCheckButton;
class TClickLabel;
class TCodePageChoice;
class TDestinationList;
class TDropFilter;
class TEntryActions;
class TEntryPanel;
class TFrozenLook;
class TSearchField;
class TWindowLinks;

class TFrmMain : public QWidget, public TDocumentObserver {
    Q_OBJECT
public:
    explicit TFrmMain(TWindowLinks& links);
    ~TFrmMain() override;
    TFrmMain(const TFrmMain&) = delete;
    TFrmMain& operator=(const TFrmMain&) = delete;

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
    // "Neue Datei" (Strg+N): a new file from the template, once unsaved
    // changes are saved or given up.
    void NewFileClick();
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
    // dialog, after the question about unsaved changes.
    void FormDropFile(const QString& file);
    // A file named on the command line: loaded as a dropped file is.
    void OpenGivenFile(const QString& file);
    // Strg+S: saves again to the file saved last since the load, as step 3
    // does; before the first save, step 3's dialog.
    void SaveAgain();
    // "Haltestellen und Fahrten" (Strg+H): the window beside this one.
    void StopsTripsClick();

    // Selects the destination of entry k, as a click into the list does
    // (a finding chosen in the findings window).
    void SelectEntry(int entry);
    const std::vector<TFinding>& Findings() const;
    // The parts beside the list (they are not of the original form).
    TEntryActions& EntryActions() const { return *entryActions_; }
    TSearchField& Search() const { return *search_; }
    TCheckButton& Check() const { return *check_; }

    void DocumentChanged(const TDocumentChange& change) override;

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
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildPictures();
    void BuildPanel();
    void BuildStepLabels();
    void BuildSteps();
    void SetTabOrder();
    void WireEvents();
    void WireLinkTile(TClickLabel* icon, TClickLabel* caption, void (TFrmMain::*handler)());
    void BuildShortcuts();
    void LoadChosenFile(const QString& chosen);
    // Whether the work may go on where unsaved changes would be given up:
    // asks "Speichern", "Verwerfen" or "Abbrechen" when there are any.
    bool ConfirmUnsaved();
    // Step 3's dialog and save; true when the file was written.
    bool SaveWithDialog();
    // The save to a path and its message box; true when it was written.
    bool SaveTo(const std::filesystem::path& chosen);

    // The open dialog keeps the name of its last confirmed use.
    QString openFileName_;

    TClickLabel* Label6 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button4 = nullptr;
    QPushButton* Button5 = nullptr;
    QPushButton* newFileButton_ = nullptr;
    QPushButton* stopsTripsButton_ = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit8 = nullptr;
    QListWidget* ListBox1 = nullptr;
    // Shown near step 3 while the document differs from what was last
    // loaded or saved.
    QLabel* unsavedMark_ = nullptr;
    TWindowLinks& links_;
    TDestinationList* destinations_ = nullptr;
    TEntryActions* entryActions_ = nullptr;
    TSearchField* search_ = nullptr;
    TCheckButton* check_ = nullptr;
    QElapsedTimer typingClock_;
    int typingPause_ = 1000;
    TEntryPanel* entryPanel_ = nullptr;
    TCodePageChoice* codePageChoice_ = nullptr;
    TDropFilter* dropFilter_ = nullptr;
    TFrozenLook* frozenLook_ = nullptr;
};

} // namespace velmora
