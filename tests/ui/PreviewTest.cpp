// The preview of the front display beside step 1: dark until an entry is
// shown, then the dots the model lays out for the matrix fields and flags,
// after every keystroke, tick and symbol button; a line too long is marked;
// the widget paints exactly the dots it is given; and it sits in the free
// room of the window without taking the focus.

#include "ui/windows/MainUNIT.h"
#include "ui/widgets/MatrixPreview.h"

#include "matrix/MatrixLayout.h"

#include "UiTestSupport.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <functional>

using namespace velmora;
using namespace velmora::uitest;

namespace {

// Entry 0 carries bold line 1, inverted and tram; entry 1 no markers and
// the trade-fair symbol; entry 2 is cut off at the end of the file, so
// selecting it fails.
const QByteArray kSample = CrLfLines({
    "[addterminus]", "001", "Hauptbahnhof", "Hbf",   "*BHbf*I",   "Zoo*T",    "x", "x", "IBIS2",
    "[addterminus]", "002", "Messe",        "Messe", "Messe\xB5", "S+U Alex", "y", "y", "IBIS2",
    "[addterminus]", "003", "Kurz",         "i1",    "m1",
});

TMatrixPreview* Preview()
{
    return Control<TMatrixPreview>(FrmMain, "MatrixPreview");
}

// The dots as text, so a failing comparison shows both pictures.
QString Shown()
{
    return QString::fromStdString(ToText(Preview()->Display().dots));
}

QString Expected(std::string_view text1, std::string_view text2, const TMatrixFlags& flags)
{
    return QString::fromStdString(ToText(LayoutDisplay(text1, text2, flags).dots));
}

QString Dark()
{
    return QString::fromStdString(ToText(DarkDisplay().dots));
}

TMatrixFlags Flags(bool bold1, bool bold2, bool inverted, TSymbol symbol)
{
    TMatrixFlags flags;
    flags.boldLine1 = bold1;
    flags.boldLine2 = bold2;
    flags.inverted = inverted;
    flags.symbol = symbol;
    return flags;
}

void ReplaceText(const char* field, const QString& text)
{
    auto* edit = Control<QLineEdit>(FrmMain, field);
    edit->selectAll();
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    else
        TypeText(edit, text);
}

// The pixel a point of the widget falls in.
QPoint PixelAt(QPointF point)
{
    return QPoint(static_cast<int>(std::floor(point.x())), static_cast<int>(std::floor(point.y())));
}

bool IsWarningRed(QRgb pixel)
{
    return qRed(pixel) > 180 && qGreen(pixel) < 100 && qBlue(pixel) < 100;
}

int WarningRedPixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += IsWarningRed(image.pixel(x, y)) ? 1 : 0;
    return count;
}

class PreviewFixture : public TSampleFixture {
public:
    PreviewFixture() : TSampleFixture(kSample) {}
};

} // namespace

class PreviewTest : public QObject {
    Q_OBJECT
private slots:
    void DarkWhileNoEntryIsShown();
    void FollowsEveryEdit();
    void MarksALineTooLong();
    void PaintsTheDotsItIsGiven();
    void StandsInTheFreeRoomBesideStepOne();
};

void PreviewTest::DarkWhileNoEntryIsShown()
{
    PreviewFixture fixture;
    QCOMPARE(Shown(), Dark());
    fixture.LoadSample();
    QCOMPARE(Shown(), Dark());

    SelectRow(0);
    const QString entry0 = Expected("Hbf", "Zoo", Flags(true, false, true, TSymbol::Tram));
    QCOMPARE(Shown(), entry0);

    // A load takes the former file's entry out of the fields: the display
    // goes dark until a destination of the new file is selected.
    fixture.LoadSample();
    QCOMPARE(Shown(), Dark());
    SelectRow(0);
    QCOMPARE(Shown(), entry0);

    // A selection that fails halfway shows no entry, nor do the edits after it.
    SelectRow(2);
    QCOMPARE(fixture.windows.desktop.messages.size(), std::size_t(1));
    QCOMPARE(Shown(), Dark());
    TypeText(Control(FrmMain, "Edit6"), QStringLiteral("x"));
    Click(FrmMain, "fett2");
    QCOMPARE(Shown(), Dark());

    SelectRow(1);
    QCOMPARE(Shown(), Expected("Messe\xB5", "S+U Alex", TMatrixFlags{}));
}

void PreviewTest::FollowsEveryEdit()
{
    PreviewFixture fixture;
    fixture.LoadSample();
    SelectRow(1);

    struct TStep {
        const char* what;
        std::function<void()> edit;
        std::string text1;
        std::string text2;
        TMatrixFlags flags;
    };
    const TStep steps[] = {
        {"keystroke in line 2", [] { TypeText(Control(FrmMain, "Edit7"), QStringLiteral("x")); }, "Messe\xB5",
         "S+U Alexx", Flags(false, false, false, TSymbol::None)},
        {"keystroke in line 1", [] { TypeText(Control(FrmMain, "Edit6"), QStringLiteral("ü")); }, "Messe\xB5\xFC",
         "S+U Alexx", Flags(false, false, false, TSymbol::None)},
        {"Fett of line 2", [] { Click(FrmMain, "fett2"); }, "Messe\xB5\xFC", "S+U Alexx",
         Flags(false, true, false, TSymbol::None)},
        {"+ ] of line 1", [] { Click(FrmMain, "u_1"); }, "Messe\xB5\xFC]", "S+U Alexx",
         Flags(false, true, false, TSymbol::None)},
        {"+ [ of line 2", [] { Click(FrmMain, "s_2"); }, "Messe\xB5\xFC]", "S+U Alexx[",
         Flags(false, true, false, TSymbol::None)},
        {"coffee cup", [] { Click(FrmMain, "kaffee"); }, "Messe\xB5\xFC]", "S+U Alexx[",
         Flags(false, true, false, TSymbol::Coffee)},
        {"airport in place of the cup", [] { Click(FrmMain, "flughafen"); }, "Messe\xB5\xFC]", "S+U Alexx[",
         Flags(false, true, false, TSymbol::Airport)},
        {"inverted", [] { Click(FrmMain, "invertiert"); }, "Messe\xB5\xFC]", "S+U Alexx[",
         Flags(false, true, true, TSymbol::Airport)},
        {"line 2 emptied: one tall line", [] { ReplaceText("Edit7", QString()); }, "Messe\xB5\xFC]", "",
         Flags(false, true, true, TSymbol::Airport)},
        {"Fett of line 1", [] { Click(FrmMain, "fett1"); }, "Messe\xB5\xFC]", "",
         Flags(true, true, true, TSymbol::Airport)},
    };
    for (const TStep& step : steps) {
        step.edit();
        QVERIFY2(Shown() == Expected(step.text1, step.text2, step.flags), step.what);
    }
    // The name and the no-boarding flag are not on the display.
    const QString before = Shown();
    TypeText(Control(FrmMain, "Edit2"), QStringLiteral("Nord"));
    Click(FrmMain, "nichtEinsteigen");
    QCOMPARE(Shown(), before);
}

void PreviewTest::MarksALineTooLong()
{
    PreviewFixture fixture;
    fixture.LoadSample();
    SelectRow(1);
    auto* note = Control<QLabel>(Preview(), "PreviewNote");
    QVERIFY(!note->isVisibleTo(Preview()));
    QCOMPARE(WarningRedPixels(Preview()->grab().toImage()), 0);

    ReplaceText("Edit6", QStringLiteral("Waldkrankenhaus über Rathaus und Markt"));
    QVERIFY(Preview()->Display().line1.overflow);
    QVERIFY(!Preview()->Display().line2.overflow);
    QVERIFY(note->isVisibleTo(Preview()));
    QCOMPARE(note->text(), QStringLiteral("Zeile 1 ist zu lang für die Anzeige (128\u00A0Punkte)"));
    // The red bar stands at the right end of line 1, and only there.
    const QImage marked = Preview()->grab().toImage();
    const QRectF bar1 = Preview()->OverflowBar(Preview()->Display().line1);
    QVERIFY(IsWarningRed(marked.pixel(PixelAt(bar1.center()))));
    QVERIFY(bar1.left() >= Preview()->DotCentre(127, 0).x());
    QVERIFY(bar1.bottom() <= Preview()->DotCentre(0, 8).y());

    ReplaceText("Edit7", QStringLiteral("Stadtmitte über Hauptbahnhof Süd"));
    QCOMPARE(note->text(), QStringLiteral("Zeilen 1 und 2 sind zu lang für die Anzeige (128\u00A0Punkte)"));
    // The note wraps rather than being cut.
    QVERIFY(note->heightForWidth(note->width()) <= note->height());

    ReplaceText("Edit6", QStringLiteral("Zoo"));
    ReplaceText("Edit7", QString());
    QVERIFY(!Preview()->Display().Overflow());
    QVERIFY(!note->isVisibleTo(Preview()));
    QCOMPARE(WarningRedPixels(Preview()->grab().toImage()), 0);
}

void PreviewTest::PaintsTheDotsItIsGiven()
{
    for (const bool inverted : {false, true}) {
        TMatrixPreview preview;
        preview.SetDisplay(LayoutDisplay("Zoo", "Hbf [ ]", Flags(true, false, inverted, TSymbol::Coffee)));
        const QImage image = preview.grab().toImage();
        const TDotMatrix& dots = preview.Display().dots;
        for (int y = 0; y < dots.Height(); ++y)
            for (int x = 0; x < dots.Width(); ++x) {
                const QRgb pixel = image.pixel(PixelAt(preview.DotCentre(x, y)));
                const bool litLooking = qRed(pixel) > 200 && qGreen(pixel) > 130 && qBlue(pixel) < 130;
                const bool darkLooking = qRed(pixel) < 150;
                QVERIFY2(dots.Lit(x, y) ? litLooking : darkLooking,
                         qPrintable(QStringLiteral("dot %1,%2 painted as rgb(%3, %4, %5)")
                                        .arg(x)
                                        .arg(y)
                                        .arg(qRed(pixel))
                                        .arg(qGreen(pixel))
                                        .arg(qBlue(pixel))));
            }
    }
}

void PreviewTest::StandsInTheFreeRoomBesideStepOne()
{
    TAppWindows windows;
    auto* heading = Control<QLabel>(FrmMain, "LabelPreview");
    QCOMPARE(heading->text(), QStringLiteral("Vorschau der Matrix"));
    QCOMPARE(heading->font().family(), QStringLiteral("Arial"));
    QCOMPARE(heading->font().pixelSize(), 16);
    QVERIFY(heading->font().bold());
    QCOMPARE(heading->palette().color(QPalette::WindowText), QColor(24, 151, 188));
    QCOMPARE(Preview()->focusPolicy(), Qt::NoFocus);

    // Right of Button4, below the heading stripe, above the entry box, clear
    // of the bus picture and its arc: no other control of the window touched.
    const QRect window = FrmMain->rect();
    for (QWidget* added : {static_cast<QWidget*>(heading), static_cast<QWidget*>(Preview())}) {
        QVERIFY(window.contains(added->geometry()));
        for (QWidget* other : FrmMain->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (other == heading || other == Preview() || other->isHidden())
                continue;
            QVERIFY2(!added->geometry().intersects(other->geometry()),
                     qPrintable(added->objectName() + QStringLiteral(" overlaps ") + other->objectName()));
        }
    }
}

QTEST_MAIN(PreviewTest)
#include "PreviewTest.moc"
