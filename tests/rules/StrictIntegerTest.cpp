// The strict conversion of the visitor counter: what it takes, what it refuses, and the
// message of a refusal.
#include "rules/StrictInteger.h"

#include <QTest>

#include <optional>

using Result = std::optional<qint32>;
Q_DECLARE_METATYPE(Result)

class StrictIntegerTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void conversion_data();
    void conversion();
    void refusalNamesTheWholeText();
};

void StrictIntegerTest::conversion_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<Result>("expected");
    // An optional without a value, which is what TryStrToInt returns for a text it refuses.
    const Result refused;
    QTest::newRow("decimal") << QByteArray("41") << Result(41);
    QTest::newRow("zero") << QByteArray("0") << Result(0);
    // Leading zeros do not make the number octal: 0041 is 41, where an octal reading would give
    // 33.
    QTest::newRow("leading zeros") << QByteArray("0041") << Result(41);
    QTest::newRow("blanks before") << QByteArray("   41") << Result(41);
    QTest::newRow("plus") << QByteArray("+41") << Result(41);
    QTest::newRow("minus") << QByteArray("-41") << Result(-41);
    QTest::newRow("blanks then sign") << QByteArray("  -41") << Result(-41);
    // The prefixes $, x, X, 0x and 0X all introduce hex digits: 29 is 2 * 16 + 9 = 41, and 2a
    // below is 42.
    QTest::newRow("dollar hex") << QByteArray("$29") << Result(41);
    QTest::newRow("x hex") << QByteArray("x29") << Result(41);
    QTest::newRow("X hex") << QByteArray("X2a") << Result(42);
    QTest::newRow("0x hex") << QByteArray("0x29") << Result(41);
    QTest::newRow("0X hex upper digits") << QByteArray("0XFF") << Result(255);
    // The sign comes before the prefix, not between it and the digits.
    QTest::newRow("signed hex") << QByteArray("-$29") << Result(-41);
    QTest::newRow("largest") << QByteArray("2147483647") << Result(2147483647);
    // Written as a subtraction because 2147483648 does not fit an int, so the plain negative
    // literal would have a wider type.
    QTest::newRow("smallest") << QByteArray("-2147483648") << Result(-2147483647 - 1);
    QTest::newRow("largest hex") << QByteArray("$7FFFFFFF") << Result(2147483647);

    QTest::newRow("empty") << QByteArray("") << refused;
    QTest::newRow("blanks only") << QByteArray("   ") << refused;
    QTest::newRow("sign only") << QByteArray("-") << refused;
    QTest::newRow("prefix only") << QByteArray("0x") << refused;
    // Blanks are skipped only in front of the number. Anything after the last digit refuses the
    // whole text, even a single line break.
    QTest::newRow("line break after") << QByteArray("41\n") << refused;
    QTest::newRow("CR LF after") << QByteArray("41\r\n") << refused;
    QTest::newRow("blank after") << QByteArray("41 ") << refused;
    QTest::newRow("blank inside") << QByteArray("4 1") << refused;
    // Only the space character counts as a leading blank; a tab or a line break does not.
    QTest::newRow("tab before") << QByteArray("\t41") << refused;
    QTest::newRow("line break before") << QByteArray("\n41") << refused;
    QTest::newRow("two signs") << QByteArray("+-41") << refused;
    QTest::newRow("blank after sign") << QByteArray("- 41") << refused;
    QTest::newRow("hex digit in decimal") << QByteArray("4a") << refused;
    QTest::newRow("not hex") << QByteArray("$2G") << refused;
    QTest::newRow("decimal point") << QByteArray("41.0") << refused;
    QTest::newRow("word") << QByteArray("forty-one") << refused;
    QTest::newRow("html") << QByteArray("<html>41</html>") << refused;
    QTest::newRow("one past largest") << QByteArray("2147483648") << refused;
    QTest::newRow("one below smallest") << QByteArray("-2147483649") << refused;
    // Hex gets the same range as decimal: $80000000 is 2147483648, one too many, and is not
    // wrapped round to -2147483648.
    QTest::newRow("hex past largest") << QByteArray("$80000000") << refused;
    QTest::newRow("far too long") << QByteArray("99999999999999999999999") << refused;
    // The length of 3 is given because the array would otherwise end at the NUL and hold just "4".
    // The literal is in two pieces because "\01" would be read as one octal escape.
    QTest::newRow("NUL inside") << QByteArray("4\0"
                                              "1",
                                              3)
                                << refused;
}

void StrictIntegerTest::conversion()
{
    QFETCH(QByteArray, text);
    QFETCH(Result, expected);
    // Built with an explicit size so that the text with a NUL inside reaches the conversion whole.
    const std::string_view view(text.constData(), size_t(text.size()));
    // Both ways of asking must agree on every row: where TryStrToInt gives a value StrToInt
    // returns the same one, and where it gives none StrToInt throws.
    QCOMPARE(rules::TryStrToInt(view), expected);
    if (expected) {
        QCOMPARE(rules::StrToInt(view), *expected);
    } else {
        QVERIFY_THROWS_EXCEPTION(rules::ConversionError, rules::StrToInt(view));
    }
}

void StrictIntegerTest::refusalNamesTheWholeText()
{
    try {
        rules::StrToInt("41\n");
        QFAIL("no exception");
    } catch (const rules::ConversionError& e) {
        // The text is quoted as it came, line break included, not trimmed first.
        QCOMPARE(QByteArray(e.what()), QByteArray("'41\n' is not a valid integer value"));
    }
    // An empty text still gets its quotes, so the message shows that nothing was there.
    QCOMPARE(rules::NotAnIntegerMessage(""), std::string("'' is not a valid integer value"));
}

QTEST_GUILESS_MAIN(StrictIntegerTest)
#include "StrictIntegerTest.moc"
