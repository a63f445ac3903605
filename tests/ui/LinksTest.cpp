// Every web page the program opens, from whichever control, and the
// controls that open none.

#include "ui/windows/EinstellungenUNIT.h"
#include "ui/windows/InfoUNIT.h"
#include "ui/windows/MainUNIT.h"

#include "ui/system/SystemDesktop.h"
#include "ui/system/WebLinks.h"

#include "UiTestSupport.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <optional>

using namespace velmora;
using namespace velmora::uitest;

class LinksTest : public QObject {
    Q_OBJECT
private slots:
    void ControlOpensPage_data();
    void ControlOpensPage();
    void TileBackgroundsAndUpdateButtonsDoNothing();
    void LinkThatCannotOpenGivesItsAddress();
    void SystemMessageTextCanBeSelected();
};

void LinksTest::ControlOpensPage_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("address");

    const QString help = QStringLiteral("https://www.velmora-editor.de/redirectService/redirectID=1.php");
    const QString team = QStringLiteral("https://www.quarnel.de/");
    const QString forum = QStringLiteral("https://forum.quarnel.de/");
    const QString simForum = QStringLiteral("https://www.omsi-webdisk.de/forum/");
    const QString developer = QStringLiteral("https://www.velmora-editor.de/");
    // One row a line; the formatter would break between any two string literals.
    // clang-format off
    QTest::newRow("main help") << "main" << "Button3" << help;
    QTest::newRow("settings help") << "settings" << "Button3" << help;
    QTest::newRow("info help") << "info" << "Button3" << help;
    QTest::newRow("team site icon") << "main" << "Image9" << team;
    QTest::newRow("team site caption") << "main" << "Label3" << team;
    QTest::newRow("team forum icon") << "main" << "Image13" << forum;
    QTest::newRow("team forum caption") << "main" << "Label5" << forum;
    QTest::newRow("simulator forum icon") << "main" << "Image6" << simForum;
    QTest::newRow("simulator forum caption") << "main" << "Label4" << simForum;
    QTest::newRow("credit line") << "main" << "Label6" << developer;
    QTest::newRow("info homepage link") << "info" << "Label13" << developer;
    // clang-format on
}

void LinksTest::ControlOpensPage()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, address);

    TAppWindows windows;
    windows.FinishIntro();
    // The secondary windows' links work while the main window is disabled.
    if (window == QLatin1String("settings"))
        Click(FrmMain, "Button1");
    else if (window == QLatin1String("info"))
        Click(FrmMain, "Button2");
    const bool mainEnabled = FrmMain->isEnabled();

    Click(WindowNamed(window), qPrintable(control));
    QCOMPARE(windows.desktop.urls, QStringList{address});
    QCOMPARE(FrmMain->isEnabled(), mainEnabled);
    QVERIFY(WindowNamed(window)->isVisible());
    // The address does not change from one use to the next.
    Click(WindowNamed(window), qPrintable(control));
    QCOMPARE(windows.desktop.urls, (QStringList{address, address}));
}

void LinksTest::TileBackgroundsAndUpdateButtonsDoNothing()
{
    TAppWindows windows;
    windows.FinishIntro();
    for (const char* name : {"Image10", "Image14", "Image7", "Image5", "Image1", "Label1"})
        Click(FrmMain, name);
    Click(FrmEinstellungen, "Button5");
    Click(FrmInfo, "Button5");
    QVERIFY(windows.desktop.urls.isEmpty());
    QVERIFY(FrmMain->isEnabled());
    QVERIFY(!FrmEinstellungen->isVisible() && !FrmInfo->isVisible());
}

void LinksTest::LinkThatCannotOpenGivesItsAddress()
{
    TAppWindows windows;
    windows.FinishIntro();
    windows.desktop.browserOpens = false;
    Click(FrmMain, "Button2"); // the info window; the main window is disabled
    Click(FrmInfo, "Button3");
    QCOMPARE(windows.desktop.messages.size(), std::size_t{1});
    const TMessage& message = windows.desktop.messages.front();
    QCOMPARE(message.title, QStringLiteral("Velmora"));
    QVERIFY2(message.text.contains(WebAddress(TWebLink::Help)), qPrintable(message.text));
    QCOMPARE(message.icon, TMessageIcon::Warning);
    // Nothing else changes: the info window stays, the main window disabled.
    QVERIFY(FrmInfo->isVisible());
    QVERIFY(!FrmMain->isEnabled());

    // A browser that takes the address shows no message.
    windows.desktop.browserOpens = true;
    Click(FrmMain, "Image9");
    QCOMPARE(windows.desktop.messages.size(), std::size_t{1});
}

void LinksTest::SystemMessageTextCanBeSelected()
{
    // The real message box, closed as soon as it is up: its text can be
    // selected, so the address can be copied.
    std::optional<Qt::TextInteractionFlags> flags;
    QTimer::singleShot(0, [&flags] {
        QMessageBox* box = nullptr;
        QTRY_VERIFY((box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) != nullptr);
        flags = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->textInteractionFlags();
        box->accept();
    });
    TSystemDesktop().MessageBox(QStringLiteral("https://example.org/"), QStringLiteral("Velmora"),
                                TMessageIcon::Warning);
    QVERIFY(flags.has_value());
    QVERIFY(flags->testFlag(Qt::TextSelectableByMouse));
}

QTEST_MAIN(LinksTest)
#include "LinksTest.moc"
