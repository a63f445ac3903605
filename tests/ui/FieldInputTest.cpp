// What the entry fields let through, and the text of the general error report.

#include "ui/widgets/FieldText.h"
#include "ui/widgets/FieldValidator.h"
#include "ui/system/HandlerGuard.h"

#include "FakeDesktop.h"

#include <QTest>

#include <stdexcept>

using namespace velmora;

class FieldInputTest : public QObject {
    Q_OBJECT
private slots:
    void ValidatorKeepsOneLineOfWindows1252_data();
    void ValidatorKeepsOneLineOfWindows1252();
    void FieldTextRoundTripsEveryByte();
    void ErrorReportAppendsFullStop_data();
    void ErrorReportAppendsFullStop();
    void GuardTurnsFailuresIntoErrorBox();
};

void FieldInputTest::ValidatorKeepsOneLineOfWindows1252_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("result");
    QTest::addColumn<bool>("tabsRefused"); // the entry is a list row

    QTest::newRow("plain") << QStringLiteral("Hbf") << true << QStringLiteral("Hbf") << false;
    QTest::newRow("umlauts, micro, euro")
        << QStringLiteral("Bf Süd µ €") << true << QStringLiteral("Bf Süd µ €") << false;
    QTest::newRow("CR LF joins with a blank") << QStringLiteral("a\r\nb") << true << QStringLiteral("a b") << false;
    QTest::newRow("LF and CR each a blank") << QStringLiteral("a\nb\rc") << true << QStringLiteral("a b c") << false;
    QTest::newRow("empty line between") << QStringLiteral("a\n\nb") << true << QStringLiteral("a  b") << false;
    QTest::newRow("NUL dropped") << QStringLiteral("a") + QChar(u'\0') + QStringLiteral("b") << true
                                 << QStringLiteral("ab") << false;
    QTest::newRow("check mark has no byte") << QStringLiteral("Zoo ✓") << false << QString() << false;
    QTest::newRow("cyrillic has no byte") << QStringLiteral("Жд") << false << QString() << false;
    QTest::newRow("emoji (surrogate pair)") << QStringLiteral("Bus 🚌") << false << QString() << false;
    QTest::newRow("tab in a block") << QStringLiteral("a\tb") << true << QStringLiteral("a\tb") << false;
    QTest::newRow("tab in a list row") << QStringLiteral("a\tb") << false << QString() << true;
    QTest::newRow("tab among pasted lines in a list row") << QStringLiteral("a\r\n\tb") << false << QString() << true;
    QTest::newRow("lines in a list row") << QStringLiteral("a\r\nb") << true << QStringLiteral("a b") << true;
}

void FieldInputTest::ValidatorKeepsOneLineOfWindows1252()
{
    QFETCH(QString, input);
    QFETCH(bool, accepted);
    QFETCH(QString, result);
    QFETCH(bool, tabsRefused);

    TFieldValidator validator;
    validator.SetTabsRefused(tabsRefused);
    int position = static_cast<int>(input.size());
    QString text = input;
    const QValidator::State state = validator.validate(text, position);
    QCOMPARE(state == QValidator::Acceptable, accepted);
    QCOMPARE(state == QValidator::Invalid, !accepted);
    if (accepted) {
        QCOMPARE(text, result);
        QCOMPARE(position, static_cast<int>(result.size()));
    }
}

void FieldInputTest::FieldTextRoundTripsEveryByte()
{
    // Bytes 1-255, the five undefined ones included, come back unchanged.
    std::string bytes;
    for (int byte = 1; byte < 256; ++byte)
        bytes += static_cast<char>(byte);
    const QString shown = FieldToQString(bytes);
    QCOMPARE(shown.at(0xB5 - 1), QChar(u'µ'));
    QCOMPARE(shown.at(0x80 - 1), QChar(u'€'));
    const std::optional<std::string> back = FieldFromQString(shown);
    QVERIFY(back.has_value());
    QVERIFY(*back == bytes);
    QVERIFY(!FieldFromQString(QStringLiteral("a✓")).has_value());
}

void FieldInputTest::ErrorReportAppendsFullStop_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("letter") << QStringLiteral("Cannot open file") << QStringLiteral("Cannot open file.");
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("full stop") << QStringLiteral("Fehler.") << QStringLiteral("Fehler.");
    QTest::newRow("closing bracket is below the full stop")
        << QStringLiteral("List index out of bounds (12)") << QStringLiteral("List index out of bounds (12)");
    QTest::newRow("slash is above the full stop") << QStringLiteral("C:/") << QStringLiteral("C:/.");
    QTest::newRow("umlaut") << QStringLiteral("Datei für") << QStringLiteral("Datei für.");
}

void FieldInputTest::ErrorReportAppendsFullStop()
{
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(ErrorReportText(message), shown);
}

void FieldInputTest::GuardTurnsFailuresIntoErrorBox()
{
    uitest::TFakeDesktop desktop;
    bool after = false;
    {
        const TDesktopReplacement replacement(desktop);
        RunGuarded([] { throw std::runtime_error("Zugriff verweigert: Süd"); });
        RunGuarded([&] { after = true; });
    }

    QVERIFY(after);
    QCOMPARE(desktop.messages.size(), std::size_t(1));
    QCOMPARE(desktop.messages[0].text, QStringLiteral("Zugriff verweigert: Süd."));
    QCOMPARE(desktop.messages[0].title, QStringLiteral("Velmora"));
    QVERIFY(desktop.messages[0].icon == TMessageIcon::Critical);
}

QTEST_MAIN(FieldInputTest)
#include "FieldInputTest.moc"
