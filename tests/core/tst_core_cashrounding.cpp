/*
 * Checks cash rounding through three table-driven tests and one for amounts too large to round:
 * which step a currency has, what a total becomes at a given step, and how a step is read from and
 * written as text. Qt Test runs each slot ending in _data first, then calls the slot of the same
 * name once per row, and QFETCH picks the row's values by column name. Steps and expected totals
 * are whole cents, and 0 in a step column stands for no step.
 */
#include "core/calc/CashRounding.h"
#include "core/calc/TaxCalc.h"
#include "core/rates/Cldr.h"

#include <QTest>

#include <optional>

using corvelle::Currency;
using corvelle::RowValue;

class CashRoundingTest : public QObject
{
    Q_OBJECT

private slots:
    // The steps of currencies as the system's CLDR data gives them.
    void currencySteps_data()
    {
        QTest::addColumn<QString>("currency");
        QTest::addColumn<qint64>("step"); // 0: none
        // The qint64 casts are needed: Qt Test checks each value against its column's type, and a
        // plain int would not match. String literals are stored as QString.
        QTest::newRow("CHF") << "CHF" << qint64(5);
        QTest::newRow("DKK") << "DKK" << qint64(50);
        QTest::newRow("CZK whole") << "CZK" << qint64(100);
        QTest::newRow("SEK whole") << "SEK" << qint64(100);
        QTest::newRow("HUF whole") << "HUF" << qint64(100);
        QTest::newRow("EUR to the cent") << "EUR" << qint64(0);
        QTest::newRow("GBP to the cent") << "GBP" << qint64(0);
        QTest::newRow("no code") << "" << qint64(0);
        QTest::newRow("unknown code") << "QQQ" << qint64(0);
    }
    void currencySteps()
    {
        QFETCH(QString, currency);
        QFETCH(qint64, step);
        // An empty optional becomes 0 here, so currencies without a step fit the same column.
        QCOMPARE(corvelle::CurrencyCashStep(currency).value_or(0), step);
    }

    void cashTotal_data()
    {
        QTest::addColumn<long double>("gross");
        QTest::addColumn<qint64>("step");
        QTest::addColumn<qint64>("cash"); // cents
        QTest::newRow("CHF up") << 10.03L << qint64(5) << qint64(1005);
        QTest::newRow("CHF down") << 10.02L << qint64(5) << qint64(1000);
        // 1015 cents lies midway between 1010 and 1020 and goes up. Binary floating point cannot
        // hold 10.15 exactly, so that tiny error must not tip the tie down.
        QTest::newRow("0.10 half up from ten") << 10.15L << qint64(10) << qint64(1020);
        QTest::newRow("DKK down") << 10.24L << qint64(50) << qint64(1000);
        QTest::newRow("DKK half up") << 10.25L << qint64(50) << qint64(1050);
        QTest::newRow("CZK down") << 10.49L << qint64(100) << qint64(1000);
        QTest::newRow("CZK half up") << 10.50L << qint64(100) << qint64(1100);
        QTest::newRow("0.10 half up") << 0.05L << qint64(10) << qint64(10);
        QTest::newRow("on a step") << 7.50L << qint64(50) << qint64(750);
        // In cents this is 10.02, whose nearest multiple of 0.05 is 10.00.
        QTest::newRow("the shown cents count") << 10.024999L << qint64(5) << qint64(1000);
        // The tie between -10.00 and -10.50 goes to -10.50, mirroring the positive row.
        QTest::newRow("negative half away from zero") << -10.25L << qint64(50) << qint64(-1050);
        QTest::newRow("negative down") << -10.24L << qint64(50) << qint64(-1000);
        QTest::newRow("zero") << 0.0L << qint64(100) << qint64(0);
    }
    void cashTotal()
    {
        QFETCH(long double, gross);
        QFETCH(qint64, step);
        QFETCH(qint64, cash);
        RowValue row;
        row.extended = gross;
        // Currency counts ten-thousandths, so cents are multiplied by 100: 1005 cents become
        // 100500.
        QCOMPARE(corvelle::CashTotal(row, step), std::optional<Currency>(Currency{cash * 100}));
        // The same amount goes through the currency field as well; both kinds of row must give the
        // same total.
        row.kind = RowValue::Kind::MoneyCurrency;
        row.currency = corvelle::ToCurrency(gross);
        QCOMPARE(corvelle::CashTotal(row, step), std::optional<Currency>(Currency{cash * 100}));
    }

    void outOfReach()
    {
        RowValue row;
        // 1e30 is 1e32 cents, far beyond the roughly 9.2e18 a qint64 holds, so the result must be
        // empty.
        row.extended = 1e30L;
        QVERIFY(!corvelle::CashTotal(row, 5));
        // Infinity where long double is no wider than double, otherwise a huge finite number; both
        // must be refused.
        row.extended = 1e300L * 1e300L;
        QVERIFY(!corvelle::CashTotal(row, 5));
    }

    void stepTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("cents"); // 0: refused
        QTest::addColumn<QString>("written");
        QTest::newRow("0.05") << "0.05" << qint64(5) << "0.05";
        QTest::newRow("0.1") << "0.1" << qint64(10) << "0.10";
        QTest::newRow("0.50") << "0.50" << qint64(50) << "0.50";
        QTest::newRow("1") << "1" << qint64(100) << "1";
        QTest::newRow("1.00") << "1.00" << qint64(100) << "1";
        QTest::newRow("a cent") << "0.01" << qint64(0) << "";
        QTest::newRow("2") << "2" << qint64(0) << "";
        QTest::newRow("three decimals") << "0.050" << qint64(0) << "";
        QTest::newRow("comma") << "0,05" << qint64(0) << "";
        QTest::newRow("negative") << "-0.05" << qint64(0) << "";
        QTest::newRow("word") << "five" << qint64(0) << "";
        QTest::newRow("none set") << "" << qint64(0) << "";
        QTest::newRow("blanks around") << " 0.05 " << qint64(5) << "0.05";
        QTest::newRow("point without decimals") << "1." << qint64(0) << "";
        QTest::newRow("decimals without units") << ".05" << qint64(0) << "";
        QTest::newRow("two points") << "0.0.5" << qint64(0) << "";
        QTest::newRow("four digits of units") << "0001" << qint64(0) << "";
        // U+0661 is the Arabic-Indic digit one, which Unicode-aware digit checks accept; only
        // ASCII digits may pass.
        QTest::newRow("other digits") << QString::fromUtf8("\u0661") << qint64(0) << "";
    }
    void stepTexts()
    {
        QFETCH(QString, text);
        QFETCH(qint64, cents);
        QFETCH(QString, written);
        const std::optional<qint64> step = corvelle::CashStepCents(text);
        QCOMPARE(step.value_or(0), cents);
        // Only accepted texts are written back, in normal form: "0.1" gives 10 cents and returns
        // as "0.10".
        if (step)
            QCOMPARE(corvelle::CashStepText(*step), written);
    }
};

// Runs the tests without creating an application object, so a test needing an event loop would
// need another macro.
QTEST_APPLESS_MAIN(CashRoundingTest)
#include "tst_core_cashrounding.moc"
