// The tape as CSV, for this computer's spreadsheet and plain: the columns
// and what each holds, the separators and the mark of each form, numbers
// without symbol or grouping, local times with their offset, and text a
// spreadsheet would run as a formula written as text.
#include "core/history/TapeCsv.h"
#include "support/PlainNumbers.h"

#include <QTest>

#include <ctime>

using corvelle::HistoryEntry;
using Op = HistoryEntry::Operation;

namespace {

// Builds one tape entry at 11:minute UTC from plain texts. `total` is the result of the sum, so it
// is the gross for Add tax and the net for Remove tax: 117.5 at 17.5 with tax 17.50 has the total
// 100.00. The tax paid stays unset; a Find rate entry gets it afterwards.
HistoryEntry Sum(Op operation, const QString &amount, const QString &rate, const QString &tax,
                 const QString &total, int minute)
{
    HistoryEntry e;
    e.time = QDateTime(QDate(2027, 1, 4), QTime(11, minute), Qt::UTC);
    e.operation = operation;
    e.amount = NumberFrom(amount);
    e.rate = RateFrom(rate);
    e.tax = NumberFrom(tax);
    e.total = NumberFrom(total);
    return e;
}

// Fixed words, so the expected bytes don't depend on a translation. The order of each list
// matters, as the headings and operation names are plain lists without keys.
corvelle::CsvWords English()
{
    corvelle::CsvWords words;
    words.headings = QStringList{"Date", "Time", "Operation", "Amount", "Rate", "Rate name",
                                 "Net", "Tax", "Gross", "Tax paid"};
    words.operations = QStringList{"Add tax", "Remove tax", "Find rate", "New tape"};
    words.totalsHeadings = QStringList{"Rate", "Sums", "Net", "Tax", "Tax on total net", "Gross"};
    words.allRates = QStringLiteral("All rates");
    return words;
}

} // namespace

class TestTapeCsv : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before the first test, so the expected rows can hold fixed local
    // times.
    void initTestCase()
    {
        // Local times are Berlin's: an hour ahead of UTC in January.
        qputenv("TZ", "Europe/Berlin");
        // Makes the C library take up the changed TZ.
        tzset();
    }

    void bothForms_data()
    {
        QTest::addColumn<bool>("spreadsheet");
        QTest::addColumn<QByteArray>("expected");
        // The decimal comma forces ";" between fields, so the name "Standard; food" needs quotes
        // here. Amounts and rates keep their own digits (1234,5) while money has two decimals
        // (1234,50). The totals count the three Add and Remove sums only: 1234,50 + 0,00 + 100,00
        // = 1334,50 net, without the Find rate row or the new tape mark.
        QTest::newRow("for a German spreadsheet")
            << true
            << QByteArray("\xef\xbb\xbf"
                          "Date;Time;Operation;Amount;Rate;Rate name;Net;Tax;Gross;Tax paid\r\n"
                          "2027-01-04;12:00:00+01:00;Add tax;1234,5;20;\"Standard; food\";1234,50;246,90;1481,40\r\n"
                          "2027-01-04;12:01:00+01:00;Remove tax;117,5;17,5;\"'=HYPERLINK(\"\"http://x\"\",\"\"y\"\")\";100,00;17,50;117,50\r\n"
                          "2027-01-04;12:02:00+01:00;Find rate;117,5;17,5;\"'=HYPERLINK(\"\"http://x\"\",\"\"y\"\")\";;;117,50;17,50\r\n"
                          "2027-01-04;12:03:00+01:00;New tape\r\n"
                          "2027-01-04;12:04:00+01:00;Add tax;;20;\"Standard; food\";0,00;0,00;0,00\r\n"
                          "\r\n"
                          "Rate;Sums;Net;Tax;Tax on total net;Gross\r\n"
                          "20;2;1234,50;246,90;;1481,40\r\n"
                          "17,5;1;100,00;17,50;;117,50\r\n"
                          "All rates;3;1334,50;264,40;;1598,90\r\n");
        // With "," between fields the semicolon in the name needs no quotes, but the formula does,
        // as it holds commas and quotes. Its inner quotes are doubled, and the apostrophe in front
        // stays in this form too.
        QTest::newRow("plain")
            << false
            << QByteArray("Date,Time,Operation,Amount,Rate,Rate name,Net,Tax,Gross,Tax paid\r\n"
                          "2027-01-04,12:00:00+01:00,Add tax,1234.5,20,Standard; food,1234.50,246.90,1481.40\r\n"
                          "2027-01-04,12:01:00+01:00,Remove tax,117.5,17.5,\"'=HYPERLINK(\"\"http://x\"\",\"\"y\"\")\",100.00,17.50,117.50\r\n"
                          "2027-01-04,12:02:00+01:00,Find rate,117.5,17.5,\"'=HYPERLINK(\"\"http://x\"\",\"\"y\"\")\",,,117.50,17.50\r\n"
                          "2027-01-04,12:03:00+01:00,New tape\r\n"
                          "2027-01-04,12:04:00+01:00,Add tax,,20,Standard; food,0.00,0.00,0.00\r\n"
                          "\r\n"
                          "Rate,Sums,Net,Tax,Tax on total net,Gross\r\n"
                          "20,2,1234.50,246.90,,1481.40\r\n"
                          "17.5,1,100.00,17.50,,117.50\r\n"
                          "All rates,3,1334.50,264.40,,1598.90\r\n");
    }

    void bothForms()
    {
        QFETCH(bool, spreadsheet);
        QFETCH(QByteArray, expected);
        // Find rate has neither tax nor total, which leaves Net and Tax empty; the amount is shown
        // again as the gross.
        HistoryEntry found = Sum(Op::FindRate, "117.5", "17.5", "", "", 2);
        found.taxPaid = NumberFrom(QStringLiteral("17.50"));
        // A new tape mark has only a time and an operation, and its row ends after the operation.
        HistoryEntry marker;
        marker.time = QDateTime(QDate(2027, 1, 4), QTime(11, 3), Qt::UTC);
        marker.operation = Op::NewTape;
        const QList<HistoryEntry> entries = {
            Sum(Op::AddTax, "1234.5", "20", "246.90", "1481.40", 0),
            Sum(Op::RemoveTax, "117.5", "17.5", "17.50", "100.00", 1), found, marker,
            Sum(Op::AddTax, "", "20", "0.00", "0.00", 4)};
        // The rows point into `entries`, which must stay alive and unchanged until the CSV is
        // made.
        QList<const HistoryEntry *> rows;
        for (const HistoryEntry &e : entries)
            rows << &e;
        // The key 20.0 has to find the entries whose rate was written "20", so equal rates must
        // match whatever their decimals.
        const QMap<corvelle::Rate, QString> names = {
            {RateFrom(QStringLiteral("20.0")), QStringLiteral("Standard; food")},
            {RateFrom(QStringLiteral("17.5")), QStringLiteral("=HYPERLINK(\"http://x\",\"y\")")}};
        const corvelle::CsvForm form = spreadsheet ? corvelle::CsvForm::Spreadsheet(u',')
                                                   : corvelle::CsvForm::Plain();
        const QByteArray csv =
            corvelle::TapeCsv(rows, form, English(), names, corvelle::TotalTape(rows));
        // Comparing line by line makes a failure show the line that differs. Each piece keeps its
        // "\r", and the empty piece after the last "\n" checks the final line end.
        const QList<QByteArray> got = csv.split('\n');
        const QList<QByteArray> want = expected.split('\n');
        for (qsizetype i = 0; i < std::min(got.size(), want.size()); ++i)
            QCOMPARE(got[i], want[i]);
        // Compared last, since the loop stops at the shorter list and would miss lost or extra
        // lines.
        QCOMPARE(got.size(), want.size());
    }

    // A spreadsheet of a locale with a decimal point takes commas between
    // fields; times west of UTC say so.
    void separatorsAndOffsets()
    {
        const corvelle::CsvForm english = corvelle::CsvForm::Spreadsheet(u'.');
        QCOMPARE(english.separator, QChar(u','));
        QCOMPARE(english.decimal, QChar(u'.'));
        QVERIFY(english.byteOrderMark);
        // Newfoundland is 3:30 behind UTC in January, so 11:00 UTC becomes 07:30 and the offset
        // has minutes as well as a sign.
        qputenv("TZ", "America/St_Johns");
        tzset();
        const HistoryEntry e = Sum(Op::AddTax, "1", "20", "0.20", "1.20", 0);
        const QByteArray csv = corvelle::TapeCsv({&e}, corvelle::CsvForm::Plain(), English(), {});
        // Set back before the comparison, because a failing QCOMPARE leaves the function at once
        // and later tests would run in the wrong zone.
        qputenv("TZ", "Europe/Berlin");
        tzset();
        // Without names the Rate name field is empty but keeps its separators.
        QCOMPARE(csv.split('\n').value(1), QByteArray("2027-01-04,07:30:00-03:30,Add tax,1,20,,1.00,0.20,1.20\r"));
    }
};

QTEST_GUILESS_MAIN(TestTapeCsv)
#include "tst_core_tapecsv.moc"
