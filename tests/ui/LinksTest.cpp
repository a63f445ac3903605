// Every web page the program opens, from whichever control, and the
// controls that open none.

#include "ui/windows/EinstellungenUNIT.h"
#include "ui/windows/InfoUNIT.h"
#include "ui/windows/MainUNIT.h"

#include "UiTestSupport.h"

#include <QTest>

using namespace velmora;
using namespace velmora::uitest;

class LinksTest : public QObject {
    Q_OBJECT
private slots:
    void ControlOpensPage_data();
    void ControlOpensPage();
    void TileBackgroundsAndUpdateButtonsDoNothing();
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

QTEST_MAIN(LinksTest)
#include "LinksTest.moc"
