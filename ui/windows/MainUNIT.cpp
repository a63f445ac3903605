/*
 * Builds the main window and joins its controls to the Workspace, which holds the document. Input
 * runs one way: a control's signal calls a handler, and that changes the Workspace directly or
 * through the entry panel. The way back is DocumentChanged, which brings the file fields, the save
 * button and the unsaved mark up to date. Opening a chosen or dropped file, starting a new one and
 * closing the window ask ConfirmUnsaved before the document goes. The button, Strg+S and that
 * question all save through SaveTo, whose result decides whether the caller may go on.
 */
#include "ui/windows/MainUNIT.h"

#include "ui/system/Desktop.h"
#include "ui/system/HandlerGuard.h"
#include "ui/system/PathText.h"
#include "ui/system/WebLinks.h"
#include "ui/widgets/LayoutScale.h"
#include "ui/widgets/ClickLabel.h"
#include "ui/widgets/Controls.h"
#include "ui/widgets/FieldText.h"
#include "ui/widgets/Style.h"
#include "ui/windows/CheckButton.h"
#include "ui/windows/CodePageChoice.h"
#include "ui/windows/DestinationList.h"
#include "ui/windows/DropFilter.h"
#include "ui/windows/EntryActions.h"
#include "ui/windows/EntryPanel.h"
#include "ui/windows/FrozenLook.h"
#include "ui/windows/SearchField.h"
#include "ui/windows/WindowLinks.h"

#include "hof/Errors.h"
#include "hof/GermanTexts.h"
#include "settings/Settings.h"

#include <QAction>
#include <QComboBox>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>

namespace velmora {

namespace {

const QString kOpenTitle = QStringLiteral("Lade die original .hof Datei!");
const QString kSaveTitle = QStringLiteral("Speicher die neue .hof Datei ab!");
const QString kHofFilter = QStringLiteral(".hof Dateien für OMSI (*.hof)");

// The drop filter, the typing signals and the clearing at the start all run over this table, so a
// new text field has to be entered here too. With fewer entries than kEditFieldCount the rest
// would silently be zero values.
constexpr TEditField kFields[kEditFieldCount] = {TEditField::Name,  TEditField::Code,    TEditField::Ibis1,
                                                 TEditField::Ibis2, TEditField::Matrix1, TEditField::Matrix2};

constexpr int kWindowWidth = 1065;
constexpr int kWindowHeight = 813;

// A tile caption: 127 px wide at left 942, of which the window shows the
// first 123; the text is centred in that visible part and kept within it.
TClickLabel* MakeTileCaption(QWidget* window, const QString& name, const QString& text, int y)
{
    constexpr int left = 942;
    constexpr int width = 127;
    constexpr int visible = std::min(width, kWindowWidth - left);
    TClickLabel* label = MakeLabel(window, name, text, ArialFont(13), left, y, width, 16);
    // Fitted to the visible 123 and not to the label's 127, or the end of a long caption would lie
    // beyond the window's edge. The geometry is set after it, so the box has its full width again.
    FitTextWidth(label, visible);
    const QRect place = Px(QRect(left, y, width, 16));
    label->setGeometry(place);
    // The right margin takes up the hidden part, so that centring happens in the visible one:
    // unscaled it is 127 - 123 = 4. Both terms are scaled before the subtraction.
    label->setContentsMargins(0, 0, place.width() - Px(visible), 0);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setCursor(Qt::PointingHandCursor);
    return label;
}

QFont StepHintFont()
{
    return ArialFont(13);
}

} // namespace

TFrmMain::TFrmMain(TWindowLinks& links)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      links_(links)
{
    setObjectName(QStringLiteral("FrmMain"));
    setWindowTitle(QStringLiteral("Velmora"));
    SetUpWindow(this, kWindowWidth, kWindowHeight);
    // The credit line goes back to its own colour on any movement over the
    // bare window.
    setMouseTracking(true);

    // Pictures and labels first, in their paint order; the controls lie above.
    BuildPictures();
    BuildStepLabels();
    BuildPanel();
    BuildSteps();
    // The order follows what the parts are given: the list widget comes from BuildSteps, the entry
    // actions and the code page choice need the entry panel, and the search field needs the
    // destination list.
    entryPanel_ = new TEntryPanel(this, Workspace);
    destinations_ = new TDestinationList(ListBox1, Workspace);
    entryActions_ = new TEntryActions(this, ListBox1, Workspace, *entryPanel_);
    search_ = new TSearchField(this, ListBox1, *destinations_, Workspace);
    check_ = new TCheckButton(this, Workspace);
    // The signal's argument has to reach the guarded call, so the lambda takes it and wraps its
    // body in RunGuarded; the handlers without arguments use Guarded.
    connect(check_, &TCheckButton::entryChosen, this,
            [this](int entry) { RunGuarded([this, entry] { SelectEntry(entry); }); });
    codePageChoice_ = new TCodePageChoice(this, Workspace, *entryPanel_);
    connect(check_, &TCheckButton::sectionChosen, this, [this](int subject, bool destinationField) {
        RunGuarded([this, subject, destinationField] {
            links_.ShowStopsAndTrips(static_cast<TSubject>(subject), destinationField);
        });
    });
    // DocumentChanged uses unsavedMark_, which BuildShortcuts creates, so the document must not
    // change between these two calls. SetTabOrder in turn needs stopsTripsButton_ from
    // BuildShortcuts.
    Workspace.Subscribe(this);
    BuildShortcuts();
    SetTabOrder();
    WireEvents();

    // A destination file dropped from the file manager loads as step 1; one
    // dragged over a field too, in place of landing in it as text.
    dropFilter_ = new TDropFilter(this, [this](const QString& file) { FormDropFile(file); });
    for (QLineEdit* edit : {Edit1, Edit8})
        dropFilter_->Watch(edit);
    for (const TEditField field : kFields)
        dropFilter_->Watch(entryPanel_->FieldEdit(field));

    // Has to stand before the loop below, which reaches only the children that exist by then. A
    // widget made after the loop would pass its mouse movement on to the window and so reset the
    // credit line's colour.
    frozenLook_ = new TFrozenLook(this);

    // Movement over any control is that control's own, never the window's.
    for (QWidget* child : findChildren<QWidget*>())
        child->setAttribute(Qt::WA_NoMousePropagation);

    RunGuarded([this] { FormCreate(); });
}

// The parts leave the workspace (and the entry panel the editor) before
// the workspace goes.
TFrmMain::~TFrmMain()
{
    // Unsubscribed first, so that no change reported while the parts go reaches a half-destroyed
    // window. Children left to Qt are deleted by the QWidget destructor, when this class's own
    // members are already gone; that is why the parts are deleted by hand. Users go before what
    // they were given: search_ before destinations_, entryActions_ before entryPanel_.
    Workspace.Unsubscribe(this);
    delete check_;
    delete search_;
    delete entryActions_;
    delete entryPanel_;
    delete destinations_;
}

void TFrmMain::BuildPictures()
{
    const QString tile = QStringLiteral(":/assets/tile.png");
    const QString logo = QStringLiteral(":/assets/logo.png");
    auto caption = [this](const QString& name, const QString& text, int y) {
        return MakeTileCaption(this, name, text, y);
    };
    auto icon = [&](const QString& name, const QString& resource, int y) {
        TClickLabel* picture = MakePicture(this, name, resource, 978, y, 60, 60, false);
        picture->setCursor(Qt::PointingHandCursor);
        return picture;
    };

    // Siblings created later are painted on top, so moving a line changes what covers what.
    // Image10, for example, spans y 66 to 403; Image9 at 306 and Label3 at 372 lie inside it and
    // would vanish behind it if they were made first.
    MakePicture(this, QStringLiteral("Image4"), QStringLiteral(":/assets/shadow.png"), 0, 97, 885, 27, true);
    MakePicture(this, QStringLiteral("Image10"), tile, 942, 66, 133, 337, true);
    MakePicture(this, QStringLiteral("Image7"), tile, 938, 534, 133, 133, true);
    MakePicture(this, QStringLiteral("Image2"), QStringLiteral(":/assets/arc.png"), 870, 114, 233, 155, false);
    MakePicture(this, QStringLiteral("Image1"), QStringLiteral(":/assets/header_bus.png"), 864, 0, 200, 124, false);
    MakeLabel(this, QStringLiteral("Label1"), QStringLiteral("Velmora"), ArialFont(48, true), 24, 36);
    TClickLabel* image9 = icon(QStringLiteral("Image9"), logo, 306);
    TClickLabel* label3 = caption(QStringLiteral("Label3"), QStringLiteral("Zur Quarnel-Website"), 372);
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
    // Without tracking, Qt reports movement only while a mouse button is held, and the label would
    // not change colour under a mere hover.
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
    // All three labels hang on the step's top: for step 2 at 342 the number sits at 342, the
    // heading at 342 + 18 = 360 and the hint at 342 + 42 = 384. Moving a step takes one number
    // here, but the controls from BuildSteps have positions of their own.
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
    TClickLabel* label26 = MakeTileCaption(this, QStringLiteral("Label26"), QStringLiteral("Info und Copyright"), 768);
    WireLinkTile(image8, label26, &TFrmMain::Button2Click);
}

void TFrmMain::BuildPanel()
{
    // The buttons come back in the order listed, and the indexes below depend on it.
    const std::vector<QPushButton*> panel =
        MakeButtonPanel(this, 150, 318,
                        {{"Button1", QStringLiteral("Einstellungen"), 12, 91},
                         {"Button2", QStringLiteral("Info und Copyright"), 108, 121},
                         {"Button3", QStringLiteral("Hilfe"), 234, 73}});
    Button1 = panel[0];
    Button2 = panel[1];
    Button3 = panel[2];
}

void TFrmMain::BuildSteps()
{
    const QFont fieldFont = ArialFont(11);
    Edit1 = MakeEdit(this, QStringLiteral("Edit1"), 138, 300, 295, 22, true);
    Button4 = MakeButton(this, QStringLiteral("Button4"), QStringLiteral("Durchsuchen..."), 438, 299, 109, 24);
    // Under "Durchsuchen...", right of the code page box.
    newFileButton_ = MakeButton(this, QStringLiteral("NewFileButton"), QStringLiteral("Neue Datei"), 438, 326, 109, 24);
    newFileButton_->setToolTip(QStringLiteral("Eine neue, leere Zieldatei (Strg+N)"));

    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    // The row number is the entry number: ListBox1Click hands the row to Workspace.Select, and
    // SelectEntry checks an entry against the row count. Sorting the rows would make a click
    // choose another entry.
    ListBox1->setSortingEnabled(false);
    ListBox1->setUniformItemSizes(true);
    ListBox1->setGeometry(Px(QRect(150, 408, 253, 217)));

    Edit8 = MakeEdit(this, QStringLiteral("Edit8"), 138, 720, 295, 22, true);
    Button5 = MakeButton(this, QStringLiteral("Button5"), QStringLiteral("Durchsuchen..."), 438, 719, 109, 24);
    // Step 3 opens with the first load.
    Button5->setEnabled(false);

    for (QLineEdit* edit : {Edit1, Edit8}) {
        edit->setFont(fieldFont);
        SetTextColour(edit, kAccentColour);
    }
}

void TFrmMain::SetTabOrder()
{
    ChainTabOrder({
        Button1,
        Button2,
        Button3,
        Edit1,
        Button4,
        codePageChoice_->Box(),
        newFileButton_,
        ListBox1,
        entryPanel_->FieldEdit(TEditField::Name),
        entryPanel_->FieldEdit(TEditField::Matrix1),
        entryPanel_->FieldEdit(TEditField::Matrix2),
        entryPanel_->FlagBox(TFlag::Bold1),
        entryPanel_->FlagBox(TFlag::Bold2),
        entryPanel_->FlagBox(TFlag::Inverted),
        entryPanel_->FieldEdit(TEditField::Code),
        entryPanel_->FieldEdit(TEditField::Ibis1),
        entryPanel_->FieldEdit(TEditField::Ibis2),
        entryPanel_->FlagBox(TFlag::NoBoarding),
        entryPanel_->SymbolButton(0),
        entryPanel_->SymbolButton(1),
        entryPanel_->SymbolButton(2),
        entryPanel_->SymbolButton(3),
        entryPanel_->SymbolButton(4),
        entryPanel_->SymbolButton(5),
        Edit8,
        Button5,
        entryPanel_->FlagBox(TFlag::Tram),
        entryPanel_->FlagBox(TFlag::Airport),
        entryPanel_->FlagBox(TFlag::Coffee),
    });
    const QList<QWidget*> actions = entryActions_->TabOrder();
    // The length of the actions' list is not known here, so they are linked one by one behind the
    // last box of the chain. Actions A and B give Coffee, A, B, stopsTripsButton_; an empty list
    // links Coffee straight to stopsTripsButton_.
    QWidget* last = entryPanel_->FlagBox(TFlag::Coffee);
    for (QWidget* next : actions) {
        QWidget::setTabOrder(last, next);
        last = next;
    }
    QWidget::setTabOrder(last, stopsTripsButton_);
    QWidget::setTabOrder(stopsTripsButton_, search_->Edit());
    QWidget::setTabOrder(search_->Edit(), check_->Button());
}

void TFrmMain::WireLinkTile(TClickLabel* icon, TClickLabel* caption, void (TFrmMain::*handler)())
{
    // Icon and caption behave as one target. The member pointer is captured by value, as the
    // connection outlives this call.
    for (TClickLabel* label : {icon, caption})
        connect(label, &TClickLabel::clicked, this, Guarded([this, handler] { (this->*handler)(); }));
}

void TFrmMain::WireEvents()
{
    connect(Button1, &QPushButton::clicked, this, Guarded([this] { Button1Click(); }));
    connect(Button2, &QPushButton::clicked, this, Guarded([this] { Button2Click(); }));
    connect(Button3, &QPushButton::clicked, this, Guarded([this] { Button3Click(); }));
    connect(Button4, &QPushButton::clicked, this, Guarded([this] { Button4Click(); }));
    connect(newFileButton_, &QPushButton::clicked, this, Guarded([this] { NewFileClick(); }));
    connect(Button5, &QPushButton::clicked, this, Guarded([this] { Button5Click(); }));
    // The trigger is the changed selection and not a click, so moving through the list with the
    // arrow keys chooses an entry too. Single selection mode is what makes the first selected item
    // the only one.
    connect(ListBox1, &QListWidget::itemSelectionChanged, this, Guarded([this] {
                const QList<QListWidgetItem*> selected = ListBox1->selectedItems();
                // Deselecting (Ctrl+click) leaves the entry as it is.
                if (!selected.isEmpty())
                    ListBox1Click(ListBox1->row(selected.constFirst()));
            }));

    // Each control with its own field or flag; the model's changes reach the
    // fields through the entry panel and run nothing here.
    for (const TEditField field : kFields)
        connect(entryPanel_->FieldEdit(field), &QLineEdit::textEdited, this,
                Guarded([this, field] { Edit2Change(field); }));
    connect(entryPanel_, &TEntryPanel::fieldClicked, this, Guarded([this] { EditClick(); }));
    const std::pair<TFlag, void (TFrmMain::*)()> flagHandlers[] = {
        {TFlag::Bold1, &TFrmMain::fett1Click},         {TFlag::Bold2, &TFrmMain::fett2Click},
        {TFlag::Inverted, &TFrmMain::invertiertClick}, {TFlag::Tram, &TFrmMain::strassenbahnClick},
        {TFlag::Airport, &TFrmMain::flughafenClick},   {TFlag::Coffee, &TFrmMain::kaffeeClick},
    };
    // The pointer is copied into a capture of its own name, because C++17 does not let a lambda
    // capture a structured binding directly.
    for (const auto& [flag, handler] : flagHandlers)
        connect(entryPanel_->FlagBox(flag), &QCheckBox::toggled, this,
                Guarded([this, handler = handler] { (this->*handler)(); }));
    connect(entryPanel_->FlagBox(TFlag::NoBoarding), &QCheckBox::toggled, this,
            Guarded([this] { Edit2Change(TFlag::NoBoarding); }));

    // The position is the button's index in the entry panel: 0 to 2 are the handlers ending in
    // _1Click, 3 to 5 those ending in _2Click. The order here and the panel's order must change
    // together.
    void (TFrmMain::*const symbolHandlers[kSymbolButtonCount])() = {&TFrmMain::m_1Click, &TFrmMain::u_1Click,
                                                                    &TFrmMain::s_1Click, &TFrmMain::m_2Click,
                                                                    &TFrmMain::u_2Click, &TFrmMain::s_2Click};
    for (std::size_t i = 0; i < kSymbolButtonCount; ++i) {
        const auto handler = symbolHandlers[i];
        connect(entryPanel_->SymbolButton(i), &QPushButton::clicked, this,
                Guarded([this, handler] { (this->*handler)(); }));
    }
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
        // Only a close from the window system is refused here. One the program asks for is not
        // spontaneous and gets past this test even while the window is disabled, though it still
        // meets the question below.
        event->ignore();
        return;
    }
    // Unsaved changes go only when the user says so.
    bool goOn = false;
    // goOn starts as false, so a question that breaks off without an answer counts as a no and the
    // window stays open.
    RunGuarded([this, &goOn] { goOn = ConfirmUnsaved(); });
    if (!goOn) {
        event->ignore();
        return;
    }
    // Both refusals above return before this point, so MainClosed hears only of a close that
    // really takes place.
    event->accept();
    RunGuarded([this] { links_.MainClosed(); });
}

void TFrmMain::mouseMoveEvent(QMouseEvent* event)
{
    QWidget::mouseMoveEvent(event);
    RunGuarded([this] { FormMouseMove(); });
}

// --- Handlers ---

void TFrmMain::FormCreate()
{
    Edit1->clear();
    for (const TEditField field : kFields)
        Workspace.Editor.SetFieldText(field, std::string());
    Edit8->clear();
}

// Runs each time the program shows the window, not just the first time, since showEvent leaves out
// only the system's own show events. The settings are therefore loaded again after every hide and
// show.
void TFrmMain::FormShow()
{
    Button1->setFocus();
    links_.LoadSettings();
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

void TFrmMain::DisableForSecondary()
{
    // The order matters: Freeze does nothing on a window that is already disabled, and the greyed
    // controls would then be visible. Enabling the window again is enough to undo both, as
    // TFrozenLook watches for that change.
    frozenLook_->Freeze();
    setEnabled(false);
}

void TFrmMain::Button1Click()
{
    links_.OpenSettings();
}

void TFrmMain::Button2Click()
{
    links_.OpenInfo();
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
    // The question about unsaved changes waits until a file has been picked, so cancelling the
    // dialog never raises it. If the user then refuses, the chosen file is dropped and the
    // document stays.
    const QString folder = PathToQString(FolderFromSettings(links_.Settings().OpenFolder));
    const std::optional<QString> chosen = Desktop().OpenFile(kOpenTitle, kHofFilter, folder, openFileName_);
    if (chosen) {
        if (ConfirmUnsaved())
            LoadChosenFile(*chosen);
    } else if (!Workspace.SaveEnabled) {
        // Nothing loaded yet: an empty document opens step 3 all the same.
        Workspace.Load(std::filesystem::path());
    }
    // A cancel after a load keeps the loaded document and its edits.
}

void TFrmMain::keyPressEvent(QKeyEvent* event)
{
    // Strg+N is a key the window takes once no control wanted it, not a
    // shortcut: under Wine a shortcut Strg+N took the "ř" xdotool types for
    // itself, and the letter never reached the field.
    if (event->key() == Qt::Key_N && event->modifiers() == Qt::ControlModifier) {
        // The key press does not go through the button, so its enabled state has to be asked for
        // here.
        if (newFileButton_->isEnabled())
            RunGuarded([this] { NewFileClick(); });
        // Taken even if the button is disabled, so QWidget does not see the key. The modifiers are
        // compared for equality: with Shift held as well, the key goes on to QWidget instead.
        return;
    }
    QWidget::keyPressEvent(event);
}

void TFrmMain::NewFileClick()
{
    if (ConfirmUnsaved())
        Workspace.NewFile();
}

void TFrmMain::FormDropFile(const QString& file)
{
    if (ConfirmUnsaved())
        LoadChosenFile(file);
}

// Treated like a dropped file, with the same question about unsaved changes and the same message
// if the file is refused.
void TFrmMain::OpenGivenFile(const QString& file)
{
    FormDropFile(file);
}

// The name is kept before the load is tried, so the next open dialog starts at a refused file too.
// Only EFileRefused is handled here; other exceptions go on to the caller. Callers have to ask
// ConfirmUnsaved first, as this method does not.
void TFrmMain::LoadChosenFile(const QString& chosen)
{
    // The next open dialog starts with this name, as after a confirmed use.
    openFileName_ = QDir::toNativeSeparators(chosen);
    try {
        Workspace.Load(PathFromQString(openFileName_));
    } catch (const EFileRefused& refused) {
        // A file that cannot be loaded whole changes nothing; the user
        // learns why.
        Desktop().MessageBox(QString::fromUtf8(refused.what()), QStringLiteral("Datei nicht geladen"),
                             TMessageIcon::Warning);
    }
}

// The file fields follow only their own kind of change, while the unsaved mark is set on every
// kind, because an ordinary edit alters the modified state as well.
void TFrmMain::DocumentChanged(const TDocumentChange& change)
{
    using TKind = TDocumentChange::TKind;
    if (change.kind == TKind::Loaded) {
        Edit1->setText(PathToQString(Workspace.LoadedFile));
        Button5->setEnabled(Workspace.SaveEnabled);
    }
    if (change.kind == TKind::Saved) {
        // The field names the file that was written or tried, whatever came
        // of it: the save names it before it writes.
        Edit8->setText(PathToQString(Workspace.SavedFile));
    }
    unsavedMark_->setVisible(change.modified);
}

// True means that the caller may let the document go. Without changes that is so at once;
// otherwise "Save" counts as a yes only if the file was really written. A cancelled save dialog or
// a failed save gives false, and the caller leaves the document as it is.
bool TFrmMain::ConfirmUnsaved()
{
    if (!Workspace.IsModified())
        return true;
    const QString name = PathToQString(Workspace.LoadedFile.filename());
    switch (Desktop().AskUnsaved(QString::fromStdString(texts::UnsavedChanges(name.toStdString())))) {
    case TUnsavedAnswer::Save: return SaveWithDialog();
    case TUnsavedAnswer::Discard: return true;
    case TUnsavedAnswer::Cancel: break;
    }
    return false;
}

void TFrmMain::ListBox1Click(int row)
{
    Workspace.Select(row);
}

// The break has to come before TakeFieldText, or the new keystroke would still join the old undo
// step. The clock restarts with each keystroke and so measures the gap and not the whole run:
// steady typing stays unbroken here however long it lasts. Before the first keystroke the clock is
// not valid and nothing is broken. The fields share one clock.
void TFrmMain::Edit2Change(TEditField field)
{
    // A pause in typing: the keystroke after it is an undo step of its own.
    if (typingClock_.isValid() && typingClock_.elapsed() >= typingPause_)
        Workspace.BreakTyping();
    typingClock_.start();
    entryPanel_->TakeFieldText(field);
}

void TFrmMain::Edit2Change(TFlag noBoarding)
{
    entryPanel_->TakeFlag(noBoarding);
}

// The editor call runs inside Workspace.Edit, as in the symbol handlers further down. Calling
// Workspace.Editor directly would bypass the Workspace.
void TFrmMain::EditClick()
{
    Workspace.Edit([](TEntryEditor& editor) { editor.FieldClick(); });
}

// Like the other flag handlers, this names only the flag and passes no state along, so TakeFlag
// has to find the new state itself.
void TFrmMain::fett1Click()
{
    entryPanel_->TakeFlag(TFlag::Bold1);
}
void TFrmMain::fett2Click()
{
    entryPanel_->TakeFlag(TFlag::Bold2);
}
void TFrmMain::invertiertClick()
{
    entryPanel_->TakeFlag(TFlag::Inverted);
}
void TFrmMain::strassenbahnClick()
{
    entryPanel_->TakeFlag(TFlag::Tram);
}
void TFrmMain::flughafenClick()
{
    entryPanel_->TakeFlag(TFlag::Airport);
}
void TFrmMain::kaffeeClick()
{
    entryPanel_->TakeFlag(TFlag::Coffee);
}

void TFrmMain::m_1Click()
{
    Workspace.Edit([](TEntryEditor& editor) { editor.m_1Click(); });
}
void TFrmMain::u_1Click()
{
    Workspace.Edit([](TEntryEditor& editor) { editor.u_1Click(); });
}
void TFrmMain::s_1Click()
{
    Workspace.Edit([](TEntryEditor& editor) { editor.s_1Click(); });
}
void TFrmMain::m_2Click()
{
    Workspace.Edit([](TEntryEditor& editor) { editor.m_2Click(); });
}
void TFrmMain::u_2Click()
{
    Workspace.Edit([](TEntryEditor& editor) { editor.u_2Click(); });
}
void TFrmMain::s_2Click()
{
    Workspace.Edit([](TEntryEditor& editor) { editor.s_2Click(); });
}

void TFrmMain::BuildShortcuts()
{
    // Step 2, below the list's actions: the other half of the file.
    stopsTripsButton_ = MakeButton(this, QStringLiteral("StopsTripsButton"), QStringLiteral("Haltestellen und Fahrten"),
                                   6, 600, 142, 24);
    stopsTripsButton_->setFont(ArialFont(11));
    stopsTripsButton_->setToolTip(QStringLiteral("Die Haltestellen und Fahrten der Datei (Strg+H)"));
    connect(stopsTripsButton_, &QPushButton::clicked, this, Guarded([this] { StopsTripsClick(); }));
    auto* stopsTrips = new QAction(this);
    stopsTrips->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    stopsTrips->setShortcutContext(Qt::WindowShortcut);
    // A parent alone does not make a shortcut work: the action has to be added to a widget, and
    // with WindowShortcut it then answers while this window is the active one.
    addAction(stopsTrips);
    connect(stopsTrips, &QAction::triggered, this, Guarded([this] { StopsTripsClick(); }));

    // Strg+O is step 1's "Durchsuchen...", Strg+S saves again (Strg+N: keyPressEvent).
    auto* open = new QAction(this);
    open->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    connect(open, &QAction::triggered, this, Guarded([this] {
                if (Button4->isEnabled())
                    Button4Click();
            }));
    auto* save = new QAction(this);
    save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    // The shortcut does not go through the button, so its state is tested here: until the first
    // load opens step 3, Strg+S does nothing. Unlike the button, it calls SaveAgain, which can do
    // without the dialog.
    connect(save, &QAction::triggered, this, Guarded([this] {
                if (Button5->isEnabled())
                    SaveAgain();
            }));
    for (QAction* action : {open, save}) {
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
    }

    unsavedMark_ = MakeLabel(this, QStringLiteral("UnsavedMark"), QStringLiteral("● Nicht gespeicherte Änderungen"),
                             ArialFont(13, true), 400, 675, 320, 16);
    SetTextColour(unsavedMark_, QColor(192, 0, 0));
    unsavedMark_->setToolTip(QStringLiteral("Die Datei hat Änderungen, die noch nicht gespeichert sind (Strg+S)"));
    // Hidden until DocumentChanged reports a modified document.
    unsavedMark_->hide();
}

void TFrmMain::StopsTripsClick()
{
    links_.ShowStopsAndTrips(TSubject::Destination, false);
}

// The reference leads into check_, which the destructor deletes, so it must not be kept longer
// than this window.
const std::vector<TFinding>& TFrmMain::Findings() const
{
    return check_->Findings();
}

void TFrmMain::SelectEntry(int entry)
{
    // The number comes from a finding and not from the list, so it is checked against the rows
    // there are now. With three rows 0 to 2 are selected, while -1 and 3 do nothing.
    if (entry < 0 || entry >= ListBox1->count())
        return;
    Workspace.Select(entry);
}

void TFrmMain::Button5Click()
{
    SaveWithDialog();
}

// Returns true only if a file was written, which ConfirmUnsaved relies on. The dialog starts in
// the folder from the settings with the Workspace's kept name, read anew for each call.
bool TFrmMain::SaveWithDialog()
{
    const QString folder = PathToQString(FolderFromSettings(links_.Settings().SaveFolder));
    const QString initialName = PathToQString(Workspace.KeptSaveName);
    const std::optional<QString> chosen = Desktop().SaveFile(kSaveTitle, kHofFilter, folder, initialName);
    // A cancelled dialog saves nothing.
    if (!chosen)
        return false;
    return SaveTo(PathFromQString(QDir::toNativeSeparators(*chosen)));
}

// Writes to the last saved file without asking for a name; as long as there is none, the dialog
// comes up as it does for the button. The result can be dropped, since SaveTo has already told the
// user about it.
void TFrmMain::SaveAgain()
{
    if (Workspace.LastSavedFile().empty())
        SaveWithDialog();
    else
        SaveTo(Workspace.LastSavedFile());
}

// Shows the outcome either way, so callers need no message of their own and only pass the result
// on.
bool TFrmMain::SaveTo(const std::filesystem::path& chosen)
{
    const bool saved = Workspace.Save(chosen);
    if (saved) {
        Desktop().MessageBox(QStringLiteral("Die Datei wurde erfolgreich abgespeichert."),
                             QStringLiteral("Datei gespeichert"), TMessageIcon::Information);
        return true;
    }
    // The save's own sentence, and beneath it what stopped the save.
    QString text = QStringLiteral("Die Datei konnte nicht gespeichert werden.");
    // Without a reason the message is the one sentence above; with one, the reason follows after a
    // blank line. fromStdString reads it as UTF-8.
    if (!Workspace.SaveFailure.empty())
        text += QStringLiteral("\n\n") + QString::fromStdString(Workspace.SaveFailure);
    Desktop().MessageBox(text, QStringLiteral("Konnte nicht speichern"), TMessageIcon::Warning);
    return false;
}

} // namespace velmora
