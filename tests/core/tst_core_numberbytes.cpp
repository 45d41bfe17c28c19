// The UTF-8 forms of the number reader, the strict reader and the formatter
// that corvelle-calc's lists use: each must give what the QString form gives.
#include "core/calc/StrictNumber.h"
#include "core/calc/TaxMath.h"

#include <QTest>

#include <cmath>
#include <limits>

using corvelle::Currency;
using corvelle::NumberFormat;

namespace {

// QString::toStdString encodes as UTF-8, so the byte readers get the same characters as the
// QString readers.
std::string Utf8(const QString &text)
{
    return text.toStdString();
}

// The second format passes a null QChar as its second separator, so a byte form that turned it
// into a NUL byte would differ from the QString form.
const QList<NumberFormat> Formats = {
    {QLatin1Char('.'), QLatin1Char(',')},
    {QLatin1Char(','), QChar()},
    // Separators of two and three bytes in UTF-8.
    {QChar(0x066b), QChar(0x066c)},
    {QLatin1Char(','), QChar(0x202f)},
};

} // namespace

class NumberBytesTest : public QObject
{
    Q_OBJECT

private slots:
    void formatting_data();
    void formatting();
    void reading_data();
    void reading();
};

void NumberBytesTest::formatting_data()
{
    QTest::addColumn<long double>("value");
    QTest::newRow("zero") << 0.0L;
    // Compares equal to the row above but carries a sign bit, which both forms must treat alike.
    QTest::newRow("negative zero") << -0.0L;
    QTest::newRow("tiny negative") << -1e-30L;
    QTest::newRow("half cent") << 0.005L;
    QTest::newRow("cents") << 17.5L;
    QTest::newRow("groups of three") << -1234567.891L;
    QTest::newRow("exactly 1000") << 1000.0L;
    QTest::newRow("18 digits") << 123456789012345678.0L;
    QTest::newRow("scientific") << 1.5e300L;
    QTest::newRow("scientific, one digit") << -1e19L;
    QTest::newRow("largest") << std::numeric_limits<long double>::max();
    QTest::newRow("infinite") << -std::numeric_limits<long double>::infinity();
    QTest::newRow("not a number") << std::numeric_limits<long double>::quiet_NaN();
}

void NumberBytesTest::formatting()
{
    QFETCH(long double, value);
    // The amount is built in ten-thousandths, so 17.5 becomes 175000. Below 9e14 the product stays
    // under 9e18, within qint64's 9.22e18, so the cast cannot overflow. Larger, infinite and NaN
    // values take the lowest qint64 instead, whose negation does not fit the type.
    const Currency money{std::isfinite(value) && std::fabs(value) < 9e14L
                             ? qint64(value * 10000)
                             : std::numeric_limits<qint64>::min()};
    for (const NumberFormat &format : Formats) {
        const corvelle::Utf8NumberFormat utf8(format);
        // The x must still lead the text afterwards, which shows that AppendNumber adds to the
        // string and does not replace it.
        std::string text = "x";
        corvelle::AppendNumber(text, value, utf8);
        QCOMPARE(QString::fromStdString(text),
                 QLatin1Char('x') + corvelle::FormatNumber(value, format));
        text.clear();
        corvelle::AppendNumber(text, money, utf8);
        QCOMPARE(QString::fromStdString(text), corvelle::FormatNumber(money, format));
    }
}

void NumberBytesTest::reading_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QChar>("separator");
    const QChar point = QLatin1Char('.');
    const QChar arabic(0x066b);
    QTest::newRow("plain") << "117.5" << point;
    QTest::newRow("sign, exponent") << "-1.75E+1" << point;
    QTest::newRow("point at either end") << "+.5" << point;
    // U+066B is the two bytes D9 AB in UTF-8, which the byte reader must match as one separator.
    QTest::newRow("two-byte separator") << QString("100") + arabic + "25" << arabic;
    QTest::newRow("point where the other is asked") << "100.25" << arabic;
    QTest::newRow("separator twice") << QString("1") + arabic + "2" + arabic << arabic;
    QTest::newRow("other digits") << "\u0661\u0662" << point;
    QTest::newRow("blank") << "1 " << point;
    QTest::newRow("control character") << QString("1\u00852") << point;
    QTest::newRow("exponent without digits") << "1e+" << point;
    // The exponent has twenty digits and fits no 64-bit integer, so a reader that sums it up
    // without a limit would overflow.
    QTest::newRow("huge") << "1e99999999999999999999" << point;
    QTest::newRow("lone sign") << "-" << point;
}

// No row names an expected result: the QString reader's answer is the measure, for refusals as
// well as for accepted text.
void NumberBytesTest::reading()
{
    QFETCH(QString, text);
    QFETCH(QChar, separator);
    const std::optional<QString> strict = corvelle::StrictNumberText(text, separator);
    std::string number;
    const bool taken = corvelle::StrictNumberText(Utf8(text), Utf8(QString(separator)), number);
    QCOMPARE(taken, strict.has_value());
    if (taken)
        QCOMPARE(QString::fromStdString(number), *strict);
    // The lenient reader too, on the text as it is.
    const long double fromBytes = corvelle::ReadNumberUtf8(Utf8(text));
    const long double fromText = corvelle::ReadNumberText(text);
    // NaN is unequal to itself, so two NaN results need their own test to count as agreement.
    QVERIFY(fromBytes == fromText || (std::isnan(fromBytes) && std::isnan(fromText)));
}

QTEST_GUILESS_MAIN(NumberBytesTest)
#include "tst_core_numberbytes.moc"
