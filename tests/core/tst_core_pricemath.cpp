/*
 * Checks the price sums of the core (a net price from a cost, a cost from a net price, the
 * earnings on a gross price) against a second calculation in exact fractions. Run() calls the sum
 * under test, Check() works out the ideal cost and net price for the same inputs, and
 * CheckAgainstReference() compares the two as shown texts, not as raw numbers. sums() adds fixed
 * figures to that, and randomSums() feeds it generated inputs from a fixed seed. refusals() covers
 * inputs that give no price, and taxAsAddingIt() ties the tax in a price to the separate tax sum.
 */
#include "core/calc/PriceMath.h"
#include "core/calc/TaxMath.h"

#include <QRandomGenerator>
#include <QTest>

#include <numeric>
#include <set>

using corvelle::PriceOutcome;
using corvelle::PriceRefusal;
using corvelle::PriceShare;

Q_DECLARE_METATYPE(corvelle::PriceRefusal)

namespace {

// An exact rational, big enough for prices of a few digits and their
// quotients.
struct Exact
{
    // Kept in lowest terms with d above zero. Floor() and the tie test in ShownCurrency() take the
    // sign from n alone and rely on that.
    __int128 n = 0;
    __int128 d = 1;

    // The operators build their results here, so the reduction after each step keeps the next
    // products small. Zero becomes 0/1, since Gcd(0, d) is d. The denominator passed in must not
    // be zero.
    static Exact Of(__int128 n, __int128 d = 1)
    {
        if (d < 0) {
            n = -n;
            d = -d;
        }
        const __int128 g = Gcd(n < 0 ? -n : n, d);
        return {n / g, d / g};
    }
    static __int128 Gcd(__int128 a, __int128 b)
    {
        while (b != 0) {
            const __int128 t = a % b;
            a = b;
            b = t;
        }
        return a == 0 ? 1 : a;
    }
    // A decimal text as typed: "-12.5", "100".
    static Exact Read(const QString &text)
    {
        const bool negative = text.startsWith(u'-');
        const QString digits = negative ? text.mid(1) : text;
        const qsizetype point = digits.indexOf(u'.');
        // Drops the point and lets the number of digits after it set the denominator: "-12.5"
        // gives 125 over 10, which is negated and reduced to -25/2. An empty text reads as 0.
        const QString whole = point < 0 ? digits : digits.left(point) + digits.mid(point + 1);
        __int128 d = 1;
        for (qsizetype i = 0; point >= 0 && i < digits.size() - point - 1; ++i)
            d *= 10;
        const __int128 n = whole.isEmpty() ? 0 : whole.toLongLong();
        return Of(negative ? -n : n, d);
    }
    friend Exact operator+(Exact a, Exact b) { return Of(a.n * b.d + b.n * a.d, a.d * b.d); }
    friend Exact operator-(Exact a, Exact b) { return Of(a.n * b.d - b.n * a.d, a.d * b.d); }
    friend Exact operator*(Exact a, Exact b) { return Of(a.n * b.n, a.d * b.d); }
    // A negative divisor puts the minus into the denominator, and Of() moves it up to the
    // numerator. The divisor must not be zero.
    friend Exact operator/(Exact a, Exact b) { return Of(a.n * b.d, a.d * b.n); }
    // Integer division cuts towards zero, so a negative value is negated and rounded up first:
    // -5/2 gives -((5 + 1) / 2) = -3.
    __int128 Floor() const { return n >= 0 ? n / d : -((-n + d - 1) / d); }
};

const Exact Increment = Exact::Of(1, 10000);
// Beyond the error of the program's doubles, below any distance of a value
// of these sums from a rounding boundary that it does not sit on.
const Exact Nudge = Exact::Of(1, 100000000000);

QString CentsText(__int128 cents)
{
    // The sign comes from the whole cents, so a small negative value that rounds to nothing shows
    // 0.00 without a minus. The cast is needed because QString::arg() takes no __int128.
    const bool negative = cents < 0;
    const qint64 magnitude = qint64(negative ? -cents : cents);
    return QStringLiteral("%1%2.%3")
        .arg(negative ? "-" : "")
        .arg(magnitude / 100)
        .arg(magnitude % 100, 2, 10, QLatin1Char('0'));
}

// How the results show a computed value: the magnitude cut to three
// decimals, the third rounding the second half up.
QString Shown(Exact value)
{
    // Rounding the magnitude makes losses mirror gains, where Floor() on the negative value would
    // cut away from zero. A margin of -25 % plus Increment is -24.9999: that is cut to 24999
    // mills, goes up to 2500 cents and shows -25.00.
    const bool negative = value.n < 0;
    const Exact magnitude = negative ? Exact::Of(-value.n, value.d) : value;
    const __int128 mills = (magnitude * Exact::Of(1000)).Floor();
    const __int128 cents = mills / 10 + (mills % 10 >= 5 ? 1 : 0);
    return CentsText(negative ? -cents : cents);
}

// How they show money kept to four decimals: ties to even, twice.
QString ShownCurrency(Exact value)
{
    // Floor() goes down for negative values too, so rest is at least 0 and below 1, and one tie
    // rule serves both signs: 12.5 goes to 12, 13.5 to 14 and -0.5 to 0.
    auto halfEven = [](Exact v) {
        const __int128 floor = v.Floor();
        const Exact rest = v - Exact::Of(floor);
        if (rest.n * 2 > rest.d || (rest.n * 2 == rest.d && floor % 2 != 0))
            return floor + 1;
        return floor;
    };
    // Rounding twice differs from rounding once: 0.00500004 first becomes 50 ten-thousandths, then
    // a tie of half a cent that goes to the even 0.00, where a single step would give 0.01.
    const __int128 four = halfEven(value * Exact::Of(10000));
    return CentsText(halfEven(Exact::Of(four, 100)));
}

// The texts a value may show: its own, or where it sits on a boundary, the
// one next to it that the doubles may give.
template <typename Show> std::set<QString> Either(Exact value, Show show)
{
    // Away from a boundary the three texts are equal and the set shrinks to one, so the comparison
    // stays strict. On one, such as 0.125 with Shown(), both 0.12 and 0.13 pass.
    return {show(value - Nudge), show(value), show(value + Nudge)};
}

QString Plain(const corvelle::RowValue &row)
{
    return corvelle::RowNumber(row);
}

long double Number(const QString &text)
{
    return corvelle::ReadNumberText(text);
}

// The do-while makes this a single statement, so it can follow an if without braces. On failure
// QVERIFY2 returns from the function around it, but the caller of that function carries on. The
// message names just the first of the allowed texts.
#define CHECK_ROW(row, texts)                                                                      \
    do {                                                                                           \
        const std::set<QString> allowed = (texts);                                                \
        QVERIFY2(allowed.count(Plain(row)) == 1,                                                   \
                 qUtf8Printable(QStringLiteral(#row " %1, expected %2")                            \
                                    .arg(Plain(row), *allowed.begin())));                          \
    } while (false)

// Every figure of a price sum against the exact reference: the net price (or
// the cost) found, then each figure from the prices as they came out.
void CheckAgainstReference(const PriceOutcome &outcome, Exact cost, Exact net, Exact rate,
                           bool costFound, bool netFound, bool earned)
{
    // The flags say which price the sum had to find. That one is compared with its ideal value;
    // the other was typed in.
    QVERIFY(outcome.accepted());
    const corvelle::PriceFigures &f = outcome.figures;
    if (netFound)
        CHECK_ROW(f.net, Either(net + Increment, Shown));
    if (costFound)
        CHECK_ROW(f.cost, Either(cost + Increment, Shown));
    // The figures below follow from the price as shown, not from the ideal one. A cost of 0.07
    // with a mark-up of 50 % gives 0.105, shown as 0.11, so the profit is 0.04 and the margin
    // 36.36 % instead of 33.33 %.
    const Exact price = earned ? Exact::Read(Shown(net)) : Exact::Read(Plain(f.net));
    const Exact base = Exact::Read(Plain(f.cost));
    if (earned) {
        // The tax taken out of the gross, as removing the tax does.
        CHECK_ROW(f.net, Either(net, Shown));
    } else {
        // The gross price takes the tax before it is rounded for showing: 149.99 at 20 % gives a
        // tax of 29.9981, shown as 30.00, and a gross of 179.9881, shown as 179.99.
        const Exact tax = price * rate / Exact::Of(100) + Increment;
        CHECK_ROW(f.tax, Either(tax, Shown));
        CHECK_ROW(f.gross, Either(tax + price, ShownCurrency));
    }
    CHECK_ROW(f.profit, Either(price - base, ShownCurrency));
    CHECK_ROW(f.margin, Either((price - base) / price * Exact::Of(100) + Increment, Shown));
    CHECK_ROW(f.markup, Either((price - base) / base * Exact::Of(100) + Increment, Shown));
}

// The meaning of a and b depends on the sum: cost and percentage for the first two, cost and net
// price for FromNet, net price and percentage for the two CostFor sums, gross price and cost for
// Earned. Run() and Check() must agree on it.
enum class Sum { MarginOnCost, MarkupOnCost, FromNet, CostForMargin, CostForMarkup, Earned };

PriceOutcome Run(Sum sum, const QString &a, const QString &b, const QString &rate)
{
    switch (sum) {
    case Sum::MarginOnCost:
        return corvelle::PriceFromCost(Number(a), PriceShare::Margin, Number(b), Number(rate));
    case Sum::MarkupOnCost:
        return corvelle::PriceFromCost(Number(a), PriceShare::Markup, Number(b), Number(rate));
    case Sum::FromNet:
        return corvelle::PriceFromNet(Number(a), Number(b), Number(rate));
    case Sum::CostForMargin:
        return corvelle::CostFromNet(Number(a), PriceShare::Margin, Number(b), Number(rate));
    case Sum::CostForMarkup:
        return corvelle::CostFromNet(Number(a), PriceShare::Markup, Number(b), Number(rate));
    case Sum::Earned:
        // Leaving the switch here gives the function a return at its end. Without a default case,
        // compilers can warn when a new enumerator is not handled.
        break;
    }
    return corvelle::EarnedFromGross(Number(a), Number(b), Number(rate));
}

// The reference for one sum on its inputs, as typed.
void Check(Sum sum, const QString &a, const QString &b, const QString &rateText)
{
    const PriceOutcome outcome = Run(sum, a, b, rateText);
    const Exact x = Exact::Read(a);
    const Exact y = Exact::Read(b);
    const Exact rate = Exact::Read(rateText);
    const Exact hundred = Exact::Of(100);
    // A margin is a share of the net price and a mark-up a share of the cost, which is why the
    // divisors differ. A cost of 100 at 20 % gives 100 * 100 / 80 = 125 by margin and 100 * 120 /
    // 100 = 120 by mark-up.
    switch (sum) {
    case Sum::MarginOnCost:
        CheckAgainstReference(outcome, x, x * hundred / (hundred - y), rate, false, true, false);
        return;
    case Sum::MarkupOnCost:
        CheckAgainstReference(outcome, x, x * (hundred + y) / hundred, rate, false, true, false);
        return;
    case Sum::FromNet:
        CheckAgainstReference(outcome, x, y, rate, false, false, false);
        return;
    case Sum::CostForMargin:
        CheckAgainstReference(outcome, x * (hundred - y) / hundred, x, rate, true, false, false);
        return;
    case Sum::CostForMarkup:
        CheckAgainstReference(outcome, x * hundred / (hundred + y), x, rate, true, false, false);
        return;
    case Sum::Earned:
        CheckAgainstReference(outcome, y, x * hundred / (hundred + rate), rate, false, false,
                              true);
        return;
    }
}

} // namespace

// Lets addColumn() and QFETCH carry a Sum. The macro specialises a template of the global
// namespace, so it has to stand outside the unnamed one.
Q_DECLARE_METATYPE(Sum)

class PriceMathTest : public QObject
{
    Q_OBJECT

private slots:
    void sums_data();
    void sums();
    void randomSums_data();
    void randomSums();
    void refusals_data();
    void refusals();
    void taxAsAddingIt();
};

void PriceMathTest::sums_data()
{
    QTest::addColumn<Sum>("sum");
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("rate");
    // The figures shown: cost, net, tax, gross, profit, margin, mark-up.
    QTest::addColumn<QStringList>("figures");

    QTest::newRow("cost 100, margin 20 %")
        << Sum::MarginOnCost << "100" << "20" << "19"
        << QStringList{"100.00", "125.00", "23.75", "148.75", "25.00", "20.00", "25.00"};
    QTest::newRow("cost 100, mark-up 20 %")
        << Sum::MarkupOnCost << "100" << "20" << "19"
        << QStringList{"100.00", "120.00", "22.80", "142.80", "20.00", "16.67", "20.00"};
    QTest::newRow("cost 80, net 100")
        << Sum::FromNet << "80" << "100" << "19"
        << QStringList{"80.00", "100.00", "19.00", "119.00", "20.00", "20.00", "25.00"};
    QTest::newRow("gross 119 at 19 %, cost 80")
        << Sum::Earned << "119" << "80" << "19"
        << QStringList{"80.00", "100.00", "19.00", "119.00", "20.00", "20.00", "25.00"};
    QTest::newRow("net 125, margin 20 %: the cost")
        << Sum::CostForMargin << "125" << "20" << "19"
        << QStringList{"100.00", "125.00", "23.75", "148.75", "25.00", "20.00", "25.00"};
    QTest::newRow("net 120, mark-up 20 %: the cost")
        << Sum::CostForMarkup << "120" << "20" << "19"
        << QStringList{"100.00", "120.00", "22.80", "142.80", "20.00", "16.67", "20.00"};
    // A third off the price and half on the cost are the same share, and a
    // cent apart once the margin is rounded to 33.33 %.
    QTest::newRow("cost 100, margin 33.33 %")
        << Sum::MarginOnCost << "100" << "33.33" << "20"
        << QStringList{"100.00", "149.99", "30.00", "179.99", "49.99", "33.33", "49.99"};
    QTest::newRow("cost 100, mark-up 50 %")
        << Sum::MarkupOnCost << "100" << "50" << "20"
        << QStringList{"100.00", "150.00", "30.00", "180.00", "50.00", "33.33", "50.00"};
    QTest::newRow("cost 0.07, mark-up 50 %: half a cent up")
        << Sum::MarkupOnCost << "0.07" << "50" << "0"
        << QStringList{"0.07", "0.11", "0.00", "0.11", "0.04", "36.36", "57.14"};
    // Just under half a cent rounds up, as a tax does: 1.00 / 0.99505 =
    // 1.004974...
    QTest::newRow("cost 1, margin 0.495 %: just under half a cent")
        << Sum::MarginOnCost << "1" << "0.495" << "0"
        << QStringList{"1.00", "1.01", "0.00", "1.01", "0.01", "0.99", "1.00"};
    QTest::newRow("a price under the cost is a loss")
        << Sum::FromNet << "100" << "80" << "10"
        << QStringList{"100.00", "80.00", "8.00", "88.00", "-20.00", "-25.00", "-20.00"};
    QTest::newRow("a negative margin")
        << Sum::MarginOnCost << "100" << "-25" << "10"
        << QStringList{"100.00", "80.00", "8.00", "88.00", "-20.00", "-25.00", "-20.00"};
    QTest::newRow("gross under the cost with the tax out")
        << Sum::Earned << "110" << "105" << "10"
        << QStringList{"105.00", "100.00", "10.00", "110.00", "-5.00", "-5.00", "-4.76"};
}

void PriceMathTest::sums()
{
    QFETCH(Sum, sum);
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, rate);
    QFETCH(QStringList, figures);
    const PriceOutcome outcome = Run(sum, a, b, rate);
    QCOMPARE(outcome.refusal, PriceRefusal::None);
    const corvelle::PriceFigures &f = outcome.figures;
    // The extra parentheses keep the preprocessor from taking the commas inside the braces as
    // further arguments of QCOMPARE.
    QCOMPARE((QStringList{Plain(f.cost), Plain(f.net), Plain(f.tax), Plain(f.gross),
                          Plain(f.profit), Plain(f.margin), Plain(f.markup)}),
             figures);
    Check(sum, a, b, rate);
}

// Prices of every size and shares of every kind against the reference.
void PriceMathTest::randomSums_data()
{
    QTest::addColumn<Sum>("sum");
    QTest::newRow("margin on the cost") << Sum::MarginOnCost;
    QTest::newRow("mark-up on the cost") << Sum::MarkupOnCost;
    QTest::newRow("from the net price") << Sum::FromNet;
    QTest::newRow("cost for a margin") << Sum::CostForMargin;
    QTest::newRow("cost for a mark-up") << Sum::CostForMarkup;
    QTest::newRow("earned on a gross price") << Sum::Earned;
}

void PriceMathTest::randomSums()
{
    QFETCH(Sum, sum);
    // The fixed seed, a different one for each sum, repeats the same inputs on every run, so a
    // failure can be reproduced.
    QRandomGenerator random(uint(sum) + 43);
    auto money = [&random]() {
        // Gives 1 to 1000000 cents, that is 0.01 to 10000.00. The random divisor favours small
        // amounts, where rounding weighs most.
        const qint64 cents = 1 + qint64(random.bounded(1000000)) / (1 + random.bounded(1000));
        return QStringLiteral("%1.%2").arg(cents / 100).arg(cents % 100, 2, 10, QLatin1Char('0'));
    };
    for (int i = 0; i < 2000; ++i) {
        // The upper bound is exclusive, so this runs from -50.00 to 99.98. It stays under 100,
        // which keeps MarginTooHigh out of this test.
        const QString percent =
            QStringLiteral("%1").arg((random.bounded(-5000, 9999)) / 100.0, 0, 'f', 2);
        const QString rate = QStringLiteral("%1").arg(random.bounded(0, 3000) / 100.0, 0, 'f', 2);
        const QString a = money();
        const QString b = sum == Sum::FromNet || sum == Sum::Earned ? money() : percent;
        const PriceOutcome outcome = Run(sum, a, b, rate);
        // For example, a net price of 0.01 with a margin of 99 % leaves a cost of 0.0001, which
        // shows as 0.00.
        if (!outcome.accepted()) {
            // Only a price that rounds to nothing is refused here.
            QCOMPARE(outcome.refusal, sum == Sum::CostForMargin || sum == Sum::CostForMarkup
                                          ? PriceRefusal::NoCost
                                          : PriceRefusal::NoNetPrice);
            continue;
        }
        Check(sum, a, b, rate);
        // A failed check inside Check() returns from the helpers only. Without this test the loop
        // would go on, and the inputs that failed would not be named.
        if (QTest::currentTestFailed())
            QFAIL(qUtf8Printable(QStringLiteral("%1 %2 at %3").arg(a, b, rate)));
    }
}

void PriceMathTest::refusals_data()
{
    QTest::addColumn<Sum>("sum");
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<PriceRefusal>("refusal");
    QTest::newRow("empty cost") << Sum::MarginOnCost << "" << "20" << PriceRefusal::NoCost;
    QTest::newRow("zero cost") << Sum::MarkupOnCost << "0" << "20" << PriceRefusal::NoCost;
    QTest::newRow("negative cost") << Sum::FromNet << "-5" << "10" << PriceRefusal::NoCost;
    QTest::newRow("zero cost earning") << Sum::Earned << "119" << "0" << PriceRefusal::NoCost;
    QTest::newRow("margin of 100 %")
        << Sum::MarginOnCost << "100" << "100" << PriceRefusal::MarginTooHigh;
    QTest::newRow("margin over 100 %")
        << Sum::MarginOnCost << "100" << "150" << PriceRefusal::MarginTooHigh;
    QTest::newRow("cost for a margin of 100 %")
        << Sum::CostForMargin << "125" << "100" << PriceRefusal::MarginTooHigh;
    // Taking 100 % off leaves a net price of zero. In the next row the same mark-up would make the
    // divisor 100 - 100 = 0, and there the refusal names the cost.
    QTest::newRow("mark-up of -100 %")
        << Sum::MarkupOnCost << "100" << "-100" << PriceRefusal::NoNetPrice;
    QTest::newRow("cost for a mark-up of -100 %")
        << Sum::CostForMarkup << "125" << "-100" << PriceRefusal::NoCost;
    QTest::newRow("net price of zero") << Sum::FromNet << "80" << "0" << PriceRefusal::NoNetPrice;
    QTest::newRow("net price under a cent")
        << Sum::FromNet << "80" << "0.004" << PriceRefusal::NoNetPrice;
    QTest::newRow("cost for a net price of zero")
        << Sum::CostForMargin << "0" << "20" << PriceRefusal::NoNetPrice;
    QTest::newRow("gross of zero") << Sum::Earned << "0" << "80" << PriceRefusal::NoNetPrice;
}

void PriceMathTest::refusals()
{
    QFETCH(Sum, sum);
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(PriceRefusal, refusal);
    QCOMPARE(Run(sum, a, b, QStringLiteral("19")).refusal, refusal);
}

// The tax and the gross price are those of adding the tax to the net price,
// to the last digit; a sum beyond the doubles fails as the tax sums do.
void PriceMathTest::taxAsAddingIt()
{
    // Keeps the texts that AddTax() hands over, so they can be compared after the call. The
    // captions play no part here.
    class Rows : public corvelle::TaxRows
    {
    public:
        void SetCaptions(corvelle::Caption, corvelle::Caption, corvelle::Caption) override {}
        void TaxRow(const corvelle::RowValue &row) override { tax = Plain(row); }
        void TotalRow(const corvelle::RowValue &row) override { total = Plain(row); }
        QString tax;
        QString total;
    } rows;
    corvelle::AddTax(Number(QStringLiteral("149.99")), Number(QStringLiteral("17.5")), rows);
    const PriceOutcome outcome = corvelle::PriceFromCost(
        Number(QStringLiteral("100")), PriceShare::Margin, Number(QStringLiteral("33.33")),
        Number(QStringLiteral("17.5")));
    QCOMPARE(Plain(outcome.figures.tax), rows.tax);
    QCOMPARE(Plain(outcome.figures.gross), rows.total);
    // 1e309 lies above the largest double, about 1.8e308, while 1e17 lies well within the range.
    // Both must throw instead of coming back as a refusal.
    QVERIFY_THROWS_EXCEPTION(corvelle::FloatError,
                             corvelle::PriceFromCost(Number(QStringLiteral("1e309")),
                                                     PriceShare::Markup, 20, 19));
    QVERIFY_THROWS_EXCEPTION(corvelle::FloatError,
                             corvelle::PriceFromCost(Number(QStringLiteral("1e17")),
                                                     PriceShare::Markup, 20, 19));
}

QTEST_GUILESS_MAIN(PriceMathTest)
#include "tst_core_pricemath.moc"
