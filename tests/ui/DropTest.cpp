// Step 1 by drag and drop: one ".hof" file dropped from the file manager
// loads as the open dialog's choice does; anything else, a drag that could
// only move the file, or a drop while the window is disabled does nothing,
// and a file never lands in an entry field as text.

#include "ui/windows/EinstellungenUNIT.h"
#include "ui/windows/MainUNIT.h"

#include "UiTestSupport.h"

#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace velmora;
using namespace velmora::uitest;

namespace {

// One block a line.
// clang-format off
const QByteArray kSample = CrLfLines({
    "[addterminus]", "001", "Hauptbahnhof", "Hbf", "Hbf", "Zoo", "x", "x", "IBIS2",
    "[addterminus_allexit]", "002", "Friedhof", "Friedhof", "Friedhof", "", "y", "y", "IBIS2",
});
// clang-format on

struct TDragResult {
    bool entered = false;
    bool dropped = false;
    Qt::DropAction action = Qt::IgnoreAction;
};

// A drag over the control and a drop on it, as the file manager sends
// them: the files as URLs and, beside them, as text.
TDragResult DragAndDrop(QWidget* target, const QList<QUrl>& urls,
                        Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction)
{
    QMimeData mime;
    mime.setUrls(urls);
    QStringList text;
    for (const QUrl& url : urls)
        text << url.toString();
    mime.setText(text.join(u'\n'));

    const QPoint at = target->rect().center();
    QDragEnterEvent enter(at, actions, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDropEvent drop(QPointF(at), actions, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    return {enter.isAccepted(), drop.isAccepted(), drop.dropAction()};
}

QString Edit1()
{
    return Control<QLineEdit>(FrmMain, "Edit1")->text();
}

QStringList ListedNames()
{
    QStringList names;
    auto* list = Control<QListWidget>(FrmMain, "ListBox1");
    for (int row = 0; row < list->count(); ++row)
        names << list->item(row)->text();
    return names;
}

bool SaveEnabled()
{
    return Control(FrmMain, "Button5")->isEnabled();
}

} // namespace

class DropTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void OneHofFileLoadsAsStepOne_data();
    void OneHofFileLoadsAsStepOne();
    void AnythingElseDoesNothing_data();
    void AnythingElseDoesNothing();
    void AFileNeverLandsInAFieldAsText();
    void NothingWhileTheWindowIsDisabled();

private:
    QTemporaryDir folder_;
    QString Path(const char* name) const { return folder_.filePath(QString::fromLatin1(name)); }
    QUrl File(const char* name) const { return QUrl::fromLocalFile(Path(name)); }
};

void DropTest::initTestCase()
{
    for (const char* name : {"ziele.hof", "ZIELE2.HOF", "liste.txt", "ziele.hof.bak"})
        WriteFileBytes(Path(name), kSample);
    QVERIFY(QDir(folder_.path()).mkdir(QStringLiteral("ordner.hof")));
}

void DropTest::OneHofFileLoadsAsStepOne_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("lower case") << QStringLiteral("ziele.hof");
    QTest::newRow("upper case, as add-ons ship it") << QStringLiteral("ZIELE2.HOF");
}

void DropTest::OneHofFileLoadsAsStepOne()
{
    QFETCH(QString, name);
    TAppWindows windows;
    windows.FinishIntro();

    const TDragResult result = DragAndDrop(FrmMain, {QUrl::fromLocalFile(folder_.filePath(name))});
    QVERIFY(result.entered);
    QVERIFY(result.dropped);
    // Copied, never moved: the file manager keeps its file.
    QCOMPARE(result.action, Qt::CopyAction);

    const QString path = QDir::toNativeSeparators(folder_.filePath(name));
    QCOMPARE(Edit1(), path);
    QCOMPARE(ListedNames(), (QStringList{QStringLiteral("Hauptbahnhof"), QStringLiteral("Friedhof")}));
    QVERIFY(SaveEnabled());

    // As after a confirmed dialog: the next dialog offers the file, and its
    // cancel keeps what was loaded.
    Click(FrmMain, "Button4");
    QCOMPARE(windows.desktop.dialogs.back().name, path);
    QCOMPARE(ListedNames().size(), 2);
    QCOMPARE(Edit1(), path);
}

void DropTest::AnythingElseDoesNothing_data()
{
    QTest::addColumn<QList<QUrl>>("urls");
    QTest::addColumn<int>("actions");
    const int any = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;
    QTest::newRow("text file") << QList<QUrl>{File("liste.txt")} << any;
    QTest::newRow("backup of a .hof") << QList<QUrl>{File("ziele.hof.bak")} << any;
    QTest::newRow("two .hof files") << QList<QUrl>{File("ziele.hof"), File("ZIELE2.HOF")} << any;
    QTest::newRow("folder named .hof") << QList<QUrl>{File("ordner.hof")} << any;
    QTest::newRow("web address") << QList<QUrl>{QUrl(QStringLiteral("https://example.org/ziele.hof"))} << any;
    QTest::newRow("no files") << QList<QUrl>{} << any;
    QTest::newRow("move only") << QList<QUrl>{File("ziele.hof")} << int(Qt::MoveAction);
}

void DropTest::AnythingElseDoesNothing()
{
    QFETCH(QList<QUrl>, urls);
    QFETCH(int, actions);
    TAppWindows windows;
    windows.FinishIntro();

    const TDragResult result = DragAndDrop(FrmMain, urls, Qt::DropActions(actions));
    QVERIFY(!result.entered);
    QVERIFY(!result.dropped);
    QCOMPARE(Edit1(), QString());
    QCOMPARE(ListedNames(), QStringList());
    QVERIFY(!SaveEnabled());
    QVERIFY(windows.desktop.messages.empty());
}

void DropTest::AFileNeverLandsInAFieldAsText()
{
    TAppWindows windows;
    windows.FinishIntro();
    windows.desktop.Answer(Path("ziele.hof"));
    Click(FrmMain, "Button4");
    SelectRow(0);
    auto* name = Control<QLineEdit>(FrmMain, "Edit2");
    QCOMPARE(name->text(), QStringLiteral("Hauptbahnhof"));

    // Refused over a field as over the window.
    TDragResult result = DragAndDrop(name, {File("liste.txt")});
    QVERIFY(!result.entered);
    QVERIFY(!result.dropped);
    QCOMPARE(name->text(), QStringLiteral("Hauptbahnhof"));

    // Loaded over a field, and over step 1's read-only path field.
    result = DragAndDrop(Control(FrmMain, "Edit6"), {File("ZIELE2.HOF")});
    QVERIFY(result.dropped);
    QCOMPARE(Edit1(), QDir::toNativeSeparators(Path("ZIELE2.HOF")));
    // The former file's entry left the fields with the load.
    QCOMPARE(Control<QLineEdit>(FrmMain, "Edit6")->text(), QString());
    QCOMPARE(name->text(), QString());
    result = DragAndDrop(Control(FrmMain, "Edit1"), {File("ziele.hof")});
    QVERIFY(result.dropped);
    QCOMPARE(Edit1(), QDir::toNativeSeparators(Path("ziele.hof")));
}

void DropTest::NothingWhileTheWindowIsDisabled()
{
    TAppWindows windows;
    windows.FinishIntro();
    Click(FrmMain, "Button1"); // the settings window disables the main window
    QVERIFY(!FrmMain->isEnabled());

    const TDragResult result = DragAndDrop(FrmMain, {File("ziele.hof")});
    QVERIFY(!result.entered);
    QVERIFY(!result.dropped);
    QCOMPARE(Edit1(), QString());
    QVERIFY(!SaveEnabled());

    Click(FrmEinstellungen, "Button7"); // "Abbrechen"
    QVERIFY(FrmMain->isEnabled());
    QVERIFY(DragAndDrop(FrmMain, {File("ziele.hof")}).dropped);
    QCOMPARE(ListedNames().size(), 2);
}

QTEST_MAIN(DropTest)
#include "DropTest.moc"
