/*
 * Checks the tax arithmetic from typed text to shown rows: number text is read into an extended
 * value, narrowed to a double or to a count of ten-thousandths, and written with the separators of
 * a format. The pieces are tested alone first, then whole calculations run against a display that
 * records what they show and in which order. Failures arrive as FloatError exceptions, which a
 * helper turns into a comparable kind. Expected texts are written with "." and "," and swapped for
 * the other format. The extended values and their limits assume the 80-bit x87 long double.
 */
#include "core/calc/EntryRules.h"
#include "core/calc/RegionalFormat.h"
#include "core/calc/TaxCalc.h"
#include "core/calc/TaxMath.h"
#include "support/tax_examples.h"

#include <QLocale>
#include <QTest>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

using corvelle::Currency;
using corvelle::FloatError;
using corvelle::NumberFormat;
using Kind = corvelle::FloatError::Kind;

Q_DECLARE_METATYPE(corvelle::FloatError::Kind)

namespace {

// The decimal separator comes first, then the thousands separator.
const NumberFormat PointComma{QLatin1Char('.'), QLatin1Char(',')};
const NumberFormat CommaPoint{QLatin1Char(','), QLatin1Char('.')};
// A null character as the thousands separator means no grouping.
const NumberFormat PointNone{QLatin1Char('.'), QChar()};

// What a calculation showed, step by step, each row written as the window
// writes it.
struct RecordingDisplay : corvelle::TaxRows
{
    void SetCaptions(corvelle::Caption vat, corvelle::Caption netAmount,
                     corvelle::Caption total) override
    {
        // Kept in the order of the parameters, so a test sees which caption went to which place,
        // not just that all three came.
        captions = QStringList{CaptionText(vat), CaptionText(netAmount), CaptionText(total)};
        events << QStringLiteral("captions");
    }
    void TaxRow(const corvelle::RowValue &row) override
    {
        // The row becomes text at the moment of the call, so the format and symbol must be set
        // before the calculation starts.
        taxRow = corvelle::RowText(row, format, symbol);
        events << QStringLiteral("tax");
    }
    void TotalRow(const corvelle::RowValue &row) override
    {
        totalRow = corvelle::RowText(row, format, symbol);
        events << QStringLiteral("total");
    }

    NumberFormat format;
    QString symbol;
    QStringList captions;
    // Empty until the row is shown, which tells a row that never came from one shown with empty
    // text.
    std::optional<QString> taxRow;
    std::optional<QString> totalRow;
    // One word for each call, in order. This proves the order of the rows and how far a failing
    // calculation got.
    QStringList events;
};

// The three calculations on two field texts, shown with these separators
// and money after `symbol`.
void ShowAddTax(const QString &amount, const QString &rate, const NumberFormat &format,
                const QString &symbol, RecordingDisplay &display)
{
    display.format = format;
    display.symbol = symbol;
    corvelle::AddTax(corvelle::ReadNumberText(amount), corvelle::ReadNumberText(rate), display);
}

// Both texts are read before RemoveTax is entered; unreadable text gives some number rather than
// an error, so a failure here comes from the arithmetic.
void ShowRemoveTax(const QString &amount, const QString &rate, const NumberFormat &format,
                   const QString &symbol, RecordingDisplay &display)
{
    display.format = format;
    display.symbol = symbol;
    corvelle::RemoveTax(corvelle::ReadNumberText(amount), corvelle::ReadNumberText(rate),
                        display);
}

void ShowFindRate(const QString &gross, const QString &paid, const NumberFormat &format,
                  RecordingDisplay &display)
{
    display.format = format;
    // The result is a rate and not money, so a symbol left from an earlier calculation must not
    // appear beside it.
    display.symbol.clear();
    corvelle::FindRate(corvelle::ReadNumberText(gross), corvelle::ReadNumberText(paid), display);
}

// Runs the step and returns the kind of FloatError it threw, or nothing when it ran to its end.
// Other exceptions pass through, so they can't be taken for an expected failure.
std::optional<Kind> ErrorOf(const std::function<void()> &step)
{
    try {
        step();
    } catch (const FloatError &error) {
        return error.kind();
    }
    return std::nullopt;
}

// Every money result of these tests is shown after the pound sign.
const QString Pound = QStringLiteral("£");

} // namespace

// Qt Test calls each private slot in turn. A slot ending in _data is not a test itself: it fills
// the rows for the slot of the same name, which then runs once for each row.
class TaxMathTest : public QObject
{
    Q_OBJECT

private slots:

    void incrementIsTheExtendedValueNearestOneTenThousandth();
    void readNumberText_data();
    void readNumberText();
    void readNumberTextHugePowers();
    void arithmeticErrors();
    void toCurrency_data();
    void toCurrency();
    void formatExtended_data();
    void formatExtended();
    void formatCurrency_data();
    void formatCurrency();
    void formatMoneyPutsSymbolAsPlainText();
    void errorMessages();
    void numberFormatFromSymbols_data();
    void numberFormatFromSymbols();
    void currentNumberFormatFollowsDefaultLocale();
    void symbolAfterAmount_data();
    void symbolAfterAmount();
    void fieldPointRules();
    void taxExamples_data();
    void taxExamples();
    void rateExamples_data();
    void rateExamples();
    void failingSteps_data();
    void failingSteps();
};

void TaxMathTest::incrementIsTheExtendedValueNearestOneTenThousandth()
{
    // x87 layout: 64-bit significand, then sign and 15-bit biased exponent.
    unsigned char bytes[sizeof(long double)] = {};
    const long double increment = corvelle::TaxIncrement;
    std::memcpy(bytes, &increment, 10);
    quint64 significand = 0;
    std::memcpy(&significand, bytes, 8);
    quint16 exponent = 0;
    std::memcpy(&exponent, bytes + 8, 2);
    // 0x3FF1 is 16369, and less the bias of 16383 that gives 2 to the power -14. The significand
    // stands for 1.6384, and 1.6384 / 16384 = 0.0001. Its lowest bits aren't zero, so a 0.0001
    // that had passed through a double would fail here.
    QCOMPARE(exponent, quint16(0x3FF1));
    QCOMPARE(significand, Q_UINT64_C(0xD1B71758E219652C));
}

void TaxMathTest::readNumberText_data()
{
    // The expected values carry the L suffix, as a plain literal would be rounded to a double
    // first and differ in its last bits.
    QTest::addColumn<QString>("text");
    QTest::addColumn<long double>("expected");

    QTest::newRow("empty") << "" << 0.0L;
    QTest::newRow("whole") << "100" << 100.0L;
    QTest::newRow("leading blanks") << "   12" << 12.0L;
    QTest::newRow("decimals") << "1234567.89" << 1234567.89L;
    QTest::newRow("ends in the point") << "12." << 12.0L;
    QTest::newRow("lone point") << "." << 0.0L;
    QTest::newRow("point then digits") << ".5" << 0.5L;
    QTest::newRow("minus") << "-2.5" << -2.5L;
    QTest::newRow("plus") << "+3" << 3.0L;
    QTest::newRow("exponent") << "1e3" << 1000.0L;
    QTest::newRow("negative exponent") << "1.5E-2" << 0.015L;
    QTest::newRow("exponent with plus") << "2.5e+1" << 25.0L;
    // Below 2 to the power 64, so the 64-bit significand holds it exactly; a double could not.
    QTest::newRow("19 digits exact") << "9999999999999999999" << 9999999999999999999.0L;
    QTest::newRow("power 31") << "1e31" << 1e31L;
    QTest::newRow("power 40") << "1e40" << 1e40L;
    QTest::newRow("leading zeros") << "007" << 7.0L;
    // Broken text: the digits read so far, no point, no sign.
    QTest::newRow("letter after decimals") << "12.5x" << 125.0L;
    // The second point breaks the text, so the digits before it, 1 and 2, make 12.
    QTest::newRow("second point") << "1.2.3" << 12.0L;
    QTest::newRow("sign then letter") << "-5x" << 5.0L;
    QTest::newRow("letter only") << "x" << 0.0L;
    QTest::newRow("trailing blank") << "12 " << 12.0L;
    QTest::newRow("comma") << "1,5" << 1.0L;
    QTest::newRow("sign only") << "-" << 0.0L;
    // An exponent without digits breaks the text too: the minus and the point are both lost, and
    // -1.5 becomes 15.
    QTest::newRow("ends after E") << "-1.5e" << 15.0L;
    QTest::newRow("ends after exponent sign") << "2.5e-" << 25.0L;
    // The exponent read so far is dropped as well, so this is 3 and not 30.
    QTest::newRow("letter in exponent") << "3e1x" << 3.0L;
    QTest::newRow("point in exponent") << "3e1.5" << 3.0L;
    QTest::newRow("tab is not a blank") << "\t5" << 0.0L;
    // Blanks are skipped only at the start, before the sign.
    QTest::newRow("blank after sign") << "- 5" << 0.0L;
}

void TaxMathTest::readNumberText()
{
    QFETCH(QString, text);
    QFETCH(long double, expected);
    const long double value = corvelle::ReadNumberText(text);
    // Compared with == because the reader must hit the nearest extended value. The message narrows
    // the value to a double, so a difference in the last bits may not be visible in it.
    QVERIFY2(value == expected, qUtf8Printable(QString::number(double(value), 'g', 20)));
}

void TaxMathTest::readNumberTextHugePowers()
{
    using corvelle::ReadNumberText;
    // Close to the true value where the 80-bit range holds it.
    QVERIFY(std::fabs(ReadNumberText(QStringLiteral("1e4000")) / 1e4000L - 1) < 1e-17L);
    QVERIFY(std::fabs(ReadNumberText(QStringLiteral("1e-4000")) / 1e-4000L - 1) < 1e-17L);
    QVERIFY(std::fabs(ReadNumberText(QStringLiteral("123e300")) / 1.23e302L - 1) < 1e-17L);
    // Past the range: infinite or zero, at once, whatever the exponent's length.
    QVERIFY(std::isinf(ReadNumberText(QStringLiteral("1e5000"))));
    QVERIFY(std::isinf(ReadNumberText(QStringLiteral("1e5120"))));
    // The sign is checked apart from the size, since isinf is true for both infinities.
    QVERIFY(ReadNumberText(QStringLiteral("-1e99999999999999999999999")) < 0);
    QVERIFY(std::isinf(ReadNumberText(QStringLiteral("-1e99999999999999999999999"))));
    QCOMPARE(ReadNumberText(QStringLiteral("1e-5120")), 0.0L);
    // Zero digits stay zero under a huge power. Multiplying zero by an infinite power would give
    // NaN instead.
    QCOMPARE(ReadNumberText(QStringLiteral("0e99999")), 0.0L);
    QCOMPARE(ReadNumberText(QStringLiteral("1e-99999999999999999999")), 0.0L);
    // Long digit strings bring a large negative power back into range.
    QVERIFY(std::fabs(ReadNumberText(QStringLiteral("1") + QString(4000, QLatin1Char('0')) +
                                     QStringLiteral("e-5200")) /
                          1e-1200L -
                      1) < 1e-16L);
    // Overflows by its digits alone, without an exponent.
    QVERIFY(std::isinf(ReadNumberText(QString(6000, QLatin1Char('9')))));
    // Stored as a double, such values are an overflow.
    QCOMPARE(ErrorOf([] { corvelle::StoreDouble(ReadNumberText(QStringLiteral("1e309"))); }),
             Kind::Overflow);
    QCOMPARE(ErrorOf([] { corvelle::StoreDouble(ReadNumberText(QStringLiteral("-1e6000"))); }),
             Kind::Overflow);
    QCOMPARE(corvelle::StoreDouble(ReadNumberText(QStringLiteral("1e308"))), 1e308);
}

void TaxMathTest::arithmeticErrors()
{
    using corvelle::Divide;
    using corvelle::StoreDouble;
    QCOMPARE(StoreDouble(17.5001L), 17.5001);
    QCOMPARE(StoreDouble(static_cast<long double>(DBL_MAX)), DBL_MAX);
    // Just above the largest double but rounding down to it: no overflow.
    QCOMPARE(StoreDouble(static_cast<long double>(DBL_MAX) * (1 + 0x1p-55L)), DBL_MAX);
    QCOMPARE(ErrorOf([] { StoreDouble(static_cast<long double>(DBL_MAX) * 2); }), Kind::Overflow);
    QCOMPARE(ErrorOf([] { StoreDouble(-1e309L); }), Kind::Overflow);
    // Below the double range values pass silently as denormals or zero.
    QCOMPARE(StoreDouble(1e-400L), 0.0);

    QCOMPARE(Divide(1, 4), 0.25L);
    QCOMPARE(ErrorOf([] { Divide(5, 0); }), Kind::DivisionByZero);
    // A negative zero divides like zero and must not slip through as an infinity.
    QCOMPARE(ErrorOf([] { Divide(-5, -0.0L); }), Kind::DivisionByZero);
    // Zero over zero has no answer, so it is an invalid operation and not a division by zero,
    // whatever the signs.
    QCOMPARE(ErrorOf([] { Divide(0, 0); }), Kind::InvalidOperation);
    QCOMPARE(ErrorOf([] { Divide(-0.0L, 0); }), Kind::InvalidOperation);

    using corvelle::ToCurrency;
    // Currency counts ten-thousandths in 64 bits, which ends near 922,337,203,685,477.58. Both
    // 1e15 and -9.3e14 lie past that; infinity and NaN have no count at all.
    QCOMPARE(ErrorOf([] { ToCurrency(1e15L); }), Kind::InvalidOperation);
    QCOMPARE(ErrorOf([] { ToCurrency(-9.3e14L); }), Kind::InvalidOperation);
    QCOMPARE(ErrorOf([] { ToCurrency(std::numeric_limits<long double>::infinity()); }),
             Kind::InvalidOperation);
    QCOMPARE(ErrorOf([] { ToCurrency(std::numeric_limits<long double>::quiet_NaN()); }),
             Kind::InvalidOperation);
}

void TaxMathTest::toCurrency_data()
{
    QTest::addColumn<long double>("value");
    // The expected value is the raw count of ten-thousandths: 117.5001 is 1175001.
    QTest::addColumn<qint64>("expected");

    QTest::newRow("exact") << 117.5001L << qint64(1175001);
    // Halves go to the even count: 0.5 gives 0, 1.5 gives 2 and 2.5 gives 2. Rounding half up
    // would give 1, 2 and 3.
    QTest::newRow("tie down to even") << 0.00005L << qint64(0);
    QTest::newRow("tie up to even") << 0.00015L << qint64(2);
    QTest::newRow("tie 2.5") << 0.00025L << qint64(2);
    QTest::newRow("negative tie") << -0.00015L << qint64(-2);
    QTest::newRow("below half") << 0.000049L << qint64(0);
    // Close to the limit on purpose: 9e14 makes a count of 9e18, and 64 bits end at about 9.22e18.
    QTest::newRow("large") << 9e14L << qint64(9000000000000000000);
    QTest::newRow("large negative") << -9.2e14L << qint64(-9200000000000000000);
}

void TaxMathTest::toCurrency()
{
    QFETCH(long double, value);
    QFETCH(qint64, expected);
    QCOMPARE(corvelle::ToCurrency(value).value, expected);
}

void TaxMathTest::formatExtended_data()
{
    QTest::addColumn<long double>("value");
    QTest::addColumn<QString>("expected"); // as shown with "." and ","

    QTest::newRow("zero") << 0.0L << "0.00";
    QTest::newRow("negative zero") << -0.0L << "0.00";
    // An exact half in the third decimal goes away from zero for extended values, unlike Currency,
    // where it goes to the even digit.
    QTest::newRow("0.125 held exactly, half up") << 0.125L << "0.13";
    // The cast keeps the error of the double, which lies just under 0.145 and so rounds down.
    // Written as 0.145L it would come out as 0.15.
    QTest::newRow("0.145 held below") << static_cast<long double>(0.145) << "0.14";
    QTest::newRow("stored tax") << static_cast<long double>(17.5001) << "17.50";
    // The sign is decided after rounding, so no "-0.00" appears.
    QTest::newRow("rounds to zero, no sign") << -0.004L << "0.00";
    QTest::newRow("negative half up") << -0.005L << "-0.01";
    // Rounding takes two steps: to 18 significant digits, which gives 0.005, and then to two
    // decimals, which gives 0.01. A single step would give 0.00.
    QTest::newRow("18 digits first") << 0.0049999999999999999999L << "0.01";
    QTest::newRow("carry across groups") << 999999.995L << "1,000,000.00";
    QTest::newRow("groups") << -1234567.891L << "-1,234,567.89";
    QTest::newRow("three digits, no group") << 123.0L << "123.00";
    QTest::newRow("16 digits before the point")
        << 1234567890123456.789L << "1,234,567,890,123,456.79";
    // Seventeen digits before the point leave one of the 18 for the decimals; the second is filled
    // with a zero.
    QTest::newRow("17 digits before the point")
        << 12345678901234567.8L << "12,345,678,901,234,567.80";
    // All 18 digits are used up before the point, so the .375 is lost and the decimals are zeros.
    QTest::newRow("18 digits before the point")
        << 999999999999999999.375L << "999,999,999,999,999,999.00";
    // More than 18 digits before the point: scientific form.
    QTest::newRow("rounds up to 19 digits") << 999999999999999999.5L << "1E18";
    QTest::newRow("1.5e25") << 1.5e25L << "1.5E25";
    // One digit before the point and 17 after it, the last rounded up from 8 to 9. Trailing zeros
    // are dropped, as in 1E18.
    QTest::newRow("18 significant digits")
        << -1234567890123456789012.0L << "-1.23456789012345679E21";
    QTest::newRow("largest double")
        << static_cast<long double>(DBL_MAX) << "1.79769313486231571E308";
    QTest::newRow("past the double range") << 1e4000L << "1E4000";
}

void TaxMathTest::formatExtended()
{
    QFETCH(long double, value);
    QFETCH(QString, expected);
    QCOMPARE(corvelle::FormatNumber(value, PointComma), expected);
    // One expected text serves three formats: as written, with the two separators exchanged, and
    // with the grouping commas taken out.
    QCOMPARE(corvelle::FormatNumber(value, CommaPoint), corvelle::test::SwapSeparators(expected));
    QCOMPARE(corvelle::FormatNumber(value, PointNone), QString(expected).remove(QLatin1Char(',')));
}

void TaxMathTest::formatCurrency_data()
{
    // The value is the raw count of ten-thousandths, so 1250 stands for 0.1250.
    QTest::addColumn<qint64>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("zero") << qint64(0) << "0.00";
    // The last two digits of the count are rounded away. A remainder of exactly 50 goes to the
    // even hundredth: 1250 gives 0.12 and 1350 gives 0.14, while 51 is past the half and rounds
    // up.
    QTest::newRow("tie to even, down") << qint64(1250) << "0.12";
    QTest::newRow("tie to even, up") << qint64(1350) << "0.14";
    QTest::newRow("tie to zero") << qint64(50) << "0.00";
    QTest::newRow("above the tie") << qint64(51) << "0.01";
    QTest::newRow("negative tie to zero, no sign") << qint64(-50) << "0.00";
    QTest::newRow("negative above the tie") << qint64(-51) << "-0.01";
    QTest::newRow("negative tie to even") << qint64(-150) << "-0.02";
    QTest::newRow("groups") << qint64(14814814681) << "1,481,481.47";
    QTest::newRow("largest") << std::numeric_limits<qint64>::max() << "922,337,203,685,477.58";
    // The smallest count has no positive partner in 64 bits, so making it positive before writing
    // the digits would overflow.
    QTest::newRow("smallest") << std::numeric_limits<qint64>::min() << "-922,337,203,685,477.58";
}

void TaxMathTest::formatCurrency()
{
    QFETCH(qint64, value);
    QFETCH(QString, expected);
    QCOMPARE(corvelle::FormatNumber(Currency{value}, PointComma), expected);
    QCOMPARE(corvelle::FormatNumber(Currency{value}, CommaPoint),
             corvelle::test::SwapSeparators(expected));
    QCOMPARE(corvelle::FormatNumber(Currency{value}, PointNone),
             QString(expected).remove(QLatin1Char(',')));
}

void TaxMathTest::formatMoneyPutsSymbolAsPlainText()
{
    QCOMPARE(corvelle::FormatMoney(17.5001L, PointComma, Pound), QStringLiteral("£ 17.50"));
    QCOMPARE(corvelle::FormatMoney(Currency{1175001}, PointComma, Pound),
             QStringLiteral("£ 117.50"));
    // An empty symbol still leaves the blank between symbol and amount.
    QCOMPARE(corvelle::FormatMoney(17.5001L, PointComma, QString()), QStringLiteral(" 17.50"));
    QCOMPARE(corvelle::FormatMoney(Currency{1175001}, PointComma, QString()),
             QStringLiteral(" 117.50"));
    // Markup and "%1" in a symbol must come out unchanged. Placing the symbol with a chained arg()
    // would let the amount replace its "%1".
    QCOMPARE(corvelle::FormatMoney(Currency{-10000}, PointComma, QStringLiteral("<b>&%1")),
             QStringLiteral("<b>&%1 -1.00"));

    // A copy, so the shared format keeps the symbol in front for the other tests.
    NumberFormat after = CommaPoint;
    after.symbolAfter = true;
    QCOMPARE(corvelle::FormatMoney(Currency{12345670000}, after, QStringLiteral("€")),
             QStringLiteral("1.234.567,00 €"));
    QCOMPARE(corvelle::FormatMoney(117.5L, after, QStringLiteral("€")), QStringLiteral("117,50 €"));
    QCOMPARE(corvelle::FormatMoney(Currency{-10000}, after, QString()), QStringLiteral("-1,00 "));
}

void TaxMathTest::errorMessages()
{
    QCOMPARE(FloatError(Kind::InvalidOperation).message(),
             QStringLiteral("Invalid floating point operation"));
    QCOMPARE(FloatError(Kind::DivisionByZero).message(),
             QStringLiteral("Floating point division by zero"));
    QCOMPARE(FloatError(Kind::Overflow).message(), QStringLiteral("Floating point overflow"));
    // what() has to carry the same words as message(), for code that reads the error as a plain
    // exception text.
    QCOMPARE(QString::fromUtf8(FloatError(Kind::Overflow).what()),
             QStringLiteral("Floating point overflow"));
}

void TaxMathTest::numberFormatFromSymbols_data()
{
    QTest::addColumn<QString>("decimalSymbol");
    QTest::addColumn<QString>("groupingSymbol");
    QTest::addColumn<QChar>("decimalSeparator");
    QTest::addColumn<QChar>("thousandsSeparator");

    QTest::newRow("point comma") << "."
                                 << "," << QChar('.') << QChar(',');
    QTest::newRow("comma point") << ","
                                 << "." << QChar(',') << QChar('.');
    // Symbols may be longer than one character, but a format holds one for each, so the rest is
    // ignored.
    QTest::newRow("first character only") << ",;"
                                          << "'x" << QChar(',') << QChar('\'');
    // An empty decimal symbol falls back to ".", as a number needs one. An empty grouping symbol
    // is a valid choice and means no grouping.
    QTest::newRow("empty decimal unreadable") << ""
                                              << " " << QChar('.') << QChar(' ');
    QTest::newRow("empty grouping is none") << ","
                                            << "" << QChar(',') << QChar();
    // Each symbol is one character that takes two QChars. Its first half alone is no character, so
    // both symbols fall back to "." and ",".
    QTest::newRow("surrogate pair unreadable")
        << QString::fromUtf8("\xF0\x9D\x9F\x8E") << QString::fromUtf8("\xF0\x9D\x9F\x8F")
        << QChar('.') << QChar(',');
}

void TaxMathTest::numberFormatFromSymbols()
{
    QFETCH(QString, decimalSymbol);
    QFETCH(QString, groupingSymbol);
    QFETCH(QChar, decimalSeparator);
    QFETCH(QChar, thousandsSeparator);
    const NumberFormat format = corvelle::NumberFormatFrom(decimalSymbol, groupingSymbol);
    QCOMPARE(format.decimalSeparator, decimalSeparator);
    QCOMPARE(format.thousandsSeparator, thousandsSeparator);
}

void TaxMathTest::currentNumberFormatFollowsDefaultLocale()
{
    // A default-constructed QLocale is a copy of the current default, kept here to be put back.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const NumberFormat german = corvelle::CurrentNumberFormat();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    const NumberFormat british = corvelle::CurrentNumberFormat();
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    const NumberFormat french = corvelle::CurrentNumberFormat();
    // Put back before the first comparison, because a failing QCOMPARE returns at once and would
    // leave the French locale to the tests that follow.
    QLocale::setDefault(before);

    QCOMPARE(german, CommaPoint);
    QCOMPARE(british, PointComma);
    QCOMPARE(french.decimalSeparator, QChar(','));
    // Asked from Qt and not written out, since the French grouping character depends on Qt's
    // locale data.
    QCOMPARE(french.thousandsSeparator,
             QLocale(QLocale::French, QLocale::France).groupSeparator().front());
    QCOMPARE(corvelle::FormatNumber(Currency{12345670000}, french),
             QStringList({"1", "234", "567,00"}).join(french.thousandsSeparator));
}

void TaxMathTest::symbolAfterAmount_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("after");
    QTest::newRow("de") << "de_DE" << true;
    QTest::newRow("fr") << "fr_FR" << true;
    QTest::newRow("es") << "es_ES" << true;
    QTest::newRow("it") << "it_IT" << true;
    QTest::newRow("pl") << "pl_PL" << true;
    QTest::newRow("pt") << "pt_PT" << true;
    // Dutch writes a decimal comma yet puts the symbol in front, so the place can't be derived
    // from the separator.
    QTest::newRow("nl") << "nl_NL" << false;
    QTest::newRow("en_GB") << "en_GB" << false;
    QTest::newRow("en_US") << "en_US" << false;
}

void TaxMathTest::symbolAfterAmount()
{
    QFETCH(QString, locale);
    QFETCH(bool, after);
    QCOMPARE(corvelle::SymbolAfterAmount(QLocale(locale)), after);
}

// A translated window's fields hold the locale's decimal separator; the
// calculations and the stored rate still read ".".
void TaxMathTest::fieldPointRules()
{
    const QChar comma(u',');
    const QChar point(u'.');
    // English: the user's separator types the point, as ever.
    QCOMPARE(corvelle::TypedDecimalPoint(comma, comma), point);
    QCOMPARE(corvelle::TypedDecimalPoint(point, comma), point);
    QCOMPARE(corvelle::TypedDecimalPoint(u'5', comma), QChar(u'5'));
    QVERIFY(corvelle::AmountCharPasses(point, QStringLiteral("12")));
    QVERIFY(!corvelle::AmountCharPasses(point, QStringLiteral("1.2")));
    // The comma itself is refused, so a typed character must go through TypedDecimalPoint before
    // AmountCharPasses sees it.
    QVERIFY(!corvelle::AmountCharPasses(comma, QStringLiteral("12")));
    // A comma field: both keys type the comma, and only one gets in.
    QCOMPARE(corvelle::TypedDecimalPoint(comma, comma, comma), comma);
    QCOMPARE(corvelle::TypedDecimalPoint(point, comma, comma), comma);
    QVERIFY(corvelle::AmountCharPasses(comma, QStringLiteral("12"), comma));
    QVERIFY(!corvelle::AmountCharPasses(comma, QStringLiteral("1,2"), comma));
    // What counts as the point follows the field: here "." is the character kept out.
    QVERIFY(!corvelle::AmountCharPasses(point, QStringLiteral("12"), comma));
    QCOMPARE(corvelle::FieldNumberText(QStringLiteral("100,5"), comma), QStringLiteral("100.5"));
    QCOMPARE(corvelle::FieldNumberText(QStringLiteral("100.5"), point), QStringLiteral("100.5"));
    QCOMPARE(corvelle::FilterRateText(corvelle::FieldNumberText(QStringLiteral("17,5"), comma)),
             QStringLiteral("17.5"));
    // The field text must be converted before it is read. Without that "100,5" would stop at the
    // comma and give 100.
    QCOMPARE(corvelle::ReadNumberText(corvelle::FieldNumberText(QStringLiteral("100,5"), comma)),
             100.5L);
}

void TaxMathTest::taxExamples_data()
{
    corvelle::test::AddExampleRows(corvelle::test::TaxExamples);
}

void TaxMathTest::taxExamples()
{
    QFETCH(int, index);
    QFETCH(bool, commaDecimal);
    const auto &example = corvelle::test::TaxExamples[index];
    const NumberFormat format = commaDecimal ? CommaPoint : PointComma;
    // The example texts are written with a decimal point and grouping commas, and this turns them
    // into the row's format.
    auto shown = [&](const char *text) {
        const QString utf8 = QString::fromUtf8(text);
        return commaDecimal ? corvelle::test::SwapSeparators(utf8) : utf8;
    };

    // The steps are checked first on stored doubles, each feeding the next, and then the whole
    // calculation through the display. A failure so shows whether a step or the showing of it is
    // wrong.
    const double amount = corvelle::StoreDouble(corvelle::ReadNumberText(example.amount));
    const double rate = corvelle::StoreDouble(corvelle::ReadNumberText(example.rate));
    RecordingDisplay display;
    if (example.operation == corvelle::test::TaxOperation::Add) {
        const double tax = corvelle::AddTaxTax(amount, rate);
        QCOMPARE(tax, example.stored);
        // Compares raw counts of ten-thousandths, before any rounding to two decimals.
        QCOMPARE(corvelle::AddTaxTotal(amount, tax).value, example.currency);
        ShowAddTax(example.amount, example.rate, format, Pound, display);
        QCOMPARE(display.captions,
                 QStringList({QStringLiteral("Plus Tax"), QStringLiteral("Sub total"),
                              QStringLiteral("Grand total")}));
        QCOMPARE(display.events, QStringList({"captions", "tax", "total"}));
    } else {
        const double net = corvelle::RemoveTaxNet(amount, rate);
        QCOMPARE(net, example.stored);
        QCOMPARE(corvelle::RemoveTaxTax(amount, net).value, example.currency);
        ShowRemoveTax(example.amount, example.rate, format, Pound, display);
        // The same places get swapped captions: Remove tax starts from the grand total and ends
        // with the sub total.
        QCOMPARE(display.captions,
                 QStringList({QStringLiteral("Minus Tax"), QStringLiteral("Grand total"),
                              QStringLiteral("Sub total")}));
        // The total row comes before the tax row here, as the tax is worked out from the net and
        // the net has to be known first.
        QCOMPARE(display.events, QStringList({"captions", "total", "tax"}));
    }
    // A row that was never shown becomes "(none)", so the comparison fails with a readable text
    // instead of reading an empty optional.
    QCOMPARE(display.taxRow.value_or("(none)"), shown(example.taxRow));
    QCOMPARE(display.totalRow.value_or("(none)"), shown(example.totalRow));
}

void TaxMathTest::rateExamples_data()
{
    corvelle::test::AddExampleRows(corvelle::test::RateExamples);
}

void TaxMathTest::rateExamples()
{
    QFETCH(int, index);
    QFETCH(bool, commaDecimal);
    const auto &example = corvelle::test::RateExamples[index];
    const double gross = corvelle::StoreDouble(corvelle::ReadNumberText(example.gross));
    const double paid = corvelle::StoreDouble(corvelle::ReadNumberText(example.paid));
    const double net = corvelle::FindRateNet(gross, paid);
    RecordingDisplay display;
    // An example without a shown text is one whose division fails.
    if (!example.shown) {
        // The kind depends on what is divided by the zero net: nothing paid is 0 / 0 and invalid,
        // while 5 paid is 5 / 0, a division by zero.
        const Kind expected = net == 0 && paid == 0 ? Kind::InvalidOperation : Kind::DivisionByZero;
        QCOMPARE(ErrorOf([&] { corvelle::FindRateRate(paid, net); }), expected);
        QCOMPARE(ErrorOf([&] {
                     ShowFindRate(example.gross, example.paid,
                                  commaDecimal ? CommaPoint : PointComma, display);
                 }),
                 expected);
        // The failure comes before anything is shown, so no half-finished result is left on
        // display.
        QVERIFY(display.events.isEmpty());
        return;
    }
    QCOMPARE(corvelle::FindRateRate(paid, net), example.stored);
    ShowFindRate(example.gross, example.paid, commaDecimal ? CommaPoint : PointComma, display);
    // Find rate sets no captions and shows one row. This check also makes sure that the total row
    // below holds a value.
    QCOMPARE(display.events, QStringList{"total"});
    const QString shown = QString::fromUtf8(example.shown);
    QCOMPARE(*display.totalRow, commaDecimal ? corvelle::test::SwapSeparators(shown) : shown);
}

void TaxMathTest::failingSteps_data()
{
    QTest::addColumn<int>("index");
    // The rows carry only an index, so the step itself needs no meta type. The name goes through
    // "%s", as a percent sign in it would otherwise be read as a format.
    for (int i = 0; i < int(corvelle::test::FailingSteps.size()); ++i)
        QTest::addRow("%s", corvelle::test::FailingSteps[i].name) << i;
}

void TaxMathTest::failingSteps()
{
    QFETCH(int, index);
    const corvelle::test::FailingStep &step = corvelle::test::FailingSteps[index];
    using corvelle::test::Calculation;
    // The two texts serve all three calculations; for Find rate they are the gross and the tax
    // paid.
    const QString amount = QString::fromUtf8(step.amount);
    const QString rate = QString::fromUtf8(step.rate);

    // Declared outside the step, so what it recorded is still there after the exception has ended
    // the calculation.
    RecordingDisplay display;
    const auto failure = ErrorOf([&] {
        if (step.calculation == Calculation::Add)
            ShowAddTax(amount, rate, PointComma, Pound, display);
        else if (step.calculation == Calculation::Remove)
            ShowRemoveTax(amount, rate, PointComma, Pound, display);
        else
            ShowFindRate(amount, rate, PointComma, display);
    });
    // An expected kind also fails against an empty result, so a step that quietly succeeds is
    // caught.
    QCOMPARE(failure, step.error);
    // What was shown before the failing step: the captions and that row.
    QStringList events;
    if (step.taxRow)
        events = QStringList{"captions", "tax"};
    else if (step.totalRow)
        events = QStringList{"captions", "total"};
    QCOMPARE(display.events, events);
    // The events compared above show that this row was recorded, so the optional can be read.
    if (step.taxRow)
        QCOMPARE(*display.taxRow, QString::fromUtf8(step.taxRow));
    if (step.totalRow)
        QCOMPARE(*display.totalRow, QString::fromUtf8(step.totalRow));
}

QTEST_GUILESS_MAIN(TaxMathTest)
#include "tst_core_taxmath.moc"
