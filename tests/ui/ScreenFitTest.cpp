// The scale rule over the screens users have, and where windows go on them.

#include "ui/system/ScreenFit.h"

#include <QTest>

#include <cmath>

using namespace velmora;

class ScreenFitTest : public QObject {
    Q_OBJECT
private slots:
    void ScaleThatFits_data();
    void ScaleThatFits();
    void CentredInsideTheArea();
    void HelperWindowBesideTheMainWindow_data();
    void HelperWindowBesideTheMainWindow();
    void NoRoomBesideKeepsStepThreeClear();
};

void ScreenFitTest::ScaleThatFits_data()
{
    QTest::addColumn<QSize>("available"); // device pixels the screen leaves free
    QTest::addColumn<double>("system");
    QTest::addColumn<double>("scale");

    // clang-format off
    QTest::newRow("1920x1080 at 150 %, taskbar")   << QSize(1920, 1040) << 1.5  << 1.2;
    QTest::newRow("1920x1080 at 150 %, no panel")  << QSize(1920, 1080) << 1.5  << 1.25;
    QTest::newRow("1920x1080 at 125 %, no panel")  << QSize(1920, 1080) << 1.25 << 1.25;
    QTest::newRow("1920x1080 at 125 %, taskbar")   << QSize(1920, 1040) << 1.25 << 1.2;
    QTest::newRow("1920x1080 at 100 %")            << QSize(1920, 1040) << 1.0  << 1.0;
    QTest::newRow("2560x1440 at 150 %")            << QSize(2560, 1400) << 1.5  << 1.5;
    QTest::newRow("3840x2160 at 200 %")            << QSize(3840, 2120) << 2.0  << 2.0;
    QTest::newRow("3840x2160 at 250 %")            << QSize(3840, 2120) << 2.5  << 2.45;
    QTest::newRow("narrow: the width decides")     << QSize(1400, 2000) << 1.5  << 1.25;
    // Below one to one: the frame stays at the system's scale.
    QTest::newRow("1366x768 at 150 %, no panel")   << QSize(1366, 768)  << 1.5  << 0.85;
    QTest::newRow("1366x768 at 125 %, no panel")   << QSize(1366, 768)  << 1.25 << 0.85;
    QTest::newRow("1366x768 at 125 %, taskbar")    << QSize(1366, 718)  << 1.25 << 0.8;
    QTest::newRow("1366x768 at 100 %, no panel")   << QSize(1366, 768)  << 1.0  << 0.85;
    QTest::newRow("1366x768 at 100 %, taskbar")    << QSize(1366, 728)  << 1.0  << 0.8;
    QTest::newRow("1280x800 at 100 %")             << QSize(1280, 800)  << 1.0  << 0.9;
    QTest::newRow("1600x900 at 125 %, 2 px short") << QSize(1600, 860)  << 1.25 << 0.95;
    QTest::newRow("1024x600 at 125 %")             << QSize(1024, 600)  << 1.25 << 0.65;
    QTest::newRow("a system below one to one")     << QSize(1024, 600)  << 0.75 << 0.7;
    QTest::newRow("800x600: the smallest that fits") << QSize(800, 600) << 1.0  << 0.65;
    QTest::newRow("too small for any: the smallest") << QSize(640, 480) << 1.0  << kSmallestScale;
    // clang-format on
}

void ScreenFitTest::ScaleThatFits()
{
    QFETCH(QSize, available);
    QFETCH(double, system);
    QFETCH(double, scale);
    const double fitting = FittingScale(available, system);
    QCOMPARE(fitting, scale);
    QVERIFY(fitting <= system);
    // The main window at that scale with its frame at the system's lies
    // inside the area, unless not even the smallest scale fits.
    const QSize frame(static_cast<int>(std::ceil(kMainWindowClient96.width() * fitting) +
                                       std::ceil(kFrameAllowance96.width() * system)),
                      static_cast<int>(std::ceil(kMainWindowClient96.height() * fitting) +
                                       std::ceil(kFrameAllowance96.height() * system)));
    if (fitting > kSmallestScale) {
        QVERIFY(frame.width() <= available.width());
        QVERIFY(frame.height() <= available.height());
    }
}

void ScreenFitTest::CentredInsideTheArea()
{
    const QRect area(0, 0, 1366, 728);
    QCOMPARE(CentredInside(area, QSize(366, 228)), QPoint(500, 250));
    // Larger than the area: its top-left corner, so the title bar stays in reach.
    QCOMPARE(CentredInside(area, QSize(1598, 1220)), QPoint(0, 0));
    // A second screen to the left of the first, a panel at its top.
    QCOMPARE(CentredInside(QRect(-1920, 30, 1920, 1050), QSize(1081, 852)), QPoint(-1920 + 419, 30 + 99));
    // A centred place stays where its frame fits, and moves just inside where not.
    QCOMPARE(KeptInside(area, QPoint(100, 50), QSize(500, 400)), QPoint(100, 50));
    QCOMPARE(KeptInside(area, QPoint(150, -40), QSize(1081, 852)), QPoint(150, 0));
    QCOMPARE(KeptInside(area, QPoint(1000, 500), QSize(500, 400)), QPoint(866, 328));
}

void ScreenFitTest::HelperWindowBesideTheMainWindow_data()
{
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QRect>("main");
    QTest::addColumn<QRect>("placed");

    const QSize findings(956, 459);
    // clang-format off
    QTest::newRow("room at the right")  << QRect(0, 0, 3840, 2120) << QRect(1379, 634, 1081, 852) << QRect(QPoint(2460, 830), findings);
    QTest::newRow("room at the left")   << QRect(0, 0, 3840, 2120) << QRect(2759, 634, 1081, 852) << QRect(QPoint(1803, 830), findings);
    QTest::newRow("room below")         << QRect(0, 0, 1920, 2120) << QRect(419, 0, 1081, 852)    << QRect(QPoint(481, 852), findings);
    QTest::newRow("slid into the area") << QRect(0, 0, 3840, 1000) << QRect(100, 0, 1081, 852)   << QRect(1181, 0, 956, 900);
    // clang-format on
}

void ScreenFitTest::HelperWindowBesideTheMainWindow()
{
    QFETCH(QRect, area);
    QFETCH(QRect, main);
    QFETCH(QRect, placed);
    const QRect step3(main.left(), main.top() + 680, 760, 120);
    QCOMPARE(PlaceBeside(main, step3, placed.size(), area), placed);
}

void ScreenFitTest::NoRoomBesideKeepsStepThreeClear()
{
    // 1920 x 1080 with a taskbar: the findings fit nowhere beside the main
    // window, so they stand over it, above step 3, inside the screen.
    const QRect area(0, 0, 1920, 1040);
    const QRect main(419, 94, 1081, 852);
    const QRect step3(419, 94 + 39 + 650, 760, 110);
    const QRect placed = PlaceBeside(main, step3, QSize(956, 459), area);
    QVERIFY(area.contains(placed));
    QVERIFY(!placed.intersects(step3));
    QCOMPARE(placed.size(), QSize(956, 459));
    // A screen too low for the whole window: it gets shorter, never lower.
    const QRect low(0, 0, 1366, 728);
    const QRect mainLow(142, 0, 1081, 728);
    const QRect step3Low(142, 600, 760, 110);
    const QRect short_ = PlaceBeside(mainLow, step3Low, QSize(956, 459), low);
    QVERIFY(low.contains(short_));
    QVERIFY(short_.bottom() < step3Low.top());
}

QTEST_MAIN(ScreenFitTest)
#include "ScreenFitTest.moc"
