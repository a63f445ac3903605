/*
 * Builds the settings window at fixed positions and lets the user change the two default folders.
 * The window holds no settings of its own: a chosen folder goes straight into the shared
 * TSettings, ShowSettings copies that into the fields, and only Button6Click writes it to the
 * file. Loading and determining the program folder hang on two hidden buttons that code clicks,
 * and each ends by refreshing the fields. Leaving the window goes through the window links, which
 * also enable the main window again.
 */
#include "ui/windows/EinstellungenUNIT.h"

#include "ui/widgets/LayoutScale.h"
#include "ui/widgets/ClickLabel.h"
#include "ui/widgets/Controls.h"
#include "ui/system/Desktop.h"
#include "ui/widgets/FieldText.h"
#include "ui/system/HandlerGuard.h"
#include "ui/system/PathText.h"
#include "ui/widgets/Style.h"
#include "ui/windows/WindowLinks.h"

#include "hof/Errors.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>

namespace velmora {

namespace {

// The folder as the field shows it: native separators, no trailing one
// except for a root ("/" or "C:\").
QString FolderText(const QString& chosen)
{
    // cleanPath comes first, as it works with forward slashes and drops doubled and trailing ones;
    // the native separators are put in last. On Windows "C:/Hof//Daten/" becomes "C:/Hof/Daten"
    // and then "C:\Hof\Daten".
    return QDir::toNativeSeparators(QDir::cleanPath(chosen));
}

} // namespace

// Creates the controls, then the tab order, then the connections. The folder fields get no text
// here: they stay empty until ShowSettings runs for the first time, for example through the hidden
// button9_.
TFrmEinstellungen::TFrmEinstellungen(TWindowLinks& links, TSettings& settings)
    : TSecondaryWindow(links, QStringLiteral("FrmEinstellungen"), 571, 713), settings_(settings)
{
    const QFont headingFont = ArialFont(16, true);
    const QFont textFont = ArialFont(13);

    MakeLabel(this, QStringLiteral("Label1"), QStringLiteral("Einstellungen"), ArialFont(48, true), 24, 24, 313, 56);
    MakePicture(this, QStringLiteral("Image3"), QStringLiteral(":/assets/bar.png"), 0, 100, 391, 25, true);
    MakePicture(this, QStringLiteral("Image2"), QStringLiteral(":/assets/arc_white.png"), 384, 90, 233, 155, false);

    SetTextColour(MakeLabel(this, QStringLiteral("Label7"), QStringLiteral("Sprache:"), textFont, 30, 200, 52, 16),
                  kGreyColour);
    SetTextColour(MakeLabel(this, QStringLiteral("Label8"), QStringLiteral("Standartsuchpfad für .hof-Dateien"),
                            headingFont, 24, 240, 258, 19),
                  kAccentColour);
    SetTextColour(MakeLabel(this, QStringLiteral("Label9"),
                            QStringLiteral("Welchen Inhalt soll das \"hof-Datei öffnen\" Fenster standartmäßig "
                                           "anzeigen?"),
                            textFont, 30, 264, 437, 16),
                  kGreyColour);
    SetTextColour(MakeLabel(this, QStringLiteral("Label2"), QStringLiteral("Standartspeicherpfad für .hof-Dateien"),
                            headingFont, 24, 342, 286, 19),
                  kAccentColour);
    SetTextColour(MakeLabel(this, QStringLiteral("Label3"),
                            QStringLiteral("Welchen Inhalt soll das \"hof-Datei speichern\" Fenster standartmäßig "
                                           "anzeigen?"),
                            textFont, 30, 366, 459, 16),
                  kGreyColour);

    // The update section is shown but never enabled.
    QLabel* label4 =
        MakeLabel(this, QStringLiteral("Label4"), QStringLiteral("Updatesuche"), headingFont, 24, 438, 102, 19);
    SetTextColour(label4, kAccentColour);
    QLabel* label5 =
        MakeLabel(this, QStringLiteral("Label5"),
                  QStringLiteral("Wie soll sich das Programm bei einem Update verhalten?"), textFont, 30, 462, 331, 16);
    SetTextColour(label5, kGreyColour);
    QLabel* label6 = MakeLabel(this, QStringLiteral("Label6"), QStringLiteral("Wenn Update vorhanden..."), textFont, 42,
                               522, 153, 16);
    SetTextColour(label6, Qt::black);

    const std::vector<QPushButton*> panel = MakeButtonPanel(
        this, 126, 222,
        {{"Button2", QStringLiteral("Info und Copyright"), 12, 121}, {"Button3", QStringLiteral("Hilfe"), 138, 73}});
    // Taken by position, so the two entries in the call above must keep their order.
    QPushButton* button2 = panel[0];
    QPushButton* button3 = panel[1];

    sprache_ = new QComboBox(this);
    sprache_->setObjectName(QStringLiteral("sprache"));
    sprache_->addItems({QStringLiteral("DE (Deutsch)"), QStringLiteral("EN (English) [coming soon]")});
    // Items 16 px high: a plain item delegate takes the height each item asks for.
    sprache_->setItemDelegate(new QStyledItemDelegate(sprache_));
    for (int item = 0; item < sprache_->count(); ++item)
        sprache_->setItemData(item, QSize(0, Px(16)), Qt::SizeHintRole);
    sprache_->setCurrentIndex(0);
    sprache_->setGeometry(Px(QRect(90, 198, 187, 24)));
    SetTextColour(sprache_, kAccentColour);

    edit1_ = MakeEdit(this, QStringLiteral("Edit1"), 30, 288, 295, 22, true);
    QPushButton* button4 =
        MakeButton(this, QStringLiteral("Button4"), QStringLiteral("Durchsuchen..."), 330, 287, 109, 24);
    edit2_ = MakeEdit(this, QStringLiteral("Edit2"), 30, 390, 295, 22, true);
    QPushButton* button1 =
        MakeButton(this, QStringLiteral("Button1"), QStringLiteral("Durchsuchen..."), 330, 389, 109, 24);
    for (QLineEdit* edit : {edit1_, edit2_}) {
        edit->setFont(ArialFont(11));
        SetTextColour(edit, kAccentColour);
    }

    QCheckBox* checkBox1 = MakeCheckBox(this, QStringLiteral("CheckBox1"),
                                        QStringLiteral("Automatisch beim Start nach Updates suchen"), 42, 486, 295, 25);
    QCheckBox* checkBox2 =
        MakeCheckBox(this, QStringLiteral("CheckBox2"), QStringLiteral("Automatisch herunterladen"), 60, 546, 253, 25);
    QCheckBox* checkBox3 =
        MakeCheckBox(this, QStringLiteral("CheckBox3"), QStringLiteral("Automatisch installieren"), 72, 570, 253, 25);
    QPushButton* button5 =
        MakeButton(this, QStringLiteral("Button5"), QStringLiteral("Jetzt nach Updates suchen"), 42, 606, 181, 31);
    for (QWidget* update :
         std::initializer_list<QWidget*>{label4, label5, label6, checkBox1, checkBox2, checkBox3, button5})
        update->setEnabled(false);

    QPushButton* button7 = MakeButton(this, QStringLiteral("Button7"), QStringLiteral("Abbrechen"), 12, 660, 145, 37);
    QPushButton* button6 =
        MakeButton(this, QStringLiteral("Button6"), QStringLiteral("Einstellungen abspeichern"), 354, 660, 169, 37);

    // Clicked by code only.
    button8_ = MakeButton(this, QStringLiteral("Button8"), QStringLiteral("Verzeichnis(8)"), 396, 6, 103, 25);
    button9_ = MakeButton(this, QStringLiteral("Button9"), QStringLiteral("Laden(9)"), 504, 6, 67, 25);
    button8_->hide();
    button9_->hide();

    // The tab order is set by hand because it differs from the order of creation: saving comes
    // before cancelling, and the language box is last. The disabled update controls are in the
    // chain as well, but Qt passes over them while they are disabled.
    ChainTabOrder({button2, button3, edit1_, button4, edit2_, button1, button6, button7, checkBox1, checkBox2,
                   checkBox3, button5, sprache_});

    connect(button4, &QPushButton::clicked, this, Guarded([this] { Button4Click(); }));
    connect(button1, &QPushButton::clicked, this, Guarded([this] { Button1Click(); }));
    connect(button6, &QPushButton::clicked, this, Guarded([this] { Button6Click(); }));
    connect(button7, &QPushButton::clicked, this, Guarded([this] { Button7Click(); }));
    connect(button2, &QPushButton::clicked, this, Guarded([this] { Button2Click(); }));
    connect(button3, &QPushButton::clicked, this, Guarded([this] { Button3Click(); }));
    connect(button8_, &QPushButton::clicked, this, Guarded([this] { Button8Click(); }));
    connect(button9_, &QPushButton::clicked, this, Guarded([this] { Button9Click(); }));
    // Connected after the box has been filled and set to row 0, so building the window does not
    // run the handler.
    connect(sprache_, &QComboBox::currentIndexChanged, this, Guarded([this] { spracheChange(); }));
}

// Has to run after every change to settings_, as the fields hold copies. The two folders are
// stored as Windows-1252 text and are decoded as such, whatever code page the loaded file is shown
// in; the program folder is a path and goes through the path conversion instead.
void TFrmEinstellungen::ShowSettings()
{
    edit1_->setText(FieldToQString(settings_.OpenFolder, TCodePage::Western1252));
    edit2_->setText(FieldToQString(settings_.SaveFolder, TCodePage::Western1252));
    button8_->setText(PathToQString(settings_.ProgramFolder));
}

// Serves both folder buttons: folder is a reference to the member of settings_ to be changed, so a
// choice counts in memory at once, before anything is saved. The outcome is one of three: a new
// folder is taken over, a cancelled dialog keeps or clears the old one, and a name that cannot be
// stored changes nothing.
void TFrmEinstellungen::ChooseFolder(std::string& folder, const QString& title)
{
    // A start folder that does not exist (or is empty) is dropped.
    QString start = PathToQString(FolderFromSettings(folder));
    // isDir is false for an empty path, a missing one and a plain file alike. An empty start also
    // tells the cancel branch below that the stored folder is of no use.
    if (!QFileInfo(start).isDir())
        start.clear();
    const std::optional<QString> chosen = Desktop().ChooseFolder(title, start);
    if (!chosen) {
        // Cancelled: a stored folder that still exists is kept, while one that has gone, say on a
        // drive no longer connected, is cleared and its field turns blank.
        if (start.isEmpty())
            folder.clear();
        ShowSettings();
        return;
    }
    const QString text = FolderText(*chosen);
    // The conversion is finished before the assignment begins. If it throws, folder still has its
    // old value and the fields still match it, so the handler can return without refreshing them.
    try {
        folder = FolderToSettings(PathFromQString(text));
    } catch (const EEncodingError&) {
        // The settings file holds Windows-1252 only: such a name cannot be kept.
        Desktop().MessageBox(QStringLiteral("Der Ordner \"%1\" enthält Zeichen, die in den Einstellungen nicht "
                                            "gespeichert werden können. Bitte wähle einen anderen Ordner.")
                                 .arg(text),
                             QStringLiteral("Ordner nicht möglich"), TMessageIcon::Warning);
        return;
    }
    ShowSettings();
}

void TFrmEinstellungen::Button4Click()
{
    ChooseFolder(settings_.OpenFolder, QStringLiteral("Standartsuchpfad für .hof-Dateien auswählen"));
}

void TFrmEinstellungen::Button1Click()
{
    ChooseFolder(settings_.SaveFolder, QStringLiteral("Standartspeicherpfad für .hof-Dateien auswählen"));
}

void TFrmEinstellungen::Button6Click()
{
    // A failed write stops here: the window stays open over the disabled main window.
    settings_.Save();
    Links().HideAndEnableMain(this);
}

void TFrmEinstellungen::Button7Click()
{
    Links().HideAndEnableMain(this);
}

void TFrmEinstellungen::Button2Click()
{
    Links().SwitchToInfo();
}

void TFrmEinstellungen::Button3Click()
{
    Links().Help();
}

// Setting row 0 emits currentIndexChanged again and so runs this handler a second time. Picking
// row 1 leads to a call that sets 0, then to a nested call that sets 0 over 0; that is no change,
// no signal follows, and the recursion ends.
void TFrmEinstellungen::spracheChange()
{
    // Only German is offered so far.
    sprache_->setCurrentIndex(0);
}

void TFrmEinstellungen::Button8Click()
{
    settings_.DetermineProgramFolder();
    ShowSettings();
}

// Replaces the values in memory with those of the file, so folders chosen but not yet saved are
// lost when this is clicked.
void TFrmEinstellungen::Button9Click()
{
    settings_.Load();
    ShowSettings();
}

} // namespace velmora
