/*
 * Builds the main window of the .hof editor and passes the user's actions on to Workspace. The
 * constructor creates the widgets, connects them and registers the window as the view of
 * Workspace.Editor. From then on changes run in a circle: a typed text or a ticked box goes to the
 * editor, and FieldChanged and FlagChanged bring the editor's state back to the widgets with
 * signals blocked, which ends the circle. The preview is drawn from the editor's texts and flags,
 * not from the widgets. The open dialog and a dropped file meet in LoadChosenFile.
 */
#include "ui/MainUNIT.h"

#include "ui/ClickLabel.h"
#include "ui/Controls.h"
#include "ui/Desktop.h"
#include "ui/DroppedFile.h"
#include "ui/EinstellungenUNIT.h"
#include "ui/FieldText.h"
#include "ui/FieldValidator.h"
#include "ui/HandlerGuard.h"
#include "ui/InfoUNIT.h"
#include "ui/IntroUNIT.h"
#include "ui/MatrixPreview.h"
#include "ui/PathText.h"
#include "ui/Style.h"
#include "ui/WebLinks.h"

#include "matrix/MatrixLayout.h"
#include "settings/Settings.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QDropEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>

namespace velmora {

TFrmMain* FrmMain = nullptr;

namespace {

const QString kOpenTitle = QStringLiteral("Lade die original .hof Datei!");
const QString kSaveTitle = QStringLiteral("Speicher die neue .hof Datei ab!");
const QString kHofFilter = QStringLiteral(".hof Dateien für OMSI (*.hof)");

// FormCreate and Edit2Change walk the fields through this table. A field missing here would not be
// emptied at the start, and its typed text would not reach the editor.
constexpr TEditField kFields[kEditFieldCount] = {TEditField::Name,  TEditField::Code,    TEditField::Ibis1,
                                                 TEditField::Ibis2, TEditField::Matrix1, TEditField::Matrix2};

// Makes an enumerator the index into fieldEdits_ or flagBoxes_, so the enumerators must count up
// from 0 without gaps and stay below the size of those arrays.
template <class E> std::size_t At(E value)
{
    return static_cast<std::size_t>(value);
}

QFont StepHintFont()
{
    return ArialFont(13);
}

} // namespace

// The order of the steps matters: the builders create the widgets that SetTabOrder and WireEvents
// take by pointer, and the view is set once they all exist. The controls stand at fixed pixel
// positions, and the window flags offer no maximise button.
TFrmMain::TFrmMain(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FrmMain"));
    setWindowTitle(QStringLiteral("Velmora"));
    SetUpWindow(this, 1065, 813);
    // The credit line goes back to its own colour on any movement over the
    // bare window.
    setMouseTracking(true);
    // A destination file dropped from the file manager loads as step 1.
    setAcceptDrops(true);

    // Pictures and labels first, in their paint order; the controls lie above.
    BuildPictures();
    BuildStepLabels();
    BuildPanel();
    BuildSteps();
    BuildEntryBox();
    BuildPictogramBox();
    BuildPreview();
    SetTabOrder();
    WireEvents();

    // Movement over any control is that control's own, never the window's.
    for (QWidget* child : findChildren<QWidget*>())
        child->setAttribute(Qt::WA_NoMousePropagation);

    // From here on FieldChanged, FlagChanged and ConflictChanged may be called, and they use the
    // field, flag, button and label arrays without testing for null. FormCreate comes after it so
    // that the emptied texts find their view.
    Workspace.Editor.SetView(this);
    RunGuarded([this] { FormCreate(); });
}

TFrmMain::~TFrmMain()
{
    // Takes the window out of the editor before its widgets are destroyed, so that no later change
    // is told to a view that is gone.
    Workspace.Editor.SetView(nullptr);
}

void TFrmMain::BuildPictures()
{
    const QString tile = QStringLiteral(":/assets/tile.png");
    const QString logo = QStringLiteral(":/assets/logo.png");
    const QFont captionFont = ArialFont(13);
    auto caption = [&](const QString& name, const QString& text, int y) {
        TClickLabel* label = MakeLabel(this, name, text, captionFont, 942, y, 127, 16);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->setCursor(Qt::PointingHandCursor);
        return label;
    };
    auto icon = [&](const QString& name, const QString& resource, int y) {
        TClickLabel* picture = MakePicture(this, name, resource, 978, y, 60, 60, false);
        picture->setCursor(Qt::PointingHandCursor);
        return picture;
    };

    // Qt stacks siblings in the order they are created, later ones on top, so moving a call in
    // this list can hide a picture or a label behind a tile.
    MakePicture(this, QStringLiteral("Image4"), QStringLiteral(":/assets/shadow.png"), 0, 97, 885, 27, true);
    MakePicture(this, QStringLiteral("Image10"), tile, 942, 66, 133, 337, true);
    MakePicture(this, QStringLiteral("Image7"), tile, 938, 534, 133, 133, true);
    MakePicture(this, QStringLiteral("Image2"), QStringLiteral(":/assets/arc.png"), 870, 114, 233, 155, false);
    MakePicture(this, QStringLiteral("Image1"), QStringLiteral(":/assets/header_bus.png"), 864, 0, 200, 124, false);
    MakeLabel(this, QStringLiteral("Label1"), QStringLiteral("Velmora"), ArialFont(48, true), 24, 36);
    TClickLabel* image9 = icon(QStringLiteral("Image9"), logo, 306);
    TClickLabel* label3 = caption(QStringLiteral("Label3"), QStringLiteral("Zur Quarnel-Website"), 372);
    // This tile covers 402 to 535 from the top, where Label5 (504) and Image13 (438) stand; it has
    // to be created before both.
    MakePicture(this, QStringLiteral("Image14"), tile, 940, 402, 133, 133, true);
    TClickLabel* label5 = caption(QStringLiteral("Label5"), QStringLiteral("Zum Quarnel-Forum"), 504);
    TClickLabel* image13 = icon(QStringLiteral("Image13"), logo, 438);
    TClickLabel* image6 = icon(QStringLiteral("Image6"), QStringLiteral(":/assets/bus_tile.png"), 570);
    TClickLabel* label4 = caption(QStringLiteral("Label4"), QStringLiteral("Zum OMSI-Forum"), 636);
    MakeLabel(this, QStringLiteral("Label2"), QStringLiteral("Version " VELMORA_VERSION), ArialFont(16, true), 570, 84);
    MakePicture(this, QStringLiteral("Image3"), QStringLiteral(":/assets/bar.png"), 0, 124, 871, 25, true);

    Label6 =
        MakeLabel(this, QStringLiteral("Label6"), QStringLiteral("Entwickelt von Jonas Kerber"), ArialFont(13), 6, 792);
    Label6->setCursor(Qt::PointingHandCursor);
    // Without tracking, Qt sends a widget move events only while a mouse button is held, and the
    // label would not change colour on mere hovering. FormMouseMove takes the colour back once the
    // pointer is over the bare window.
    Label6->setMouseTracking(true);
    connect(Label6, &TClickLabel::mouseMoved, this, Guarded([this] { Label6MouseMove(); }));
    connect(Label6, &TClickLabel::clicked, this, Guarded([this] { Label6Click(); }));

    WireLinkTile(image9, label3, &TFrmMain::Image9Click);
    WireLinkTile(image13, label5, &TFrmMain::Image13Click);
    WireLinkTile(image6, label4, &TFrmMain::Image6Click);
}

void TFrmMain::BuildStepLabels()
{
    struct TStep {
        const char* number;
        const char* numberName;
        const char* headingName;
        const char* hintName;
        QString heading;
        QString hint;
        int top;
    };
    const TStep steps[] = {
        {"1.", "Label7", "Label8", "Label9", QStringLiteral("Lade die original .hof-Datei!"),
         QStringLiteral("Wo liegt die original .hof Datei, die du nun bearbeiten willst?"), 234},
        {"2.", "Label10", "Label11", "Label12", QStringLiteral("Wähle die Ziele aus!"),
         QStringLiteral("Welche Ziele willst du anpassen?"), 342},
        {"3.", "Label23", "Label24", "Label25", QStringLiteral("Speicher die neue .hof Datei ab!"),
         QStringLiteral("Gehe in das Verzeichnis des K318 (Quarnel) und speicher die .hof ab!"), 654},
    };
    // The three texts of a step hang on its top: step 1 with 234 has its number at 234, the
    // heading at 252 and the hint at 276, just above Edit1 at 300.
    for (const TStep& step : steps) {
        TClickLabel* number = MakeLabel(this, QString::fromLatin1(step.numberName), QString::fromLatin1(step.number),
                                        ArialBlackFont(64), 54, step.top, 64, 90);
        SetTextColour(number, kAccentColour);
        TClickLabel* heading = MakeLabel(this, QString::fromLatin1(step.headingName), step.heading, ArialFont(16, true),
                                         132, step.top + 18);
        SetTextColour(heading, kAccentColour);
        TClickLabel* hint =
            MakeLabel(this, QString::fromLatin1(step.hintName), step.hint, StepHintFont(), 138, step.top + 42);
        SetTextColour(hint, kGreyColour);
    }

    // The info tile lies above the step labels.
    MakePicture(this, QStringLiteral("Image5"), QStringLiteral(":/assets/tile.png"), 938, 666, 133, 151, true);
    TClickLabel* image8 =
        MakePicture(this, QStringLiteral("Image8"), QStringLiteral(":/assets/info.png"), 978, 702, 60, 60, false);
    image8->setCursor(Qt::PointingHandCursor);
    TClickLabel* label26 = MakeLabel(this, QStringLiteral("Label26"), QStringLiteral("Info und Copyright"),
                                     ArialFont(13), 942, 768, 127, 16);
    label26->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label26->setCursor(Qt::PointingHandCursor);
    // The tile shares its handler with Button2 on the panel, so both ways open the same window.
    WireLinkTile(image8, label26, &TFrmMain::Button2Click);
}

void TFrmMain::BuildPanel()
{
    // The parent given to a widget owns it and deletes it, here and in the other builders; the
    // pointers kept in members are for access alone.
    auto* panel1 = new QFrame(this);
    panel1->setObjectName(QStringLiteral("Panel1"));
    panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    // Starting at -6 puts the left edge of the raised frame outside the window. The buttons are
    // placed relative to the panel, so Button1 at 12, 6 appears at 6, 156 in the window.
    panel1->setGeometry(-6, 150, 318, 49);
    PaintWhite(panel1);
    Button1 = MakeButton(panel1, QStringLiteral("Button1"), QStringLiteral("Einstellungen"), 12, 6, 91, 31);
    Button2 = MakeButton(panel1, QStringLiteral("Button2"), QStringLiteral("Info und Copyright"), 108, 6, 121, 31);
    Button3 = MakeButton(panel1, QStringLiteral("Button3"), QStringLiteral("Hilfe"), 234, 6, 73, 31);
}

void TFrmMain::BuildSteps()
{
    const QFont fieldFont = ArialFont(11);
    // Read-only, like Edit8 below: the two show the paths that Workspace reports, and the user
    // changes them through the dialogs or a drop.
    Edit1 = MakeEdit(this, QStringLiteral("Edit1"), 138, 300, 295, 22, true);
    Button4 = MakeButton(this, QStringLiteral("Button4"), QStringLiteral("Durchsuchen..."), 438, 299, 109, 24);

    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    // The row number is handed to the editor as the entry's number, so the list must keep the
    // order in which ShowLoadedFile fills it.
    ListBox1->setSortingEnabled(false);
    // Lets the view take one item's size for all of them, which keeps a long list quick to lay
    // out. It holds because ShowLoadedFile gives the items the same size hint.
    ListBox1->setUniformItemSizes(true);
    ListBox1->setGeometry(150, 408, 253, 217);

    Edit8 = MakeEdit(this, QStringLiteral("Edit8"), 138, 720, 295, 22, true);
    Button5 = MakeButton(this, QStringLiteral("Button5"), QStringLiteral("Durchsuchen..."), 438, 719, 109, 24);
    // Step 3 opens with the first load.
    Button5->setEnabled(false);

    for (QLineEdit* edit : {Edit1, Edit8}) {
        edit->setFont(fieldFont);
        SetTextColour(edit, kAccentColour);
    }
}

void TFrmMain::BuildEntryBox()
{
    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(420, 360, 511, 295);
    GroupBox2 = new QGroupBox(GroupBox1);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    // Places inside this box count from its own corner: Edit3 at 12 stands at 12 + 42 = 54 in
    // GroupBox1 and at 54 + 360 = 414 in the window.
    GroupBox2->setGeometry(0, 42, 475, 97);
    PaintWhite(GroupBox1);
    PaintWhite(GroupBox2);

    const QFont labelFont = ArialFont(13);
    const QFont fieldFont = ArialFont(11);
    auto fieldLabel = [&](QWidget* parent, const QString& name, const QString& text, int top) {
        SetTextColour(MakeRightLabel(parent, name, text, labelFont, 118, top), kAccentColour);
    };
    auto field = [&](QWidget* parent, const QString& name, TEditField which, int top) {
        QLineEdit* edit = MakeEdit(parent, name, 126, top, 211, 22, false);
        edit->setFont(fieldFont);
        SetTextColour(edit, kAccentColour);
        // Keeps out texts the file's encoding cannot hold, on which Edit2Change relies when it
        // turns the text into bytes. The edit is the validator's parent and deletes it.
        edit->setValidator(new TFieldValidator(edit));
        // Fills the array that FieldEdit, WireEvents and ConflictChanged read. A new TEditField
        // needs a call of this lambda, or its place holds no usable widget.
        fieldEdits_[At(which)] = edit;
    };
    auto option = [&](const QString& name, const QString& text, int x, int y, int width, TFlag which, bool bold,
                      QWidget* parent) {
        QCheckBox* box = MakeCheckBox(parent, name, text, x, y, width, 13);
        box->setFont(ArialFont(13, bold));
        SetTextColour(box, kGreyColour);
        flagBoxes_[At(which)] = box;
    };
    // The index ties a button to its handler in WireEvents: 0 to 2 belong to the first matrix
    // line, 3 to 5 to the second, each time in the order m, u, s.
    auto symbolButton = [&](std::size_t index, const QString& name, const QString& text, int x, int y) {
        symbolButtons_[index] = MakeButton(GroupBox1, name, text, x, y, 31, 19);
    };

    fieldLabel(GroupBox1, QStringLiteral("Label13"), QStringLiteral("Name des Ziels:"), 18);
    field(GroupBox1, QStringLiteral("Edit2"), TEditField::Name, 18);
    // Made without the option lambda, so this box keeps the font and colour that MakeCheckBox
    // gives it; it still has to be entered in flagBoxes_ by hand.
    flagBoxes_[At(TFlag::NoBoarding)] = MakeCheckBox(GroupBox1, QStringLiteral("nichtEinsteigen"),
                                                     QStringLiteral("Nicht einsteigen"), 342, 22, 121, 13);

    fieldLabel(GroupBox2, QStringLiteral("Label15"), QStringLiteral("Zielcode (IBIS):"), 12);
    field(GroupBox2, QStringLiteral("Edit3"), TEditField::Code, 12);
    fieldLabel(GroupBox2, QStringLiteral("Label21"), QStringLiteral("Zielanzeige (IBIS1):"), 42);
    field(GroupBox2, QStringLiteral("Edit4"), TEditField::Ibis1, 42);
    fieldLabel(GroupBox2, QStringLiteral("Label22"), QStringLiteral("Zielanzeige (IBIS2):"), 69);
    field(GroupBox2, QStringLiteral("Edit5"), TEditField::Ibis2, 69);

    fieldLabel(GroupBox1, QStringLiteral("Label14"), QStringLiteral("Zeile 1 der Matrix:"), 150);
    field(GroupBox1, QStringLiteral("Edit6"), TEditField::Matrix1, 150);
    option(QStringLiteral("fett1"), QStringLiteral("Fett"), 342, 154, 55, TFlag::Bold1, true, GroupBox1);
    symbolButton(0, QStringLiteral("m_1"), QStringLiteral("+ µ"), 396, 150);
    symbolButton(1, QStringLiteral("u_1"), QStringLiteral("+ ]"), 432, 150);
    symbolButton(2, QStringLiteral("s_1"), QStringLiteral("+ ["), 468, 150);

    fieldLabel(GroupBox1, QStringLiteral("Label16"), QStringLiteral("Zeile 2 der Matrix:"), 180);
    field(GroupBox1, QStringLiteral("Edit7"), TEditField::Matrix2, 180);
    option(QStringLiteral("fett2"), QStringLiteral("Fett"), 342, 184, 55, TFlag::Bold2, true, GroupBox1);
    symbolButton(3, QStringLiteral("m_2"), QStringLiteral("+ µ"), 396, 180);
    symbolButton(4, QStringLiteral("u_2"), QStringLiteral("+ ]"), 432, 180);
    symbolButton(5, QStringLiteral("s_2"), QStringLiteral("+ ["), 468, 180);

    option(QStringLiteral("invertiert"), QStringLiteral("Invertierte Schrift"), 342, 210, 121, TFlag::Inverted, false,
           GroupBox1);

    const QFont warningFont = ArialFont(13);
    // Kept together in a member because ConflictChanged hides and shows them as one group, in turn
    // with conflictNote_, which takes the same place.
    warningLabels_ = {
        MakeLabel(GroupBox1, QStringLiteral("Label17"), QStringLiteral("Achtung:"), ArialFont(13, true), 42, 225),
        MakeLabel(GroupBox1, QStringLiteral("Label18"), QStringLiteral("Der Platz auf der Matrix ist"), warningFont,
                  102, 225),
        MakeLabel(GroupBox1, QStringLiteral("Label19"), QStringLiteral("zwar bei jeder Zeichensetzung anders,"),
                  warningFont, 73, 243),
        MakeLabel(GroupBox1, QStringLiteral("Label20"), QStringLiteral("jedoch trotzdem begrenzt!"), warningFont, 73,
                  261),
    };
    for (QLabel* label : warningLabels_)
        SetTextColour(label, kGreyColour);

    // Stands in place of the warning while the selected entry cannot be edited.
    conflictNote_ =
        MakeLabel(GroupBox1, QStringLiteral("ConflictNote"), QString(), ArialFont(13, true), 12, 222, 290, 66);
    // The text is empty now and set later by ConflictChanged; wrapping lets that long sentence run
    // over several lines in the 290 pixels given.
    conflictNote_->setWordWrap(true);
    SetTextColour(conflictNote_, QColor(192, 0, 0));
    conflictNote_->hide();
}

void TFrmMain::BuildPictogramBox()
{
    GroupBox4 = new QGroupBox(this);
    GroupBox4->setObjectName(QStringLiteral("GroupBox4"));
    // Overlaps the lower right corner of GroupBox1, which reaches to 931 across and 655 down. It
    // lies on top because it is created later, so BuildPictogramBox must run after BuildEntryBox.
    GroupBox4->setGeometry(726, 590, 217, 151);
    PaintWhite(GroupBox4);

    auto option = [&](const QString& name, const QString& text, int y, TFlag which) {
        QCheckBox* box = MakeCheckBox(GroupBox4, name, text, 6, y, 145, 13);
        box->setFont(ArialFont(13));
        SetTextColour(box, kGreyColour);
        // These three boxes complete flagBoxes_, whose other four places BuildEntryBox fills; both
        // must have run before FlagBox is used for all flags.
        flagBoxes_[At(which)] = box;
    };
    option(QStringLiteral("strassenbahn"), QStringLiteral("Straßenbahn Symbol"), 12, TFlag::Tram);
    option(QStringLiteral("flughafen"), QStringLiteral("Flughafen Symbol"), 30, TFlag::Airport);
    option(QStringLiteral("kaffee"), QStringLiteral("Kaffeetasse Symbol"), 48, TFlag::Coffee);

    const QFont legendFont = ArialFont(12);
    for (QLabel* legend : {
             MakeLabel(GroupBox4, QStringLiteral("Label27"), QStringLiteral("Messe Symbol: \"µ\" an belibiger Stelle"),
                       legendFont, 7, 70),
             MakeLabel(GroupBox4, QStringLiteral("Label29"), QStringLiteral("U-Bahn Symbol: \"]\" an belibiger Stelle"),
                       legendFont, 6, 94),
             MakeLabel(GroupBox4, QStringLiteral("Label28"), QStringLiteral("S-Bahn Symbol: \"[\" an belibiger Stelle"),
                       legendFont, 7, 118),
         })
        SetTextColour(legend, Qt::black);
}

void TFrmMain::BuildPreview()
{
    // Beside step 1, between its button and the bus picture; it takes no
    // focus, so the keyboard order stays as it is.
    TClickLabel* heading = MakeLabel(this, QStringLiteral("LabelPreview"), QStringLiteral("Vorschau der Matrix"),
                                     ArialFont(16, true), 562, 252);
    SetTextColour(heading, kAccentColour);
    MatrixPreview = new TMatrixPreview(this);
    MatrixPreview->move(562, 276);
}

void TFrmMain::SetTabOrder()
{
    // The order is not that of the screen: after the name come the two matrix lines with their
    // flags, and then the code and IBIS fields that stand above them. The pointers are passed on
    // as they are now, so the builders must have finished.
    ChainTabOrder({
        Button1,
        Button2,
        Button3,
        Edit1,
        Button4,
        ListBox1,
        FieldEdit(TEditField::Name),
        FieldEdit(TEditField::Matrix1),
        FieldEdit(TEditField::Matrix2),
        FlagBox(TFlag::Bold1),
        FlagBox(TFlag::Bold2),
        FlagBox(TFlag::Inverted),
        FieldEdit(TEditField::Code),
        FieldEdit(TEditField::Ibis1),
        FieldEdit(TEditField::Ibis2),
        FlagBox(TFlag::NoBoarding),
        symbolButtons_[0],
        symbolButtons_[1],
        symbolButtons_[2],
        symbolButtons_[3],
        symbolButtons_[4],
        symbolButtons_[5],
        Edit8,
        Button5,
        FlagBox(TFlag::Tram),
        FlagBox(TFlag::Airport),
        FlagBox(TFlag::Coffee),
    });
}

// Icon and caption act as one button: a click on either calls the same member function, which is
// handed over as a pointer to member.
void TFrmMain::WireLinkTile(TClickLabel* icon, TClickLabel* caption, void (TFrmMain::*handler)())
{
    for (TClickLabel* label : {icon, caption})
        connect(label, &TClickLabel::clicked, this, Guarded([this, handler] { (this->*handler)(); }));
}

void TFrmMain::WireField(QLineEdit* edit)
{
    // Only the user's edits: texts set from the model are already in it.
    connect(edit, &QLineEdit::textEdited, this, Guarded([this, edit] { Edit2Change(edit); }));
    // QLineEdit has no signal for a mouse press, so eventFilter watches for it and calls
    // EditClick. The same filter takes over files dragged onto the field.
    edit->installEventFilter(this);
}

void TFrmMain::WireFlag(QCheckBox* box, void (TFrmMain::*handler)())
{
    // toggled is sent for a change made by the program as well as for one by the user, which is
    // why FlagChanged blocks the box's signals before it sets the state.
    connect(box, &QCheckBox::toggled, this, Guarded([this, handler] { (this->*handler)(); }));
}

void TFrmMain::WireEvents()
{
    connect(Button1, &QPushButton::clicked, this, Guarded([this] { Button1Click(); }));
    connect(Button2, &QPushButton::clicked, this, Guarded([this] { Button2Click(); }));
    connect(Button3, &QPushButton::clicked, this, Guarded([this] { Button3Click(); }));
    connect(Button4, &QPushButton::clicked, this, Guarded([this] { Button4Click(); }));
    connect(Button5, &QPushButton::clicked, this, Guarded([this] { Button5Click(); }));
    connect(ListBox1, &QListWidget::itemSelectionChanged, this, Guarded([this] {
                // With single selection the list holds one item at most, and its row is the
                // entry's number in the index.
                const QList<QListWidgetItem*> selected = ListBox1->selectedItems();
                // Deselecting (Ctrl+click) leaves the entry as it is.
                if (!selected.isEmpty())
                    ListBox1Click(ListBox1->row(selected.constFirst()));
            }));

    for (QLineEdit* edit : fieldEdits_)
        WireField(edit);
    // A file dragged over a field loads like one dragged over the window,
    // in place of landing in the field as text.
    for (QLineEdit* edit : {Edit1, Edit8})
        edit->installEventFilter(this);
    QCheckBox* noBoarding = FlagBox(TFlag::NoBoarding);
    // This box goes through Edit2Change together with the text fields, so it passes itself as the
    // sender to be told apart from them.
    connect(noBoarding, &QCheckBox::toggled, this, Guarded([this, noBoarding] { Edit2Change(noBoarding); }));
    WireFlag(FlagBox(TFlag::Bold1), &TFrmMain::fett1Click);
    WireFlag(FlagBox(TFlag::Bold2), &TFrmMain::fett2Click);
    WireFlag(FlagBox(TFlag::Inverted), &TFrmMain::invertiertClick);
    WireFlag(FlagBox(TFlag::Tram), &TFrmMain::strassenbahnClick);
    WireFlag(FlagBox(TFlag::Airport), &TFrmMain::flughafenClick);
    WireFlag(FlagBox(TFlag::Coffee), &TFrmMain::kaffeeClick);

    // Must list the handlers in the order of symbolButtons_ and have as many entries, since the
    // loop below uses one index for both.
    void (TFrmMain::*const symbolHandlers[])() = {&TFrmMain::m_1Click, &TFrmMain::u_1Click, &TFrmMain::s_1Click,
                                                  &TFrmMain::m_2Click, &TFrmMain::u_2Click, &TFrmMain::s_2Click};
    for (std::size_t i = 0; i < symbolButtons_.size(); ++i) {
        const auto handler = symbolHandlers[i];
        connect(symbolButtons_[i], &QPushButton::clicked, this, Guarded([this, handler] { (this->*handler)(); }));
    }
}

// Gives a usable widget from BuildEntryBox on; the array is filled there.
QLineEdit* TFrmMain::FieldEdit(TEditField field) const
{
    return fieldEdits_[At(field)];
}

QCheckBox* TFrmMain::FlagBox(TFlag flag) const
{
    return flagBoxes_[At(flag)];
}

// --- Window events ---

void TFrmMain::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Becoming visible, not coming back from the task bar.
    if (!event->spontaneous())
        RunGuarded([this] { FormShow(); });
}

void TFrmMain::closeEvent(QCloseEvent* event)
{
    // A disabled window takes no input, its close box included.
    if (!isEnabled() && event->spontaneous()) {
        // A spontaneous close comes from the window system, such as a click on the close box. A
        // close() called by the program is not spontaneous and still goes through while the window
        // is disabled.
        event->ignore();
        return;
    }
    event->accept();
    // Accepted first, then FrmIntro is closed along with this window; the pointer is tested
    // because that window need not exist.
    RunGuarded([] {
        if (FrmIntro)
            FrmIntro->close();
    });
}

void TFrmMain::mouseMoveEvent(QMouseEvent* event)
{
    QWidget::mouseMoveEvent(event);
    RunGuarded([this] { FormMouseMove(); });
}

bool TFrmMain::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // Edit1 and Edit8 carry this filter too, but just for drags; a press on them is not in
        // fieldEdits_ and calls nothing. The event then travels on, so the field still sets its
        // cursor.
        if (std::find(fieldEdits_.begin(), fieldEdits_.end(), watched) != fieldEdits_.end())
            RunGuarded([this] { EditClick(); });
        break;
    case QEvent::DragEnter:
    case QEvent::DragMove:
        // Dragged plain text has no URLs and is left to the field, which handles it as usual. With
        // URLs the true returned below keeps the event from the field altogether.
        if (static_cast<QDropEvent*>(event)->mimeData()->hasUrls()) {
            // The cast holds for both event types, as QDragEnterEvent derives from QDragMoveEvent.
            AnswerDrag(static_cast<QDragMoveEvent*>(event));
            return true;
        }
        break;
    case QEvent::Drop:
        if (static_cast<QDropEvent*>(event)->mimeData()->hasUrls()) {
            // Called directly, so a drop on a field runs through the same check and the same load
            // as one on the window.
            dropEvent(static_cast<QDropEvent*>(event));
            return true;
        }
        break;
    default: break;
    }
    return QWidget::eventFilter(watched, event);
}

std::optional<QString> TFrmMain::AcceptedDrop(const QDropEvent* event) const
{
    // A disabled window takes no input, drops included; nor does one behind
    // a dialog. The file is only read: a drag that cannot copy could only
    // move it away.
    if (!isEnabled() || QApplication::activeModalWidget() || !(event->possibleActions() & Qt::CopyAction))
        return std::nullopt;
    // Gives the path of the file to load, or nothing. Drag and drop events both ask here, so what
    // the cursor promises during the drag is judged by the same rule as the drop.
    return DroppedHofFile(event->mimeData());
}

void TFrmMain::AnswerDrag(QDragMoveEvent* event)
{
    if (AcceptedDrop(event)) {
        // The source may propose a move. Setting the copy action explicitly tells it that its file
        // stays where it is.
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void TFrmMain::dragEnterEvent(QDragEnterEvent* event)
{
    AnswerDrag(event);
}

void TFrmMain::dragMoveEvent(QDragMoveEvent* event)
{
    AnswerDrag(event);
}

void TFrmMain::dropEvent(QDropEvent* event)
{
    // Asked again, not remembered from the drag: the window may have been disabled or a dialog
    // opened in the meantime.
    const std::optional<QString> file = AcceptedDrop(event);
    if (!file) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    RunGuarded([this, &file] { FormDropFile(*file); });
}

// --- Handlers ---

void TFrmMain::FormCreate()
{
    Edit1->clear();
    // The entry fields are emptied through the editor, not by clearing the widgets, so that model
    // and display start out the same. Edit1 and Edit8 have no counterpart in the editor and are
    // cleared directly.
    for (const TEditField field : kFields)
        Workspace.Editor.SetFieldText(field, std::string());
    Edit8->clear();
}

void TFrmMain::FormShow()
{
    Button1->setFocus();
    // The window may be shown before FrmEinstellungen exists, hence the test. The click runs on
    // each showing that the program causes, not on a return from the task bar.
    if (FrmEinstellungen)
        FrmEinstellungen->Button9()->click();
}

void TFrmMain::FormMouseMove()
{
    SetTextColour(Label6, WindowTextColour());
}

void TFrmMain::Label6MouseMove()
{
    SetTextColour(Label6, kAccentColour);
}

void TFrmMain::Label6Click()
{
    OpenWebLink(TWebLink::DeveloperMain);
}

void TFrmMain::Button1Click()
{
    // Disabling the window makes FrmEinstellungen act like a modal dialog: closeEvent and
    // AcceptedDrop look at isEnabled and refuse meanwhile. No method here enables the window
    // again, so that has to happen when FrmEinstellungen is left.
    setEnabled(false);
    FrmEinstellungen->show();
    FrmEinstellungen->raise();
    FrmEinstellungen->activateWindow();
}

void TFrmMain::Button2Click()
{
    // Locks the window in the same way as Button1Click while FrmInfo is open.
    setEnabled(false);
    FrmInfo->show();
    FrmInfo->raise();
    FrmInfo->activateWindow();
}

void TFrmMain::Button3Click()
{
    OpenWebLink(TWebLink::Help);
}

void TFrmMain::Image9Click()
{
    OpenWebLink(TWebLink::TeamSite);
}

void TFrmMain::Image13Click()
{
    OpenWebLink(TWebLink::TeamForum);
}

void TFrmMain::Image6Click()
{
    OpenWebLink(TWebLink::SimForum);
}

void TFrmMain::Button4Click()
{
    // The folder is taken from the settings at each click, so a change made there counts from the
    // next dialog on.
    const QString folder = PathToQString(FolderFromSettings(FrmEinstellungen->Settings().OpenFolder));
    const std::optional<QString> chosen = Desktop().OpenFile(kOpenTitle, kHofFilter, folder, openFileName_);
    if (chosen) {
        LoadChosenFile(*chosen);
    } else if (!fileLoaded_) {
        // Nothing loaded yet: an empty document opens step 3 all the same.
        Workspace.Load(std::filesystem::path());
        // fileLoaded_ stays false on this path, so cancelling a second time loads the empty
        // document again.
        ShowLoadedFile();
    }
    // A cancel after a load keeps the loaded document and its edits.
}

void TFrmMain::FormDropFile(const QString& file)
{
    LoadChosenFile(file);
}

// The common way in for the open dialog and for a dropped file. The name is remembered with native
// separators, and the path to load is made from that same text.
void TFrmMain::LoadChosenFile(const QString& chosen)
{
    // The next open dialog starts with this name, as after a confirmed use.
    openFileName_ = QDir::toNativeSeparators(chosen);
    // Set before the load, so that should Load throw, a later cancel in the dialog does not
    // replace the document with an empty one.
    fileLoaded_ = true;
    Workspace.Load(PathFromQString(openFileName_));
    ShowLoadedFile();
}

void TFrmMain::ShowLoadedFile()
{
    Edit1->setText(PathToQString(Workspace.LoadedFile));
    {
        // Clearing a list with a selected row sends itemSelectionChanged, which could lead to
        // ListBox1Click while the list is being rebuilt. The inner block gives the signals back as
        // soon as the list is complete.
        const QSignalBlocker blocker(ListBox1);
        ListBox1->clear();
        // Each item is complete before it joins the list: an item made with
        // the list as parent looks itself up in the whole list while its
        // text is set, which makes a fill of 100 000 names take seconds.
        for (std::int32_t entry = 0; entry < Workspace.Index.Count(); ++entry) {
            auto* item = new QListWidgetItem(FieldToQString(Workspace.Index.NameAt(entry)));
            // Fixes the row height at 16 pixels; the width of 0 asks for no room across.
            item->setSizeHint(QSize(0, 16));
            ListBox1->addItem(item);
        }
        // After a load no row is current, so the first click on any entry counts as a change of
        // selection and reaches ListBox1Click.
        ListBox1->setCurrentRow(-1);
    }
    Button5->setEnabled(Workspace.SaveEnabled);
}

void TFrmMain::ListBox1Click(int row)
{
    // The selection sets the fields and flags one by one: the preview shows
    // the entry once it is complete, and stays dark when it fails halfway.
    entryShown_ = false;
    selecting_ = true;
    // selecting_ must be taken back on failure too; left at true it would make ShowPreview return
    // at once from then on.
    try {
        Workspace.Editor.ListBox1Click(row);
    } catch (...) {
        selecting_ = false;
        // entryShown_ is still false here, so this draws the dark display before the exception
        // goes on to the guard around the handler.
        ShowPreview();
        throw;
    }
    selecting_ = false;
    entryShown_ = true;
    ShowPreview();
}

void TFrmMain::ShowPreview()
{
    // During a selection FieldChanged and FlagChanged may call this several times with an entry
    // that is half set; ListBox1Click draws it once afterwards.
    if (selecting_)
        return;
    const TEntryEditor& editor = Workspace.Editor;
    // Reads texts and flags from the editor, so it can run before the widgets have caught up, as
    // FieldChanged and FlagChanged do.
    MatrixPreview->SetDisplay(entryShown_ ? LayoutDisplay(editor.FieldText(TEditField::Matrix1),
                                                          editor.FieldText(TEditField::Matrix2), editor.MatrixFlags())
                                          : DarkDisplay());
}

void TFrmMain::Edit2Change(QObject* sender)
{
    // The box is told by its address; the other senders are compared with the six fields below,
    // and a sender that matches none of them changes nothing.
    if (sender == FlagBox(TFlag::NoBoarding)) {
        FlagClicked(TFlag::NoBoarding);
        return;
    }
    for (const TEditField field : kFields) {
        QLineEdit* edit = FieldEdit(field);
        if (edit != sender)
            continue;
        if (const std::optional<std::string> bytes = FieldFromQString(edit->text())) {
            // Stores the bytes of the file's encoding, not the QString. If the editor tells the
            // same text back, FieldChanged finds it already in the field and leaves it alone.
            Workspace.Editor.SetFieldText(field, *bytes);
        } else {
            // The validator lets no such text through; keep the model's text.
            const QSignalBlocker blocker(edit);
            edit->setText(FieldToQString(Workspace.Editor.FieldText(field)));
        }
    }
}

void TFrmMain::EditClick()
{
    // Reached from eventFilter, before the field itself handles the mouse press.
    Workspace.Editor.FieldClick();
}

void TFrmMain::FlagClicked(TFlag flag)
{
    // toggled is sent after the box has changed, so isChecked gives the new state. The seven flags
    // all come through here, NoBoarding by way of Edit2Change.
    Workspace.Editor.SetFlag(flag, FlagBox(flag)->isChecked());
}

void TFrmMain::fett1Click()
{
    FlagClicked(TFlag::Bold1);
}
void TFrmMain::fett2Click()
{
    FlagClicked(TFlag::Bold2);
}
void TFrmMain::invertiertClick()
{
    FlagClicked(TFlag::Inverted);
}
void TFrmMain::strassenbahnClick()
{
    FlagClicked(TFlag::Tram);
}
void TFrmMain::flughafenClick()
{
    FlagClicked(TFlag::Airport);
}
void TFrmMain::kaffeeClick()
{
    FlagClicked(TFlag::Coffee);
}

void TFrmMain::m_1Click()
{
    // The six symbol handlers touch no field themselves: the editor knows the texts, and what it
    // changes comes back through FieldChanged.
    Workspace.Editor.m_1Click();
}
void TFrmMain::u_1Click()
{
    Workspace.Editor.u_1Click();
}
void TFrmMain::s_1Click()
{
    Workspace.Editor.s_1Click();
}
void TFrmMain::m_2Click()
{
    Workspace.Editor.m_2Click();
}
void TFrmMain::u_2Click()
{
    Workspace.Editor.u_2Click();
}
void TFrmMain::s_2Click()
{
    Workspace.Editor.s_2Click();
}

void TFrmMain::saveBtnClick()
{
    Workspace.Editor.saveBtnClick();
}

void TFrmMain::Button5Click()
{
    const QString folder = PathToQString(FolderFromSettings(FrmEinstellungen->Settings().SaveFolder));
    // The name proposed is the one Workspace keeps, so it is not tied to openFileName_, which
    // serves the open dialog.
    const QString initialName = PathToQString(Workspace.KeptSaveName);
    const std::optional<QString> chosen = Desktop().SaveFile(kSaveTitle, kHofFilter, folder, initialName);
    // A cancelled dialog saves nothing.
    if (!chosen)
        return;
    const bool saved = Workspace.Save(PathFromQString(QDir::toNativeSeparators(*chosen)));
    // Taken from Workspace, not from the chosen name, and set before the message, so the field
    // already shows the outcome while the box is open. This happens after a failed save as well.
    Edit8->setText(PathToQString(Workspace.SavedFile));
    if (saved)
        Desktop().MessageBox(QStringLiteral("Die Datei wurde erfolgreich abgespeichert."),
                             QStringLiteral("Datei gespeichert"), TMessageIcon::Information);
    else
        Desktop().MessageBox(QStringLiteral("Die Datei konnte nicht gespeichert werden."),
                             QStringLiteral("Konnte nicht speichern"), TMessageIcon::Warning);
}

// --- What the entry editor tells ---

void TFrmMain::FieldChanged(TEditField field, const std::string& text)
{
    // Typed texts are already in their field, but not yet on the display.
    if (field == TEditField::Matrix1 || field == TEditField::Matrix2)
        ShowPreview();
    QLineEdit* edit = FieldEdit(field);
    const QString shown = FieldToQString(text);
    // setText would move the cursor to the end and drop the undo history, so a text the user is
    // typing must not be written back into its own field.
    if (edit->text() == shown)
        return;
    const QSignalBlocker blocker(edit);
    edit->setText(shown);
}

void TFrmMain::FlagChanged(TFlag flag, bool value)
{
    // NoBoarding is the one flag that causes no redraw; the other six do so before their box is
    // updated, since ShowPreview asks the editor.
    if (flag != TFlag::NoBoarding)
        ShowPreview();
    QCheckBox* box = FlagBox(flag);
    if (box->isChecked() == value)
        return;
    // Without the blocker setChecked would send toggled, and the value would go back to the editor
    // through FlagClicked as if the user had clicked.
    const QSignalBlocker blocker(box);
    box->setChecked(value);
}

void TFrmMain::ConflictChanged(std::int32_t conflictLine)
{
    // The line is counted from 0, so 0 is already a conflict, with the first line, and a negative
    // value means none. The note counts from 1: a conflictLine of 41 is shown as "Zeile 42".
    const bool locked = conflictLine >= 0;
    // Fields become read-only in place of disabled, so their text can still be selected and
    // copied; boxes and buttons have nothing to copy and are disabled.
    for (QLineEdit* edit : fieldEdits_)
        edit->setReadOnly(locked);
    for (QCheckBox* box : flagBoxes_)
        box->setEnabled(!locked);
    for (QPushButton* button : symbolButtons_)
        button->setEnabled(!locked);
    for (QLabel* label : warningLabels_)
        label->setVisible(!locked);
    conflictNote_->setText(
        locked ? QStringLiteral("Dieser Eintrag überschneidet sich mit dem Eintrag in Zeile %1 und kann nicht "
                                "geändert werden.")
                     .arg(conflictLine + 1)
               : QString());
    // Note and warning labels share one place in the box, so exactly one of the two is meant to
    // show after each call.
    conflictNote_->setVisible(locked);
}

} // namespace velmora
