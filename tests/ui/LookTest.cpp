// How the windows look where Qt's defaults differ from the layout: check
// boxes and group boxes, the language list, texts at the edge of their
// boxes, disabled windows, and Qt's own dialogs in German.

#include "ui/windows/EinstellungenUNIT.h"
#include "ui/windows/InfoUNIT.h"
#include "ui/windows/MainUNIT.h"
#include "ui/system/QtGerman.h"
#include "ui/system/SystemDesktop.h"

#include "UiTestSupport.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>

using namespace velmora;
using namespace velmora::uitest;

namespace {

// Where the label draws its text, in the coordinates of its window.
QRect TextRect(const QLabel* label)
{
    const QRect inLabel = label->style()->itemTextRect(label->fontMetrics(), label->contentsRect(),
                                                       int(label->alignment()), label->isEnabled(), label->text());
    return inLabel.translated(label->mapTo(label->window(), QPoint(0, 0)));
}

bool HasColour(const QImage& image, const QColor& colour)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour)
                return true;
    return false;
}

} // namespace

class LookTest : public QObject {
    Q_OBJECT
private slots:
    void CheckBoxSquaresFitTheirBoxes();
    void GroupBoxesAreWhite();
    void LanguageItemsAreSixteenPixelsHigh();
    void TextsStayInsideTheirBoxes();
    void DisabledMainWindowKeepsItsLook();
    void DisabledUpdateSectionIsGreyedThroughout();
    void QtTextsAreGerman();
    void FolderChooserSelectsTheStartFolderInItsParent();
};

void LookTest::CheckBoxSquaresFitTheirBoxes()
{
    TAppWindows windows;
    const QList<QCheckBox*> boxes = FrmMain->findChildren<QCheckBox*>() + FrmEinstellungen->findChildren<QCheckBox*>();
    QCOMPARE(boxes.size(), 10); // seven in the main window, three in the settings window
    for (const QCheckBox* box : boxes) {
        QStyleOptionButton option;
        option.initFrom(box);
        const QRect square = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
        QVERIFY2(box->rect().contains(square), qPrintable(box->objectName()));
    }
}

void LookTest::GroupBoxesAreWhite()
{
    TAppWindows windows;
    for (const char* name : {"GroupBox1", "GroupBox2", "GroupBox4"}) {
        auto* box = Control<QGroupBox>(FrmMain, name);
        const QImage image = box->grab().toImage();
        // Inside the frame, away from the controls.
        const QPoint inside = name == QByteArray("GroupBox4") ? QPoint(205, 142) : QPoint(6, 6);
        QCOMPARE(image.pixelColor(inside), QColor(Qt::white));
    }
}

void LookTest::LanguageItemsAreSixteenPixelsHigh()
{
    TAppWindows windows;
    auto* sprache = Control<QComboBox>(FrmEinstellungen, "sprache");
    for (int item = 0; item < sprache->count(); ++item)
        QCOMPARE(sprache->view()->sizeHintForRow(item), 16);
}

void LookTest::TextsStayInsideTheirBoxes()
{
    TAppWindows windows;
    // The tile captions: centred in the part of their box that the window
    // shows, the window's edge included.
    for (const char* name : {"Label3", "Label5", "Label4", "Label26"}) {
        auto* caption = Control<QLabel>(FrmMain, name);
        QCOMPARE(caption->geometry().left(), 942);
        QCOMPARE(caption->width(), 127);
        const QRect text = TextRect(caption);
        QVERIFY2(text.left() >= 942 && text.right() < FrmMain->width(), name);
    }
    // The link of the info window ends a space's width before "geleistet.".
    auto* link = Control<QLabel>(FrmInfo, "Label13");
    auto* after = Control<QLabel>(FrmInfo, "Label14");
    QCOMPARE(link->geometry(), QRect(218, 510, 126, 16));
    QCOMPARE(after->pos(), QPoint(348, 510));
    const int linkEnd = link->x() + QFontMetrics(link->font()).horizontalAdvance(link->text());
    QVERIFY2(after->x() - linkEnd >= QFontMetrics(after->font()).horizontalAdvance(QLatin1Char(' ')),
             qPrintable(QString::number(after->x() - linkEnd)));
}

void LookTest::DisabledMainWindowKeepsItsLook()
{
    TSampleFixture fixture(CrLfLines({"[addterminus]", "1", "Zoo", "Zoo", "Zoo*B", "Mitte*T", "", "a.bmp", "Zoo"}));
    fixture.LoadSample();
    SelectRow(0);
    const QImage enabled = FrmMain->grab().toImage();

    Click(FrmMain, "Button1");
    QVERIFY(!FrmMain->isEnabled());
    QCOMPARE(FrmMain->grab().toImage(), enabled);

    // Enabled again, the window shows its live controls: a change shows.
    Click(FrmEinstellungen, "Button7");
    QVERIFY(FrmMain->isEnabled());
    Control<QCheckBox>(FrmMain, "fett2")->click();
    QVERIFY(FrmMain->grab().toImage() != enabled);
}

void LookTest::DisabledUpdateSectionIsGreyedThroughout()
{
    TAppWindows windows;
    const QPalette palette = FrmEinstellungen->palette();
    const QColor greyedText = palette.color(QPalette::Disabled, QPalette::WindowText);
    for (const char* name : {"Label4", "Label5", "Label6", "CheckBox1", "CheckBox2", "CheckBox3"}) {
        QWidget* control = Control(FrmEinstellungen, name);
        QVERIFY(!control->isEnabled());
        QCOMPARE(control->palette().color(QPalette::Disabled, QPalette::WindowText), greyedText);
    }
    // Their own colours stand while enabled, and the heading shows none of
    // its accent colour while greyed.
    QCOMPARE(Control(FrmEinstellungen, "Label4")->palette().color(QPalette::Active, QPalette::WindowText),
             QColor(24, 151, 188));
    QVERIFY(!HasColour(Control(FrmEinstellungen, "Label4")->grab().toImage(), QColor(24, 151, 188)));
}

void LookTest::QtTextsAreGerman()
{
    QVERIFY(InstallQtGermanTexts());
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
    QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Suchen in:"));
    QCOMPARE(QCoreApplication::translate("QFileDialog", "File &name:"), QStringLiteral("Datei&name:"));
}

void LookTest::FolderChooserSelectsTheStartFolderInItsParent()
{
    QTemporaryDir temporary;
    QVERIFY(QDir(temporary.path()).mkdir(QStringLiteral("Ziele")));
    const QString start = temporary.filePath(QStringLiteral("Ziele"));

    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    SetUpFolderChooser(dialog, QStringLiteral("Ordner wählen"), start);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Ordner wählen"));
    QCOMPARE(dialog.fileMode(), QFileDialog::Directory);
    QCOMPARE(QDir(dialog.directory()).canonicalPath(), QDir(temporary.path()).canonicalPath());
    QCOMPARE(dialog.selectedFiles().size(), 1);
    QCOMPARE(QDir(dialog.selectedFiles().constFirst()).canonicalPath(), QDir(start).canonicalPath());

    // A root folder has no parent: the chooser opens on it.
    QFileDialog rootDialog;
    rootDialog.setOption(QFileDialog::DontUseNativeDialog);
    SetUpFolderChooser(rootDialog, QStringLiteral("Ordner wählen"), QDir::rootPath());
    QCOMPARE(rootDialog.directory().absolutePath(), QDir::rootPath());
}

QTEST_MAIN(LookTest)
#include "LookTest.moc"
