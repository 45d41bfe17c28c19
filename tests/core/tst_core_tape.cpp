// The tape's arithmetic: each sum's money as shown, the totals per rate with
// the tax of each rate's total net where it differs, and the periods.
#include "core/calc/TaxCalc.h"
#include "core/history/Tape.h"
#include "core/settings/SavedRates.h"
#include "support/PlainNumbers.h"

#include <QProcess>
#include <QTemporaryFile>
#include <QTest>

using corvelle::HistoryEntry;
using Op = HistoryEntry::Operation;

namespace {

// A sum as the window keeps it: amount and rate as typed, results plain.
HistoryEntry Sum(Op operation, const QString &amount, const QString &rate, const QString &tax,
                 const QString &total)
{
    // Fields not set here keep their defaults; a find-rate row adds its taxPaid afterwards. An
    // empty tax or total text stands for a sum whose results were not kept. The fixed UTC time is
    // the same for each sum, so nothing in these tests depends on the clock.
    HistoryEntry e;
    e.time = QDateTime(QDate(2027, 1, 1), QTime(12, 0), Qt::UTC);
    e.operation = operation;
    e.amount = NumberFrom(amount);
    e.rate = RateFrom(rate);
    e.tax = NumberFrom(tax);
    e.total = NumberFrom(total);
    return e;
}

// A sum as the window keeps it, worked out by the calculation itself.
HistoryEntry Calculated(Op operation, const QString &amount, const QString &rate)
{
    // The calculation reports its results through the TaxRows callbacks instead of returning them,
    // so this receiver keeps the two rows needed and ignores the captions.
    struct Rows : corvelle::TaxRows
    {
        corvelle::RowValue tax, total;
        void SetCaptions(corvelle::Caption, corvelle::Caption, corvelle::Caption) override {}
        void TaxRow(const corvelle::RowValue &row) override { tax = row; }
        void TotalRow(const corvelle::RowValue &row) override { total = row; }
    } rows;
    // Every operation other than AddTax takes the RemoveTax branch, so a FindRate sum must not be
    // passed in.
    if (operation == Op::AddTax)
        corvelle::AddTax(corvelle::ReadNumberText(amount), corvelle::ReadNumberText(rate), rows);
    else
        corvelle::RemoveTax(corvelle::ReadNumberText(amount), corvelle::ReadNumberText(rate), rows);
    // The rows go back through text and Sum, so a calculated entry is built the same way as one
    // written out by hand.
    return Sum(operation, amount, rate, corvelle::RowNumber(rows.tax),
               corvelle::RowNumber(rows.total));
}

// Takes 128 bits because the totals at the field limits exceed qint64. The point is fixed and the
// second format character left null, since the text is compared with Python's plain two-decimal
// output.
QString Plain(__int128 cents)
{
    return corvelle::FormatNumber(corvelle::WideCents{cents}, corvelle::NumberFormat{u'.', QChar()});
}

// The pointers refer to the elements of the caller's list, which must outlive them and stay
// unmodified while they are in use.
QList<const HistoryEntry *> Pointers(const QList<HistoryEntry> &entries)
{
    QList<const HistoryEntry *> out;
    for (const HistoryEntry &e : entries)
        out << &e;
    return out;
}

} // namespace

// Qt Test runs a slot once for each row that the slot of the same name ending in _data adds, so
// the two must agree on column names and types.
class TstTape : public QObject
{
    Q_OBJECT
private slots:
    void linesTakeWhatTheSumShowed_data();
    void linesTakeWhatTheSumShowed();
    void totalsPerRate();
    void roundingOfTheTotalNetShownWhereItDiffers_data();
    void roundingOfTheTotalNetShownWhereItDiffers();
    void canonicalRates_data();
    void canonicalRates();
    void periods_data();
    void periods();
    void rateNames_data();
    void rateNames();
    void totalsAtTheFieldsLimits();
};

void TstTape::linesTakeWhatTheSumShowed_data()
{
    QTest::addColumn<HistoryEntry>("entry");
    QTest::addColumn<bool>("counted");
    QTest::addColumn<qint64>("net");
    QTest::addColumn<qint64>("tax");
    QTest::addColumn<qint64>("gross");
    QTest::newRow("added") << Sum(Op::AddTax, "100", "17.5", "17.50", "117.50") << true
                           << qint64(10000) << qint64(1750) << qint64(11750);
    // With RemoveTax the typed amount is the gross and the total is the net: 117.50 less 17.50
    // gives 100.00, the same three figures as the row above.
    QTest::newRow("taken out: the amount is the gross")
        << Sum(Op::RemoveTax, "117.5", "17.5", "17.50", "100.00") << true << qint64(10000)
        << qint64(1750) << qint64(11750);
    // The net is taken as rounded money: 10.005 becomes 1001 cents, with the half going up. Tax is
    // 2.001, shown as 2.00, and the total 12.006, shown as 12.01, so 1001 + 200 = 1201 still adds
    // up.
    QTest::newRow("typed amount with more decimals, as money shows it")
        << Sum(Op::AddTax, "10.005", "20", "2.00", "12.01") << true << qint64(1001) << qint64(200)
        << qint64(1201);
    // This entry has an amount, a rate and a tax paid, yet must give no line, because its
    // operation is FindRate.
    HistoryEntry rate = Sum(Op::FindRate, "117.5", "17.5", "", "");
    rate.taxPaid = NumberFrom(QStringLiteral("17.5"));
    QTest::newRow("find-rate sums are not counted") << rate << false << qint64(0) << qint64(0)
                                                    << qint64(0);
    // Amount and rate would be enough to work the tax out again, but a line is expected only from
    // results that were kept.
    QTest::newRow("no results kept") << Sum(Op::AddTax, "100", "20", "", "") << false << qint64(0)
                                     << qint64(0) << qint64(0);
}

void TstTape::linesTakeWhatTheSumShowed()
{
    QFETCH(HistoryEntry, entry);
    QFETCH(bool, counted);
    const auto line = corvelle::TapeLineOf(entry);
    // QCOMPARE leaves the function on a mismatch, and the return below handles the uncounted rows,
    // so the optional is dereferenced only when it holds a line.
    QCOMPARE(line.has_value(), counted);
    if (!counted)
        return;
    QFETCH(qint64, net);
    QFETCH(qint64, tax);
    QFETCH(qint64, gross);
    QCOMPARE(line->net, net);
    QCOMPARE(line->tax, tax);
    QCOMPARE(line->gross, gross);
}

void TstTape::totalsPerRate()
{
    // 100, 200 and 50 at 20 %, then 10 and 30 at 5 %, and a rate found between.
    QList<HistoryEntry> sums = {
        Sum(Op::AddTax, "100", "20", "20.00", "120.00"),
        Sum(Op::AddTax, "200", "20.0", "40.00", "240.00"),
        Sum(Op::FindRate, "120", "20.00", "", ""),
        Sum(Op::RemoveTax, "60", "20", "10.00", "50.00"),
        Sum(Op::AddTax, "10", "5", "0.50", "10.50"),
        Sum(Op::AddTax, "30", "5", "1.50", "31.50"),
    };
    // The rates 20, 20.0 and 20 must fall into one group, and the FindRate entry at 20.00 must not
    // join it.
    const corvelle::TapeTotals totals = corvelle::TotalTape(Pointers(sums));
    QCOMPARE(totals.rates.size(), 2);
    const corvelle::RateTotal &standard = totals.rates[0];
    QCOMPARE(standard.rate.Canonical(), QStringLiteral("20"));
    QCOMPARE(standard.count, 3);
    // The taken-out sum adds its total, 50.00, to the net and its amount, 60.00, to the gross: 100
    // + 200 + 50 = 350.00 and 120 + 240 + 60 = 420.00.
    QCOMPARE(standard.net, qint64(35000));
    QCOMPARE(standard.tax, qint64(7000));
    QCOMPARE(standard.gross, qint64(42000));
    // 20 % of the total net 350.00 is 70.00, equal to the added line taxes, so the optional stays
    // empty.
    QVERIFY(!standard.taxOnTotalNet);
    const corvelle::RateTotal &reduced = totals.rates[1];
    QCOMPARE(reduced.rate.Canonical(), QStringLiteral("5"));
    QCOMPARE(reduced.count, 2);
    QCOMPARE(reduced.net, qint64(4000));
    QCOMPARE(reduced.tax, qint64(200));
    QCOMPARE(reduced.gross, qint64(4200));
    // Three sums at 20 % and two at 5 %; the find-rate entry is left out of the overall count as
    // well.
    QCOMPARE(totals.count, 5);
    QCOMPARE(totals.tax, qint64(7200));
    QCOMPARE(totals.gross, qint64(46200));
    QVERIFY(!totals.RoundingDiffers());
}

void TstTape::roundingOfTheTotalNetShownWhereItDiffers_data()
{
    QTest::addColumn<QList<HistoryEntry>>("sums");
    QTest::addColumn<qint64>("lineTaxes");
    QTest::addColumn<qint64>("taxOnTotal"); // -1: the same figure
    // 17.5 % of 0.10 is 0.0175, rounded to 0.02 on each line, which makes 0.06. On the total net
    // of 0.30 the tax is 0.0525, rounded to 0.05.
    QTest::newRow("three lines rounded up each")
        << QList<HistoryEntry>{Sum(Op::AddTax, "0.10", "17.5", "0.02", "0.12"),
                               Sum(Op::AddTax, "0.10", "17.5", "0.02", "0.12"),
                               Sum(Op::AddTax, "0.10", "17.5", "0.02", "0.12")}
        << qint64(6) << qint64(5);
    // The difference can go the other way: 10 % of 0.04 rounds to nothing twice, while 10 % of
    // 0.08 is 0.008 and rounds to 0.01.
    QTest::newRow("lines rounded down each")
        << QList<HistoryEntry>{Sum(Op::AddTax, "0.04", "10", "0.00", "0.04"),
                               Sum(Op::AddTax, "0.04", "10", "0.00", "0.04")}
        << qint64(0) << qint64(1);
    QTest::newRow("even lines agree")
        << QList<HistoryEntry>{Sum(Op::AddTax, "10", "10", "1.00", "11.00"),
                               Sum(Op::AddTax, "20", "10", "2.00", "22.00")}
        << qint64(300) << qint64(-1);
}

void TstTape::roundingOfTheTotalNetShownWhereItDiffers()
{
    QFETCH(QList<HistoryEntry>, sums);
    QFETCH(qint64, lineTaxes);
    QFETCH(qint64, taxOnTotal);
    const corvelle::TapeTotals totals = corvelle::TotalTape(Pointers(sums));
    QCOMPARE(totals.rates.size(), 1);
    QCOMPARE(totals.rates[0].tax, lineTaxes);
    // An empty optional becomes -1 to match the data column. No row has a negative tax, so -1
    // cannot be mistaken for a real figure.
    QCOMPARE(totals.rates[0].taxOnTotalNet.value_or(-1), taxOnTotal);
    QCOMPARE(totals.RoundingDiffers(), taxOnTotal != -1);
}

void TstTape::canonicalRates_data()
{
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("canonical");
    QTest::newRow("whole") << "20" << "20";
    QTest::newRow("trailing zeros") << "20.00" << "20";
    QTest::newRow("bare point") << "20." << "20";
    QTest::newRow("leading zeros") << "007.50" << "7.5";
    QTest::newRow("no whole part") << ".5" << "0.5";
    QTest::newRow("zero") << "0.0" << "0";
    // Zeros are dropped only after a decimal point; stripping them from a whole number would turn
    // 100 into 1.
    QTest::newRow("tens kept") << "100" << "100";
    QTest::newRow("a found rate below zero") << "-5.50" << "-5.5";
    QTest::newRow("many decimals") << "17.125000" << "17.125";
}

// Every form of a rate is one rate, ordered by value, and keeps its own form.
void TstTape::canonicalRates()
{
    QFETCH(QString, rate);
    QFETCH(QString, canonical);
    const corvelle::Rate written = RateFrom(rate);
    QCOMPARE(written.Canonical(), canonical);
    // Plain gives back the text as typed, while Canonical is the shared form, so a rate carries
    // both.
    QCOMPARE(written.Plain(), rate);
    QVERIFY(written == RateFrom(canonical));
    // An appended 1 changes the value in each row: 20 becomes 201, 7.5 becomes 7.51 and 0 becomes
    // 01.
    QVERIFY(written != RateFrom(canonical + QStringLiteral("1")));
    // Compared as text, 20 would sort after 1000, so this holds for that row only if the order is
    // by value.
    QVERIFY(written < RateFrom(QStringLiteral("1000")));
}

void TstTape::periods_data()
{
    QTest::addColumn<int>("period");
    QTest::addColumn<QDateTime>("from");
    QTest::addColumn<QDateTime>("to");
    const auto at = [](int y, int m, int d) { return QDateTime(QDate(y, m, d), QTime(0, 0), Qt::UTC); };
    using P = corvelle::TapePeriod;
    // Now is Wednesday 2027-05-19, weeks start on Monday.
    QTest::newRow("today") << int(P::Today) << at(2027, 5, 19) << at(2027, 5, 20);
    QTest::newRow("week") << int(P::ThisWeek) << at(2027, 5, 17) << at(2027, 5, 24);
    QTest::newRow("month") << int(P::ThisMonth) << at(2027, 5, 1) << at(2027, 6, 1);
    QTest::newRow("quarter") << int(P::ThisQuarter) << at(2027, 4, 1) << at(2027, 7, 1);
    QTest::newRow("year") << int(P::ThisYear) << at(2027, 1, 1) << at(2028, 1, 1);
    // Invalid date-times at both ends mean the span has no bounds, and now must still count as
    // inside it.
    QTest::newRow("all") << int(P::All) << QDateTime() << QDateTime();
    // periods() passes 10 March before 2 March. The span must start at the earlier day and end at
    // the midnight after the later one, 11 March.
    QTest::newRow("range either way round, both days in")
        << int(P::Range) << at(2027, 3, 2) << at(2027, 3, 11);
    // The start is the exact moment the tape was begun, 09:30, not the midnight of that day, and
    // there is no end.
    QTest::newRow("since the new tape")
        << int(P::SinceNewTape) << QDateTime(QDate(2027, 5, 18), QTime(9, 30), Qt::UTC)
        << QDateTime();
}

void TstTape::periods()
{
    QFETCH(int, period);
    QFETCH(QDateTime, from);
    QFETCH(QDateTime, to);
    const QDateTime now(QDate(2027, 5, 19), QTime(15, 45), Qt::UTC);
    const corvelle::TimeSpan span =
        corvelle::PeriodSpan(static_cast<corvelle::TapePeriod>(period), now, Qt::Monday,
                             QDate(2027, 3, 10), QDate(2027, 3, 2),
                             QDateTime(QDate(2027, 5, 18), QTime(9, 30), Qt::UTC));
    QCOMPARE(span.from, from);
    QCOMPARE(span.to, to);
    // Now lies in each period except the range, which ended in March.
    QCOMPARE(span.Contains(now), period != int(corvelle::TapePeriod::Range));
    // One millisecond before the start must be outside. The row without a start has no such moment
    // to check.
    if (from.isValid())
        QVERIFY(!span.Contains(from.addMSecs(-1)));
}

void TstTape::rateNames_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QStringList>("rateAndName");
    QTest::newRow("two names") << "20=Standard;5=Reduced"
                               << QStringList{"20", "Standard", "5", "Reduced"};
    QTest::newRow("escaped characters") << "20=Food\\; drink \\= \\\\ more"
                                        << QStringList{"20", "Food; drink = \\ more"};
    // Only the entry for 0 survives, with its spaces trimmed and inner runs reduced to one. 17.5
    // is not among the saved rates, 5 has no name, =x has no rate and junk has no equals sign.
    QTest::newRow("rates not saved and empty names skipped")
        << "17.5=Old;5=;0=  Zero   rated ;=x;junk" << QStringList{"0", "Zero rated"};
    QTest::newRow("older settings: none") << "" << QStringList{};
    QTest::newRow("a name under another form of a saved rate") << "20.00=Standard;05=Reduced"
                                                                << QStringList{"20.00", "Standard", "05", "Reduced"};
}

void TstTape::rateNames()
{
    QFETCH(QString, setting);
    QFETCH(QStringList, rateAndName);
    const QList<corvelle::Rate> saved = {RateFrom(QStringLiteral("20")),
                                         RateFrom(QStringLiteral("5")),
                                         RateFrom(QStringLiteral("0"))};
    const QMap<corvelle::Rate, QString> names = corvelle::ParseRateNames(setting, saved);
    QMap<corvelle::Rate, QString> expected;
    for (qsizetype i = 0; i + 1 < rateAndName.size(); i += 2)
        expected.insert(RateFrom(rateAndName[i]), rateAndName[i + 1]);
    // Rates compare by value, so this passes even if a key came back as 20 instead of 20.00; the
    // loop below checks the written form. It can advance both iterators together because the maps
    // are equal by then.
    QCOMPARE(names, expected);
    // Each name keeps the form of the rate it was stored under.
    for (auto it = names.cbegin(), want = expected.cbegin(); it != names.cend(); ++it, ++want)
        QCOMPARE(it.key().Plain(), want.key().Plain());
    // A named rate is found by any form of it.
    for (const corvelle::Rate &rate : expected.keys()) {
        const QString canonical = rate.Canonical();
        // Adding zeros makes another form of the same value, such as 20.00 for 20, and the lookup
        // must still find the name.
        QVERIFY(names.contains(RateFrom(canonical + (canonical.contains(u'.') ? "00" : ".00"))));
    }
    // What is written reads back the same.
    QCOMPARE(corvelle::ParseRateNames(corvelle::JoinRateNames(names), saved), names);
}

// A thousand sums as large as the fields let them be, totalled exactly: the
// same figures as Python's decimal adds from the sums' own results.
void TstTape::totalsAtTheFieldsLimits()
{
    // The largest amount at the largest rate gives a tax of 99999899990000.01, about 10^16 cents,
    // so 923 such sums are needed to pass the qint64 maximum that the last check relies on. The
    // amounts have at most two decimals, so Python can add them unrounded and still match the
    // tape's cents.
    const QStringList amounts = {"9999999999", "999999999.9", "1", "9999999.99"};
    const QStringList rates = {"999999", "99999.9", "0.0001"};
    QList<HistoryEntry> sums;
    QByteArray lines;
    for (int i = 0; i < corvelle::kHistoryCap; ++i) {
        // Mostly the largest of all, then a mix of the others.
        const bool largest = i < 950;
        // In the mix, odd positions remove tax and even ones add it. As the amounts cycle by four,
        // the second and fourth are the ones used as gross figures.
        const Op operation = !largest && i % 2 ? Op::RemoveTax : Op::AddTax;
        sums << Calculated(operation, largest ? amounts[0] : amounts[i % amounts.size()],
                           largest ? rates[0] : rates[i % rates.size()]);
        const HistoryEntry &e = sums.constLast();
        // Each line carries the results already rounded per sum, so Python only adds them up and
        // does not repeat the tax calculation.
        lines += (operation == Op::AddTax ? "add " : "remove ") + e.amount.Plain().toLatin1() +
                 ' ' + e.rate.Plain().toLatin1() + ' ' + e.tax.Plain().toLatin1() + ' ' +
                 e.total.Plain().toLatin1() + '\n';
    }
    const corvelle::TapeTotals totals = corvelle::TotalTape(Pointers(sums));
    QCOMPARE(totals.count, corvelle::kHistoryCap);
    QStringList program;
    // The lines are compared in order with rates that Python sorts in descending order, so
    // TotalTape must list the highest rate first. Field order and spacing must match the script's
    // output format.
    for (const corvelle::RateTotal &rate : totals.rates)
        program << QStringLiteral("%1 %2 %3 %4 %5")
                       .arg(rate.rate.Canonical())
                       .arg(rate.count)
                       .arg(Plain(rate.net), Plain(rate.tax), Plain(rate.gross));
    program << QStringLiteral("all %1 %2 %3 %4")
                   .arg(totals.count)
                   .arg(Plain(totals.net), Plain(totals.tax), Plain(totals.gross));

    QTemporaryFile file;
    QVERIFY(file.open());
    file.write(lines);
    // Closing writes out buffered data before Python reads the file. The file itself stays until
    // the object is destroyed at the end of the test.
    file.close();
    // The script sorts net from gross by the operation, as the tape does, and groups by decimal
    // value. The sums stay well within Decimal's default 28 digits, so its additions are exact.
    const QString script = QStringLiteral(R"(
import sys
from decimal import Decimal
rates = {}
for line in open(sys.argv[1]):
    op, amount, rate, tax, total = line.split()
    net, gross = (Decimal(amount), Decimal(total)) if op == 'add' else (Decimal(total), Decimal(amount))
    r = rates.setdefault(Decimal(rate), [0, Decimal(0), Decimal(0), Decimal(0)])
    r[0] += 1; r[1] += net; r[2] += Decimal(tax); r[3] += gross
def f(d): return format(d.quantize(Decimal('0.01')), 'f')
out = []
for rate in sorted(rates, reverse=True):
    c, n, t, g = rates[rate]
    out.append('%s %d %s %s %s' % (format(rate.normalize(), 'f'), c, f(n), f(t), f(g)))
out.append('all %d %s %s %s' % (sum(r[0] for r in rates.values()),
    f(sum(r[1] for r in rates.values())), f(sum(r[2] for r in rates.values())),
    f(sum(r[3] for r in rates.values()))))
print('\n'.join(out))
)");
    QProcess python;
    python.start(QStringLiteral("python3"), {QStringLiteral("-c"), script, file.fileName()});
    // The test needs python3 on the path: if it cannot start or takes over a minute, this fails
    // the test instead of skipping it.
    QVERIFY(python.waitForFinished(60000));
    QCOMPARE(python.exitCode(), 0);
    // trimmed() removes the newline that print adds, which the joined lines lack.
    QCOMPARE(program.join(u'\n'), QString::fromUtf8(python.readAllStandardOutput()).trimmed());
    // Past what 64 bits of cents hold.
    QVERIFY(totals.tax > __int128(std::numeric_limits<qint64>::max()));
}

// Gives the test a main with a QCoreApplication and no GUI. The moc output is included after it
// because the Q_OBJECT class is defined in a source file, not a header.
QTEST_GUILESS_MAIN(TstTape)
#include "tst_core_tape.moc"
