// Every control of the four windows: name, kind, caption, place and size at
// 96 dpi, enabled and shown state; the text styles; the keyboard order; the
// pictures on a display scaled above 100 % (ctest runs this test once more
// with QT_SCALE_FACTOR=1.5, where the layout must hold as well).

#include "ui/windows/EinstellungenUNIT.h"
#include "ui/windows/InfoUNIT.h"
#include "ui/windows/IntroUNIT.h"
#include "ui/windows/MainUNIT.h"

#include "UiTestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace velmora;
using namespace velmora::uitest;

namespace {

// Asks for the kinds that carry a caption or value one after the other, since QWidget has no
// common text property. A frame, a plain widget, a list or a group box falls through to the empty
// string, which matches the default text of Row(). The title of a group box is therefore not
// compared.
QString TextOf(const QWidget* control)
{
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (const auto* edit = qobject_cast<const QLineEdit*>(control))
        return edit->text();
    if (const auto* combo = qobject_cast<const QComboBox*>(control))
        return combo->currentText();
    return QString();
}

// Tells Controls() how to read the geometry column: the whole rectangle, only its top left corner,
// or x as a right edge.
enum TPlace { Fixed, SizesItself, RightEdge };
// The three values exclude each other: a Disabled control must still be shown, and a Hidden one
// must still be enabled, because Controls() checks both properties for each row.
enum TState { Shown, Disabled, Hidden };

// Adds one row for a control with a set rectangle. Coordinates count from the control's parent, as
// QWidget::geometry() gives them, so y starts over where the parent changes: Edit2 at 126,18 and
// Edit3 at 126,12 would overlap if they shared one.
void Row(const char* window, const char* name, const char* kind, int x, int y, int width, int height,
         const QString& text = QString(), TState state = Shown)
{
    const QString tag = QStringLiteral("%1.%2").arg(QLatin1String(window), QLatin1String(name));
    // The values must follow the columns of Controls_data() in order and type, as Qt Test checks
    // the type of each one. That is why both enums are streamed as int.
    QTest::newRow(qPrintable(tag)) << QString::fromLatin1(window) << QString::fromLatin1(name)
                                   << QString::fromLatin1(kind) << int(Fixed) << QRect(x, y, width, height) << text
                                   << int(state);
}

// A label that sizes itself to its text; with RightEdge, x is its right edge.
void Label(const char* window, const char* name, int x, int y, const QString& text, TPlace place = SizesItself,
           TState state = Shown)
{
    const QString tag = QStringLiteral("%1.%2").arg(QLatin1String(window), QLatin1String(name));
    // Width and height stay 0 because Controls() doesn't read them for these places: it takes the
    // expected size from the label's own size hint, or checks only the right edge and the top.
    QTest::newRow(qPrintable(tag)) << QString::fromLatin1(window) << QString::fromLatin1(name)
                                   << QStringLiteral("QLabel") << int(place) << QRect(x, y, 0, 0) << text << int(state);
}

// Returns object names in the order in which Tab visits them, for comparison with the lists in
// KeyboardOrder_data().
QStringList TabStops(QWidget* window)
{
    // The focus chain from the window itself, keeping the controls that the
    // Tab key can reach (a disabled one is skipped only while disabled).
    QStringList names;
    // The focus chain is a ring, so the walk ends when it comes back to the window, which is not
    // listed itself.
    for (QWidget* widget = window->nextInFocusChain(); widget != window; widget = widget->nextInFocusChain()) {
        // isVisibleTo() asks whether the control would show if the window did, so the window need
        // not be on screen. Hidden controls drop out, such as Button8 and Button9 of the settings,
        // and so do widgets without an object name. Enabled state is not asked, so CheckBox1 stays
        // in the list although it is disabled.
        if ((widget->focusPolicy() & Qt::TabFocus) && widget->isVisibleTo(window) && !widget->objectName().isEmpty())
            names << widget->objectName();
    }
    return names;
}

} // namespace

// Qt Test pairs a slot with the one of the same name ending in _data and runs it once for each row
// added there. The tests reach the windows through the Frm pointers, while windows_ keeps the set
// they belong to.
class LayoutTest : public QObject {
    Q_OBJECT
private slots:
    // Runs before each data row, so no row sees what another has changed. The _data slots run
    // before it, when windows_ is still empty, and so must not touch a window.
    void init() { windows_ = std::make_unique<TAppWindows>(); }
    // Runs after a failed row too, so the old windows are gone before init() builds the next set.
    void cleanup() { windows_.reset(); }
    void WindowSizes();
    void Controls_data();
    void Controls();
    void TextStyles_data();
    void TextStyles();
    void KeyboardOrder_data();
    void KeyboardOrder();
    void PicturesOnScaledDisplay();

private:
    std::unique_ptr<TAppWindows> windows_;
};

// Checks the size without the window frame, that it can't be changed, and the white ground.
void LayoutTest::WindowSizes()
{
    QCOMPARE(FrmIntro->size(), QSize(596, 441));
    QCOMPARE(FrmMain->size(), QSize(1065, 813));
    QCOMPARE(FrmEinstellungen->size(), QSize(571, 713));
    QCOMPARE(FrmInfo->size(), QSize(571, 696));
    // The casts give the braced list a single element type; without one the loop could not deduce
    // it from pointers to different classes.
    for (QWidget* window : {static_cast<QWidget*>(FrmIntro), static_cast<QWidget*>(FrmMain),
                            static_cast<QWidget*>(FrmEinstellungen), static_cast<QWidget*>(FrmInfo)}) {
        // Equal limits leave the user nothing to drag. As a widget's size stays within its limits,
        // they also equal the size checked above.
        QCOMPARE(window->minimumSize(), window->maximumSize());
        QCOMPARE(window->palette().color(QPalette::Window), QColor(Qt::white));
    }
}

void LayoutTest::Controls_data()
{
    // Row() and Label() both fill these columns in this order, and Controls() fetches them by
    // name, so a new column has to be added in all of these places.
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("place");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("state");

    // Pictures may reach past the window: this one runs from -6 to -6 + 607 = 601 in a window 596
    // wide, and the window clips both ends. Image4 ends at -3 + 27 = 24, exactly where Shape1
    // begins.
    Row("intro", "Image1", "QLabel", -6, 44, 607, 367);
    Row("intro", "Shape1", "QWidget", 0, 24, 601, 25);
    Row("intro", "Image4", "QLabel", 0, -3, 601, 27);
    Row("intro", "Label8", "QLabel", 0, 390, 595, 55, QStringLiteral("Velmora"));
    // The version macro is joined to the literal by the compiler, so it must be a string literal
    // itself. The right edge 596 equals the window's width, and a longer version grows to the
    // left.
    Label("intro", "Label9", 596, 385, QStringLiteral("V. " VELMORA_VERSION), RightEdge);

    Label("main", "Label1", 24, 36, QStringLiteral("Velmora"));
    Label("main", "Label2", 570, 84, QStringLiteral("Version " VELMORA_VERSION));
    Row("main", "Image4", "QLabel", 0, 97, 885, 27);
    Row("main", "Image3", "QLabel", 0, 124, 871, 25);
    Row("main", "Image1", "QLabel", 864, 0, 200, 124);
    Row("main", "Image2", "QLabel", 870, 114, 233, 155);
    Row("main", "Panel1", "QFrame", -6, 150, 318, 49);
    Row("main", "Button1", "QPushButton", 12, 6, 91, 31, QStringLiteral("Einstellungen"));
    Row("main", "Button2", "QPushButton", 108, 6, 121, 31, QStringLiteral("Info und Copyright"));
    Row("main", "Button3", "QPushButton", 234, 6, 73, 31, QStringLiteral("Hilfe"));
    Row("main", "Label7", "QLabel", 54, 234, 64, 90, QStringLiteral("1."));
    Label("main", "Label8", 132, 252, QStringLiteral("Lade die original .hof-Datei!"));
    Label("main", "Label9", 138, 276,
          QStringLiteral("Wo liegt die original .hof Datei, die du nun bearbeiten willst?"));
    Row("main", "Edit1", "QLineEdit", 138, 300, 295, 22);
    Row("main", "Button4", "QPushButton", 438, 299, 109, 24, QStringLiteral("Durchsuchen..."));
    Row("main", "NewFileButton", "QPushButton", 438, 326, 109, 24, QStringLiteral("Neue Datei"));
    // The code page of the file, under its path.
    Label("main", "LabelCodePage", 138, 330, QStringLiteral("Zeichensatz:"));
    // For a combo box the text is the current choice, so this row also fixes which code page a
    // freshly built window offers.
    Row("main", "CodePageBox", "QComboBox", 216, 327, 190, 21, QStringLiteral("Westeuropäisch (1252)"));
    Row("main", "Label10", "QLabel", 54, 342, 64, 90, QStringLiteral("2."));
    Label("main", "Label11", 132, 360, QStringLiteral("Wähle die Ziele aus!"));
    Label("main", "Label12", 138, 384, QStringLiteral("Welche Ziele willst du anpassen?"));
    Row("main", "ListBox1", "QListWidget", 150, 408, 253, 217);
    // The states are those of a window into which no file has been loaded yet, so these buttons
    // are expected disabled here, while StopsTripsButton further down is enabled from the start.
    Row("main", "NewEntryButton", "QPushButton", 14, 440, 126, 24, QStringLiteral("Neues Ziel"), Disabled);
    Row("main", "DuplicateButton", "QPushButton", 14, 468, 126, 24, QStringLiteral("Duplizieren"), Disabled);
    Row("main", "DeleteButton", "QPushButton", 14, 496, 126, 24, QStringLiteral("Löschen"), Disabled);
    Row("main", "UndoButton", "QPushButton", 14, 540, 126, 24, QStringLiteral("Rückgängig"), Disabled);
    Row("main", "RedoButton", "QPushButton", 14, 568, 126, 24, QStringLiteral("Wiederholen"), Disabled);
    Row("main", "StopsTripsButton", "QPushButton", 6, 600, 142, 24, QStringLiteral("Haltestellen und Fahrten"));
    Row("main", "SearchEdit", "QLineEdit", 150, 630, 253, 22);
    Row("main", "CheckButton", "QPushButton", 555, 719, 166, 24, QStringLiteral("Datei prüfen"), Disabled);
    Row("main", "GroupBox1", "QGroupBox", 420, 360, 511, 295);
    Row("main", "GroupBox4", "QGroupBox", 726, 590, 217, 151);
    Row("main", "GroupBox2", "QGroupBox", 0, 42, 475, 97);
    // Right-aligned captions end at 118, which leaves 8 pixels before the field at 126. A caption
    // 90 wide must therefore stand at x = 28, and another font moves its left edge only.
    Label("main", "Label13", 118, 18, QStringLiteral("Name des Ziels:"), RightEdge);
    Row("main", "Edit2", "QLineEdit", 126, 18, 211, 22);
    Row("main", "nichtEinsteigen", "QCheckBox", 342, 22, 121, 13, QStringLiteral("Nicht einsteigen"));
    Label("main", "Label15", 118, 12, QStringLiteral("Zielcode (IBIS):"), RightEdge);
    Row("main", "Edit3", "QLineEdit", 126, 12, 211, 22);
    Label("main", "Label21", 118, 42, QStringLiteral("Zielanzeige (IBIS1):"), RightEdge);
    Row("main", "Edit4", "QLineEdit", 126, 42, 211, 22);
    Label("main", "Label22", 118, 69, QStringLiteral("Zielanzeige (IBIS2):"), RightEdge);
    Row("main", "Edit5", "QLineEdit", 126, 69, 211, 22);
    Label("main", "Label14", 118, 150, QStringLiteral("Zeile 1 der Matrix:"), RightEdge);
    Row("main", "Edit6", "QLineEdit", 126, 150, 211, 22);
    Row("main", "fett1", "QCheckBox", 342, 154, 55, 13, QStringLiteral("Fett"));
    Row("main", "m_1", "QPushButton", 396, 150, 31, 19, QStringLiteral("+ µ"));
    Row("main", "u_1", "QPushButton", 432, 150, 31, 19, QStringLiteral("+ ]"));
    Row("main", "s_1", "QPushButton", 468, 150, 31, 19, QStringLiteral("+ ["));
    Label("main", "Label16", 118, 180, QStringLiteral("Zeile 2 der Matrix:"), RightEdge);
    Row("main", "Edit7", "QLineEdit", 126, 180, 211, 22);
    Row("main", "fett2", "QCheckBox", 342, 184, 55, 13, QStringLiteral("Fett"));
    Row("main", "m_2", "QPushButton", 396, 180, 31, 19, QStringLiteral("+ µ"));
    Row("main", "u_2", "QPushButton", 432, 180, 31, 19, QStringLiteral("+ ]"));
    Row("main", "s_2", "QPushButton", 468, 180, 31, 19, QStringLiteral("+ ["));
    Row("main", "invertiert", "QCheckBox", 342, 210, 121, 13, QStringLiteral("Invertierte Schrift"));
    Label("main", "Label17", 42, 225, QStringLiteral("Achtung:"));
    Label("main", "Label18", 102, 225, QStringLiteral("Der Platz auf der Matrix ist"));
    Label("main", "Label19", 73, 243, QStringLiteral("zwar bei jeder Zeichensetzung anders,"));
    Label("main", "Label20", 73, 261, QStringLiteral("jedoch trotzdem begrenzt!"));
    Row("main", "strassenbahn", "QCheckBox", 6, 12, 145, 13, QStringLiteral("Straßenbahn Symbol"));
    Row("main", "flughafen", "QCheckBox", 6, 30, 145, 13, QStringLiteral("Flughafen Symbol"));
    Row("main", "kaffee", "QCheckBox", 6, 48, 145, 13, QStringLiteral("Kaffeetasse Symbol"));
    // Captions are compared character for character, so any change to a wording in the window has
    // to be made here as well.
    Label("main", "Label27", 7, 70, QStringLiteral("Messe Symbol: \"µ\" an belibiger Stelle"));
    Label("main", "Label29", 6, 94, QStringLiteral("U-Bahn Symbol: \"]\" an belibiger Stelle"));
    Label("main", "Label28", 7, 118, QStringLiteral("S-Bahn Symbol: \"[\" an belibiger Stelle"));
    Row("main", "Label23", "QLabel", 54, 654, 64, 90, QStringLiteral("3."));
    Label("main", "Label24", 132, 672, QStringLiteral("Speicher die neue .hof Datei ab!"));
    Label("main", "Label25", 138, 696,
          QStringLiteral("Gehe in das Verzeichnis des K318 (Quarnel) und speicher die .hof ab!"));
    Row("main", "Edit8", "QLineEdit", 138, 720, 295, 22);
    Row("main", "Button5", "QPushButton", 438, 719, 109, 24, QStringLiteral("Durchsuchen..."), Disabled);
    // A tile is made of three overlapping labels: the background, the icon on it and the caption
    // below the icon. In the first three tiles LinksTest expects icon and caption to open a page
    // and the background to do nothing, so their places matter for clicks too.
    Row("main", "Image10", "QLabel", 942, 66, 133, 337);
    Row("main", "Image9", "QLabel", 978, 306, 60, 60);
    Row("main", "Label3", "QLabel", 942, 372, 127, 16, QStringLiteral("Zur Quarnel-Website"));
    Row("main", "Image14", "QLabel", 940, 402, 133, 133);
    Row("main", "Image13", "QLabel", 978, 438, 60, 60);
    Row("main", "Label5", "QLabel", 942, 504, 127, 16, QStringLiteral("Zum Quarnel-Forum"));
    Row("main", "Image7", "QLabel", 938, 534, 133, 133);
    Row("main", "Image6", "QLabel", 978, 570, 60, 60);
    Row("main", "Label4", "QLabel", 942, 636, 127, 16, QStringLiteral("Zum OMSI-Forum"));
    Row("main", "Image5", "QLabel", 938, 666, 133, 151);
    Row("main", "Image8", "QLabel", 978, 702, 60, 60);
    Row("main", "Label26", "QLabel", 942, 768, 127, 16, QStringLiteral("Info und Copyright"));
    Label("main", "Label6", 6, 792, QStringLiteral("Entwickelt von Jonas Kerber"));

    // Unlike most labels of the main window, those of this window and the info window have a set
    // size, which Controls() lets grow only when the text needs more room.
    Row("settings", "Label1", "QLabel", 24, 24, 313, 56, QStringLiteral("Einstellungen"));
    Row("settings", "Image3", "QLabel", 0, 100, 391, 25);
    Row("settings", "Image2", "QLabel", 384, 90, 233, 155);
    Row("settings", "Panel1", "QFrame", -6, 126, 222, 49);
    Row("settings", "Button2", "QPushButton", 12, 6, 121, 31, QStringLiteral("Info und Copyright"));
    Row("settings", "Button3", "QPushButton", 138, 6, 73, 31, QStringLiteral("Hilfe"));
    Row("settings", "Label7", "QLabel", 30, 200, 52, 16, QStringLiteral("Sprache:"));
    Row("settings", "sprache", "QComboBox", 90, 198, 187, 24, QStringLiteral("DE (Deutsch)"));
    Row("settings", "Label8", "QLabel", 24, 240, 258, 19, QStringLiteral("Standartsuchpfad für .hof-Dateien"));
    Row("settings", "Label9", "QLabel", 30, 264, 437, 16,
        QStringLiteral("Welchen Inhalt soll das \"hof-Datei öffnen\" Fenster standartmäßig anzeigen?"));
    Row("settings", "Edit1", "QLineEdit", 30, 288, 295, 22);
    Row("settings", "Button4", "QPushButton", 330, 287, 109, 24, QStringLiteral("Durchsuchen..."));
    Row("settings", "Label2", "QLabel", 24, 342, 286, 19, QStringLiteral("Standartspeicherpfad für .hof-Dateien"));
    Row("settings", "Label3", "QLabel", 30, 366, 459, 16,
        QStringLiteral("Welchen Inhalt soll das \"hof-Datei speichern\" Fenster standartmäßig anzeigen?"));
    Row("settings", "Edit2", "QLineEdit", 30, 390, 295, 22);
    Row("settings", "Button1", "QPushButton", 330, 389, 109, 24, QStringLiteral("Durchsuchen..."));
    // The whole update section, from here to Button5, is expected greyed but still visible.
    Row("settings", "Label4", "QLabel", 24, 438, 102, 19, QStringLiteral("Updatesuche"), Disabled);
    Row("settings", "Label5", "QLabel", 30, 462, 331, 16,
        QStringLiteral("Wie soll sich das Programm bei einem Update verhalten?"), Disabled);
    Row("settings", "CheckBox1", "QCheckBox", 42, 486, 295, 25,
        QStringLiteral("Automatisch beim Start nach Updates suchen"), Disabled);
    Row("settings", "Label6", "QLabel", 42, 522, 153, 16, QStringLiteral("Wenn Update vorhanden..."), Disabled);
    Row("settings", "CheckBox2", "QCheckBox", 60, 546, 253, 25, QStringLiteral("Automatisch herunterladen"), Disabled);
    Row("settings", "CheckBox3", "QCheckBox", 72, 570, 253, 25, QStringLiteral("Automatisch installieren"), Disabled);
    Row("settings", "Button5", "QPushButton", 42, 606, 181, 31, QStringLiteral("Jetzt nach Updates suchen"), Disabled);
    Row("settings", "Button7", "QPushButton", 12, 660, 145, 37, QStringLiteral("Abbrechen"));
    Row("settings", "Button6", "QPushButton", 354, 660, 169, 37, QStringLiteral("Einstellungen abspeichern"));
    // Hidden but enabled. These two are also absent from the settings row of KeyboardOrder_data(),
    // as Tab can't reach them.
    Row("settings", "Button8", "QPushButton", 396, 6, 103, 25, QStringLiteral("Verzeichnis(8)"), Hidden);
    Row("settings", "Button9", "QPushButton", 504, 6, 67, 25, QStringLiteral("Laden(9)"), Hidden);

    Row("info", "Label1", "QLabel", 24, 24, 426, 56, QStringLiteral("Info und Copyright"));
    Row("info", "Image3", "QLabel", 0, 100, 391, 25);
    Row("info", "Image2", "QLabel", 384, 90, 233, 155);
    Row("info", "Panel1", "QFrame", -6, 126, 222, 49);
    Row("info", "Button2", "QPushButton", 12, 6, 121, 31, QStringLiteral("Einstellungen"));
    Row("info", "Button3", "QPushButton", 138, 6, 73, 31, QStringLiteral("Hilfe"));
    Row("info", "Label8", "QLabel", 24, 216, 194, 19, QStringLiteral("Velmora"));
    Row("info", "Label3", "QLabel", 36, 276, 177, 16, QStringLiteral("von Jonas Kerber geschrieben."));
    Row("info", "Label9", "QLabel", 36, 420, 404, 16,
        QStringLiteral("Hilfe zu dem Programm kann über den \"Hilfe\"-Button in jedem Fenster"));
    Row("info", "Label10", "QLabel", 36, 444, 108, 16, QStringLiteral("aufgerufen werden."));
    Row("info", "Label11", "QLabel", 36, 486, 432, 16,
        QStringLiteral("Support wird über den entsprechend zugehöhrigen Thread im OMSI-Forum,"));
    // One sentence in three labels, because only the middle one is a link. The gaps are 4 pixels:
    // 36 + 178 = 214 before 218, and 218 + 126 = 344 before 348. A label widened by another font
    // would use up its gap.
    Row("info", "Label12", "QLabel", 36, 510, 178, 16, QStringLiteral("sowie über meine Kontaktseite"));
    Row("info", "Label13", "QLabel", 218, 510, 126, 16, QStringLiteral("auf meiner Homepage"));
    Row("info", "Label14", "QLabel", 348, 510, 53, 16, QStringLiteral("geleistet."));
    Row("info", "Label15", "QLabel", 24, 546, 137, 16, QStringLiteral("Versionsinfomationen"));
    Row("info", "Label16", "QLabel", 36, 576, 80, 16, QStringLiteral("Version: " VELMORA_VERSION));
    Row("info", "Button5", "QPushButton", 54, 606, 181, 31, QStringLiteral("Jetzt nach Updates suchen"), Disabled);
    Row("info", "Button6", "QPushButton", 390, 648, 169, 37, QStringLiteral("Schließen"));
}

void LayoutTest::Controls()
{
    QFETCH(QString, window);
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(int, place);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(int, state);

    QWidget* control = Control(WindowNamed(window), qPrintable(name));
    // inherits() also accepts subclasses, so "QWidget" for Shape1 fits any widget. On failure the
    // message gives the class actually found.
    QVERIFY2(control->inherits(qPrintable(kind)), control->metaObject()->className());
    QCOMPARE(TextOf(control), text);
    switch (place) {
    case Fixed:
        if (qobject_cast<QLabel*>(control) && control->size() != geometry.size()) {
            // A text wider with the fonts at hand than with Windows' Arial
            // widens its label rather than being cut off.
            QCOMPARE(control->pos(), geometry.topLeft());
            // Takes the larger value in each direction: a place of 126 x 16 with a size hint of
            // 140 x 15 must give 140 x 16. A label smaller than its place still fails.
            QCOMPARE(control->size(), geometry.size().expandedTo(control->sizeHint()));
        } else {
            QCOMPARE(control->geometry(), geometry);
        }
        break;
    case SizesItself:
        QCOMPARE(control->pos(), geometry.topLeft());
        // Whatever font is present, the label must be exactly as large as its text asks, neither
        // cut off nor padded.
        QCOMPARE(control->size(), control->sizeHint());
        break;
    case RightEdge:
        // x() + width() is the first column after the label; QRect::right() would be one less. A
        // label at 28 with width 90 gives 118.
        QCOMPARE(control->x() + control->width(), geometry.x());
        QCOMPARE(control->y(), geometry.y());
        break;
    }
    QCOMPARE(control->isEnabled(), state != Disabled);
    // isHidden() is true only for a control that was itself hidden. isVisible() would also be
    // false for the children of a window that is not on screen, such as the settings before they
    // are opened.
    QCOMPARE(control->isHidden(), state == Hidden);
}

// A selection of controls that covers the styles in use, not a row for every control.
void LayoutTest::TextStyles_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QColor>("colour"); // invalid: the window text colour

    const QColor accent(24, 151, 188);
    const QColor grey(128, 128, 128);
    const QString arial = QStringLiteral("Arial");
    auto row = [&](const char* window, const char* name, const QString& family, int pixels, bool bold,
                   const QColor& colour) {
        QTest::newRow(qPrintable(QStringLiteral("%1.%2").arg(QLatin1String(window), QLatin1String(name))))
            << QString::fromLatin1(window) << QString::fromLatin1(name) << family << pixels << bold << colour;
    };
    row("intro", "Label8", arial, 48, true, accent);
    row("intro", "Label9", arial, 21, true, grey);
    row("main", "Label1", arial, 48, true, QColor());
    row("main", "Label2", arial, 16, true, QColor());
    row("main", "Label7", QStringLiteral("Arial Black"), 64, true, accent);
    row("main", "Label11", arial, 16, true, accent);
    row("main", "Label25", arial, 13, false, grey);
    row("main", "Label13", arial, 13, false, accent);
    row("main", "Edit1", arial, 11, false, accent);
    row("main", "Edit6", arial, 11, false, accent);
    row("main", "fett2", arial, 13, true, grey);
    row("main", "kaffee", arial, 13, false, grey);
    row("main", "Label17", arial, 13, true, grey);
    row("main", "Label19", arial, 13, false, grey);
    // Black set as a fixed colour, unlike QColor(), which stands for whatever text colour the
    // application palette has. The two differ when the desktop uses a dark palette.
    row("main", "Label28", arial, 12, false, QColor(Qt::black));
    row("main", "NewFileButton", arial, 13, false, QColor());
    row("main", "Button4", arial, 13, false, QColor());
    row("main", "nichtEinsteigen", arial, 13, false, QColor());
    row("main", "Label26", arial, 13, false, QColor());
    row("main", "Label6", arial, 13, false, QColor());
    row("settings", "Label1", arial, 48, true, QColor());
    row("settings", "Label8", arial, 16, true, accent);
    row("settings", "Label3", arial, 13, false, grey);
    row("settings", "Edit2", arial, 11, false, accent);
    row("settings", "Label6", arial, 13, false, QColor(Qt::black));
    row("settings", "Button6", arial, 13, false, QColor());
    row("info", "Label8", arial, 16, true, accent);
    row("info", "Label15", arial, 13, true, grey);
    row("info", "Label11", arial, 13, false, QColor());
}

void LayoutTest::TextStyles()
{
    QFETCH(QString, window);
    QFETCH(QString, name);
    QFETCH(QString, family);
    QFETCH(int, pixels);
    QFETCH(bool, bold);
    QFETCH(QColor, colour);

    QWidget* control = Control(WindowNamed(window), qPrintable(name));
    // family() gives the name that was asked for, not the font the system put in its place, so
    // this holds on a machine without Arial.
    QCOMPARE(control->font().family(), family);
    // pixelSize() is -1 for a font set in points, so this also makes sure that the size was given
    // in pixels and does not depend on the dpi of the screen.
    QCOMPARE(control->font().pixelSize(), pixels);
    QCOMPARE(control->font().bold(), bold);
    // A line edit draws its text in the Text role, so its colour has to be looked up there; the
    // other controls are compared in WindowText.
    const QPalette::ColorRole role = qobject_cast<QLineEdit*>(control) ? QPalette::Text : QPalette::WindowText;
    // The colour while enabled; a disabled control is drawn greyed.
    QCOMPARE(control->palette().color(QPalette::Active, role),
             colour.isValid() ? colour : QApplication::palette().color(QPalette::Active, QPalette::WindowText));
}

void LayoutTest::KeyboardOrder_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("order");
    // The order is not simply top to bottom: both matrix lines, Edit6 and Edit7, come before the
    // code field Edit3. Controls that start disabled are listed too, since TabStops() keeps them.
    QTest::newRow("main") << QStringLiteral("main")
                          << QStringList{"Button1", "Button2", "Button3", "Edit1", "Button4", "CodePageBox",
                                         "NewFileButton", "ListBox1", "Edit2", "Edit6", "Edit7", "fett1", "fett2",
                                         "invertiert", "Edit3", "Edit4", "Edit5", "nichtEinsteigen", "m_1", "u_1",
                                         "s_1", "m_2", "u_2", "s_2", "Edit8", "Button5", "strassenbahn", "flughafen",
                                         "kaffee",
                                         // The controls beside the list, after those of the original form.
                                         "NewEntryButton", "DuplicateButton", "DeleteButton", "UndoButton",
                                         "RedoButton", "StopsTripsButton", "SearchEdit", "CheckButton"};
    // The language box comes last although it stands near the top of the window, and Button6 comes
    // before Button7 to its left.
    QTest::newRow("settings") << QStringLiteral("settings")
                              << QStringList{"Button2",   "Button3", "Edit1",   "Button4",   "Edit2",
                                             "Button1",   "Button6", "Button7", "CheckBox1", "CheckBox2",
                                             "CheckBox3", "Button5", "sprache"};
    QTest::newRow("info") << QStringLiteral("info") << QStringList{"Button2", "Button3", "Button5", "Button6"};
}

void LayoutTest::KeyboardOrder()
{
    QFETCH(QString, window);
    QFETCH(QStringList, order);
    // The lists must match in length as well, so a new named control that takes Tab fails here
    // until it is given its place in the order.
    QCOMPARE(TabStops(WindowNamed(window)), order);
}

// The main() defined here needs only the class declaration, so a test body can still follow it.
// The moc file at the very end supplies the code for the slots.
QTEST_MAIN(LayoutTest)
void LayoutTest::PicturesOnScaledDisplay()
{
    // Above 100 % every picture comes at twice the size, so it stays sharp.
    const qreal expected = qApp->devicePixelRatio() > 1.0 ? 2.0 : 1.0;
    // With a scale factor of 1.5 the expected ratio is 2.0, not 1.5: a picture of 60 x 60 then
    // holds 120 x 120 pixels and is drawn down to 90 x 90. The count shows that the loop found
    // pictures at all.
    int pictures = 0;
    for (QWidget* window : {static_cast<QWidget*>(FrmIntro), static_cast<QWidget*>(FrmMain),
                            static_cast<QWidget*>(FrmEinstellungen), static_cast<QWidget*>(FrmInfo)}) {
        // The search goes through all levels, so labels inside panels and group boxes are
        // included.
        for (const QLabel* label : window->findChildren<QLabel*>()) {
            const QPixmap pixmap = label->pixmap();
            // A label that shows only text has a null pixmap and no ratio to check.
            if (pixmap.isNull())
                continue;
            ++pictures;
            QVERIFY2(qFuzzyCompare(pixmap.devicePixelRatio(), expected), qPrintable(label->objectName()));
        }
    }
    // Without this the test would pass if no label had a picture, for instance when none of them
    // could be loaded.
    QVERIFY(pictures > 0);
}

#include "LayoutTest.moc"
