// History files as earlier versions of the program wrote them, in English,
// in German (the symbol after the number) and in French (no-break spaces),
// with every operation, tape markers, a found rate and escaped texts: the
// tape lists each entry with the money its window showed, totals them as
// before, and a new sum is saved after every old line, each kept byte for
// byte.
#include "support/PlainNumbers.h"

#include "core/calc/NumberText.h"
#include "core/history/History.h"
#include "core/history/Tape.h"
#include "ui/history/TapeModel.h"

#include <QApplication>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

using corvelle::HistoryEntry;

namespace {

QByteArray Fixture(const QString &name)
{
    QFile file(qEnvironmentVariable("CORVELLE_SOURCE_DIR") + QStringLiteral("/tests/data/history/") +
               name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("no fixture %s", qPrintable(file.fileName()));
    return file.readAll();
}

// The cents a shown result comes to: money is always shown with two decimals,
// and no symbol of these files has a digit, so its digits are the cents.
qint64 ShownCents(const QString &shown)
{
    QString digits;
    for (const QChar ch : shown) {
        if (ch.isDigit())
            digits += ch;
    }
    return digits.toLongLong();
}

// The totals written on one line, "rate count net tax gross [once]" for each
// rate, then "all count net tax gross".
QString TotalsLine(const corvelle::TapeTotals &totals)
{
    QStringList parts;
    for (const corvelle::RateTotal &rate : totals.rates) {
        parts << QStringLiteral("%1 %2 %3 %4 %5%6")
                     .arg(rate.rate.Canonical())
                     .arg(rate.count)
                     .arg(qint64(rate.net))
                     .arg(qint64(rate.tax))
                     .arg(qint64(rate.gross))
                     .arg(rate.taxOnTotalNet ? QStringLiteral(" %1").arg(qint64(*rate.taxOnTotalNet))
                                             : QString());
    }
    parts << QStringLiteral("all %1 %2 %3 %4")
                 .arg(totals.count)
                 .arg(qint64(totals.net))
                 .arg(qint64(totals.tax))
                 .arg(qint64(totals.gross));
    return parts.join(QStringLiteral("; "));
}

} // namespace

class HistoryFilesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom)); }
    void olderFilesListedTotalledAndKept_data();
    void olderFilesListedTotalledAndKept();
};

void HistoryFilesTest::olderFilesListedTotalledAndKept_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("entries");
    // As the earlier tape totalled them, but for the count: it left the row of
    // a sum on an empty amount (0.00 at 17.5 %) out, and every row with money
    // is counted now.
    QTest::addColumn<QString>("totals");

    QTest::newRow("English, with a symbol holding a tab, a backslash and line breaks")
        << "english.txt" << 13
        << "999999 1 99990101 999900009799 999999999900 999900010099; 20 5 134507 26901 161408; "
           "17.5 4 20333 3558 23891; 5 1 1999 100 2099; all 11 100146940 999900040358 "
           "1000000187298";
    QTest::newRow("German, the symbol after") << "german.txt" << 8
                                              << "19 4 143457 27257 170714; 7 2 93462943 6542406 "
                                                 "100005349; all 6 93606400 6569663 100176063";
    QTest::newRow("French, no-break spaces")
        << "french.txt" << 8
        << "20 2 223450 44690 268140; 10 1 100000 10000 110000; 5.5 1 9876543 543210 10419753; "
           "2.1 1 206 4 210; all 5 10200199 597904 10798103";
}

void HistoryFilesTest::olderFilesListedTotalledAndKept()
{
    QFETCH(QString, file);
    QFETCH(int, entries);
    QFETCH(QString, totals);
    const QByteArray written = Fixture(file);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("history.txt"));
    {
        QFile copy(path);
        QVERIFY(copy.open(QIODevice::WriteOnly));
        QCOMPARE(copy.write(written), written.size());
    }
    corvelle::HistoryLog log(path);
    const corvelle::HistoryLog::Loaded loaded = log.Load();
    QVERIFY(loaded.movedAside.isEmpty());
    QCOMPARE(loaded.fault, corvelle::HistoryFault::None);
    QCOMPARE(log.Entries().size(), entries);
    // Every entry is written as it was read.
    QCOMPARE(corvelle::SerialiseHistory(log.Entries()), written);

    TapeModel tape(log);
    tape.SetMoneyForm(corvelle::NumberFormat(), QStringLiteral("\u00a3"));
    tape.SetSpan({});
    QCOMPARE(tape.rowCount(), entries);
    const QList<QByteArray> lines = written.split('\n').mid(1, entries);
    for (int row = 0; row < entries; ++row) {
        const HistoryEntry &e = tape.Entry(row);
        const QList<QByteArray> fields = lines[row].split('\t');
        QCOMPARE(tape.index(row, TapeModel::Amount).data().toString(),
                 QString::fromUtf8(fields[2]));
        if (e.operation != HistoryEntry::Operation::AddTax &&
            e.operation != HistoryEntry::Operation::RemoveTax)
            continue;
        // The money the tape works with is the money the window showed.
        const bool added = e.operation == HistoryEntry::Operation::AddTax;
        const auto cents = [&](int column) {
            return tape.index(row, column).data(Qt::UserRole).toLongLong();
        };
        if (e.amount.IsEmpty())
            continue;
        QCOMPARE(cents(TapeModel::Tax), ShownCents(e.taxShown));
        QCOMPARE(cents(added ? TapeModel::Gross : TapeModel::Net), ShownCents(e.totalShown));
        QCOMPARE(cents(TapeModel::Net) + cents(TapeModel::Tax), cents(TapeModel::Gross));
    }

    QList<const HistoryEntry *> listed;
    for (const HistoryEntry &e : log.Entries())
        listed << &e;
    QCOMPARE(TotalsLine(corvelle::TotalTape(listed)), totals);

    // A new sum goes after the old lines, which stay as they were.
    HistoryEntry sum;
    sum.time = QDateTime(QDate(2027, 1, 4), QTime(12, 0), Qt::UTC);
    sum.amount = NumberFrom(QStringLiteral("100"));
    sum.rate = RateFrom(QStringLiteral("20"));
    sum.tax = NumberFrom(QStringLiteral("20.00"));
    sum.total = NumberFrom(QStringLiteral("120.00"));
    sum.taxShown = QStringLiteral("\u00a3 20.00");
    sum.totalShown = QStringLiteral("\u00a3 120.00");
    log.Append(sum);
    QVERIFY(log.Flush());
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray after = saved.readAll();
    QVERIFY(after.startsWith(written));
    QCOMPARE(after.mid(written.size()),
             QByteArray("2027-01-04T12:00:00.000Z\tadd\t100\t\t20\t\xc2\xa3 20.00\t\xc2\xa3 "
                        "120.00\t20.00\t120.00\n"));
    QCOMPARE(corvelle::ParseHistory(after)->constLast(), sum);
}

QTEST_MAIN(HistoryFilesTest)
#include "tst_historyfiles.moc"
