#pragma once
// The main window: the three steps (load, choose and edit, save), the button
// panel, the link tiles and the developer credit line. It is the view of the
// destination-file model: user edits go to the entry editor, and the editor
// tells the window every change it has to show.

#include "hof/HofWorkspace.h"

#include <QWidget>

#include <array>
#include <optional>

class QCheckBox;
class QDragMoveEvent;
class QDropEvent;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace velmora {

class TClickLabel;
class TMatrixPreview;

class TFrmMain : public QWidget, public TEntryEditorView {
    Q_OBJECT
public:
    explicit TFrmMain(QWidget* parent = nullptr);
    ~TFrmMain() override;

    // --- Handlers ---
    void FormCreate();
    void FormShow();
    void FormMouseMove();
    void Label6MouseMove();
    void Label6Click();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Image9Click();
    void Image13Click();
    void Image6Click();
    void Button4Click();
    void ListBox1Click(int row);
    // The six entry fields (changed or clicked) and "Nicht einsteigen".
    void Edit2Change(QObject* sender);
    void EditClick();
    void fett1Click();
    void fett2Click();
    void invertiertClick();
    void strassenbahnClick();
    void flughafenClick();
    void kaffeeClick();
    void m_1Click();
    void u_1Click();
    void s_1Click();
    void m_2Click();
    void u_2Click();
    void s_2Click();
    void saveBtnClick();
    void Button5Click();
    // A destination file dropped from the file manager: step 1 without the
    // dialog.
    void FormDropFile(const QString& file);

    // --- TEntryEditorView ---
    void FieldChanged(TEditField field, const std::string& text) override;
    void FlagChanged(TFlag flag, bool value) override;
    void ConflictChanged(std::int32_t conflictLine) override;

    THofWorkspace Workspace;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void BuildPictures();
    void BuildPanel();
    void BuildStepLabels();
    void BuildSteps();
    void BuildEntryBox();
    void BuildPictogramBox();
    void BuildPreview();
    void SetTabOrder();
    void WireEvents();
    void WireField(QLineEdit* edit);
    void WireFlag(QCheckBox* box, void (TFrmMain::*handler)());
    void WireLinkTile(TClickLabel* icon, TClickLabel* caption, void (TFrmMain::*handler)());
    void FlagClicked(TFlag flag);
    void LoadChosenFile(const QString& chosen);
    void ShowLoadedFile();
    // The front display of the entry the fields show; dark while none is.
    void ShowPreview();
    // The file a drag would load, or nothing when the window refuses it.
    std::optional<QString> AcceptedDrop(const QDropEvent* event) const;
    void AnswerDrag(QDragMoveEvent* event);
    QLineEdit* FieldEdit(TEditField field) const;
    QCheckBox* FlagBox(TFlag flag) const;

    // The open dialog keeps the name of its last confirmed use.
    QString openFileName_;
    bool fileLoaded_ = false;
    // The fields show an entry: a selection has been completed.
    bool entryShown_ = false;
    // A selection is filling the fields: the preview waits for its end.
    bool selecting_ = false;

    TClickLabel* Label6 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button4 = nullptr;
    QPushButton* Button5 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit8 = nullptr;
    QListWidget* ListBox1 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QGroupBox* GroupBox4 = nullptr;
    std::array<QLineEdit*, kEditFieldCount> fieldEdits_{};
    std::array<QCheckBox*, kFlagCount> flagBoxes_{};
    std::array<QPushButton*, 6> symbolButtons_{};
    std::array<QLabel*, 4> warningLabels_{};
    QLabel* conflictNote_ = nullptr;
    TMatrixPreview* MatrixPreview = nullptr;
};

extern TFrmMain* FrmMain;

} // namespace velmora
