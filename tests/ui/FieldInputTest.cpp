// What the entry fields let through in either code page, and the text of the general error report.

#include "ui/widgets/FieldText.h"
#include "ui/widgets/FieldValidator.h"
#include "ui/system/HandlerGuard.h"

#include "FakeDesktop.h"

#include <QStringList>
#include <QTest>

#include <stdexcept>

using namespace velmora;

class FieldInputTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs a slot with the one of the same name plus "_data" and runs it once per table
    // row, so both must be renamed together.
    void ValidatorKeepsOneLineOfTheCodePage_data();
    void ValidatorKeepsOneLineOfTheCodePage();
    void CursorStaysAfterTheKeptCharacters();
    void FieldTextRoundTripsEveryByte();
    void ErrorReportAppendsFullStop_data();
    void ErrorReportAppendsFullStop();
    void GuardTurnsFailuresIntoErrorBox();
};

void FieldInputTest::ValidatorKeepsOneLineOfTheCodePage_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("central"); // Windows-1250, else 1252
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("refused");  // what the note names
    QTest::addColumn<bool>("tabsRefused"); // the entry is a list row

    // Marks rows where the validator reports no left-out characters; a null QString compares equal
    // to an empty one.
    const QString none;
    // One row a line; the formatter would break between any two string literals.
    // clang-format off
    QTest::newRow("plain") << QStringLiteral("Hbf") << false << true << QStringLiteral("Hbf") << none << false;
    QTest::newRow("umlauts, micro, euro") << QStringLiteral("Bf Süd µ €") << false << true << QStringLiteral("Bf Süd µ €") << none << false;
    // The pair counts as one line break: four characters become three. A lone CR or LF gives a
    // blank of its own, so "a\n\nb" keeps two.
    QTest::newRow("CR LF joins with a blank") << QStringLiteral("a\r\nb") << false << true << QStringLiteral("a b") << none << false;
    QTest::newRow("LF and CR each a blank") << QStringLiteral("a\nb\rc") << false << true << QStringLiteral("a b c") << none << false;
    QTest::newRow("empty line between") << QStringLiteral("a\n\nb") << false << true << QStringLiteral("a  b") << none << false;
    // Unlike a letter outside the code page, the NUL goes without being named in the report.
    QTest::newRow("NUL dropped") << QStringLiteral("a") + QChar(u'\0') + QStringLiteral("b") << false << true << QStringLiteral("ab") << none << false;
    QTest::newRow("check mark left out") << QStringLiteral("Zoo ✓") << false << true << QStringLiteral("Zoo ") << QStringLiteral("✓") << false;
    QTest::newRow("cyrillic left out") << QStringLiteral("Жд") << false << true << QString() << QStringLiteral("Жд") << false;
    // The emoji takes two UTF-16 units. Both must go together and be reported together, or half a
    // character would remain.
    QTest::newRow("emoji (surrogate pair) left out") << QStringLiteral("Bus 🚌") << false << true << QStringLiteral("Bus ") << QStringLiteral("🚌") << false;
    QTest::newRow("ř has no Windows-1252 byte") << QStringLiteral("Přístav") << false << true << QStringLiteral("Pístav") << QStringLiteral("ř") << false;
    QTest::newRow("ř in Windows-1250") << QStringLiteral("Přístav") << true << true << QStringLiteral("Přístav") << none << false;
    QTest::newRow("ø has no Windows-1250 byte") << QStringLiteral("Ørsted") << true << true << QStringLiteral("rsted") << QStringLiteral("Ø") << false;
    // Ł occurs twice but is reported once, in order of first appearance, giving "Łź". The ó and
    // the dash have Windows-1252 bytes and stay.
    QTest::newRow("paste keeps what it can, each left-out letter once") << QStringLiteral("Łódź – Łeba") << false << true << QStringLiteral("ód – eba") << QStringLiteral("Łź") << false;
    QTest::newRow("Polish in Windows-1250") << QStringLiteral("Łódź – Łeba") << true << true << QStringLiteral("Łódź – Łeba") << none << false;
    QTest::newRow("tab in a block") << QStringLiteral("a\tb") << false << true << QStringLiteral("a\tb") << none << false;
    // A refused tab rejects the whole input instead of being cut out, so the result and refused
    // columns of such a row are not compared.
    QTest::newRow("tab in a list row") << QStringLiteral("a\tb") << false << false << QString() << none << true;
    // Joining the lines must not hide the tab: the input is still rejected although its line break
    // alone would be accepted.
    QTest::newRow("tab among pasted lines in a list row") << QStringLiteral("a\r\n\tb") << false << false << QString() << none << true;
    QTest::newRow("lines in a list row") << QStringLiteral("a\r\nb") << false << true << QStringLiteral("a b") << none << true;
    // clang-format on
}

void FieldInputTest::ValidatorKeepsOneLineOfTheCodePage()
{
    QFETCH(QString, input);
    QFETCH(bool, central);
    QFETCH(bool, accepted);
    QFETCH(QString, result);
    QFETCH(QString, refused);
    QFETCH(bool, tabsRefused);

    TFieldValidator validator;
    validator.SetTabsRefused(tabsRefused);
    validator.SetCodePage(central ? TCodePage::Central1250 : TCodePage::Western1252);
    QStringList reported;
    validator.SetRefusalHandler([&reported](const QString& characters) { reported << characters; });
    // The cursor starts at the end of the input. The validator changes both text and position in
    // place, so for "a\r\nb" the position must go from 4 to 3.
    int position = static_cast<int>(input.size());
    QString text = input;
    const QValidator::State state = validator.validate(text, position);
    QCOMPARE(state == QValidator::Acceptable, accepted);
    // Together with the line above this rules out Intermediate, which would fail one of the two
    // comparisons whatever the row expects.
    QCOMPARE(state == QValidator::Invalid, !accepted);
    if (accepted) {
        QCOMPARE(text, result);
        QCOMPARE(position, static_cast<int>(result.size()));
        // Comparing the whole list also checks that the handler ran exactly once. It runs even
        // when nothing was left out: "Hbf" reports one empty string.
        QCOMPARE(reported, QStringList{refused});
    }
}

void FieldInputTest::CursorStaysAfterTheKeptCharacters()
{
    // "ř" typed between "P" and "e" of "Pe": the cursor stays after "P".
    TFieldValidator validator;
    QString text = QStringLiteral("Pře");
    // Position 2 lies just after the "ř". One character before the cursor is removed, so it must
    // drop to 1; leaving it at 2 would put it behind the "e". No code page is set here, so this
    // also relies on the validator's default having no "ř".
    int position = 2;
    QCOMPARE(validator.validate(text, position), QValidator::Acceptable);
    QCOMPARE(text, QStringLiteral("Pe"));
    QCOMPARE(position, 1);
}

void FieldInputTest::FieldTextRoundTripsEveryByte()
{
    // Bytes 1-255, the undefined ones included, come back unchanged in
    // both code pages.
    std::string bytes;
    // The counter is an int because an unsigned char could never reach 256 and the loop would not
    // end.
    for (int byte = 1; byte < 256; ++byte)
        bytes += static_cast<char>(byte);
    for (const TCodePage page : {TCodePage::Western1252, TCodePage::Central1250}) {
        const QString shown = FieldToQString(bytes, page);
        // Byte 1 sits at index 0, so byte 0xB5 is found at index 180 and 0x80 at 127. This holds
        // only while each byte becomes exactly one QChar. Both code pages place µ and € at these
        // bytes.
        QCOMPARE(shown.at(0xB5 - 1), QChar(u'µ'));
        QCOMPARE(shown.at(0x80 - 1), QChar(u'€'));
        const std::optional<std::string> back = FieldFromQString(shown, page);
        QVERIFY(back.has_value());
        QVERIFY(*back == bytes);
        // The conversion back is all or nothing: one character without a byte yields no value,
        // even though the "a" could be converted. Leaving characters out is the validator's part.
        QVERIFY(!FieldFromQString(QStringLiteral("a✓"), page).has_value());
    }
    // The same byte reads as a different letter in each page, so text must be converted back with
    // the page it was read with.
    QCOMPARE(FieldToQString("\xF8", TCodePage::Western1252), QStringLiteral("ø"));
    QCOMPARE(FieldToQString("\xF8", TCodePage::Central1250), QStringLiteral("ř"));
}

// The rows pin down a rule based on the last character's code: a full stop is added only if that
// code is above the full stop's own, 0x2E. So ")" (0x29) gets none, while "/" (0x2F) and "r" do.
// An empty message stays empty.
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
    // Declared outside the inner block so that it outlives the replacement that refers to it and
    // its messages can still be read afterwards.
    uitest::TFakeDesktop desktop;
    bool after = false;
    {
        const TDesktopReplacement replacement(desktop);
        RunGuarded([] { throw std::runtime_error("Zugriff verweigert: Süd"); });
        // Reached only if the exception did not escape the first call. As this one succeeds, it
        // must add no message, which the count of one below confirms.
        RunGuarded([&] { after = true; });
    }

    QVERIFY(after);
    QCOMPARE(desktop.messages.size(), std::size_t(1));
    // The exception's text passes through the same full stop rule, and its "ü" must survive the
    // conversion from a narrow string.
    QCOMPARE(desktop.messages[0].text, QStringLiteral("Zugriff verweigert: Süd."));
    QCOMPARE(desktop.messages[0].title, QStringLiteral("Velmora"));
    QVERIFY(desktop.messages[0].icon == TMessageIcon::Critical);
}

// The Q_OBJECT class is defined in this source file, so its generated meta-object code has to be
// included after it.
QTEST_MAIN(FieldInputTest)
#include "FieldInputTest.moc"
