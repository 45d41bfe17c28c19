// The history of calculations: its file format, what makes a file damaged,
// the cap, writes that wait for the event loop, a writer killed inside a
// write, the CSV export; and the saved-rates setting.
#include "core/history/History.h"
#include "core/settings/SavedRates.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using corvelle::HistoryEntry;
using corvelle::HistoryLog;

namespace {

HistoryEntry Entry(int i, HistoryEntry::Operation operation = HistoryEntry::Operation::AddTax)
{
    HistoryEntry e;
    e.time = QDateTime(QDate(2026, 12, 16), QTime(17, 0, 0, i % 1000), Qt::UTC).addSecs(i);
    e.operation = operation;
    e.amount = QString::number(i) + QStringLiteral(".5");
    e.rate = QStringLiteral("17.5");
    e.taxShown = QStringLiteral("\u00a3 1,234.50");
    e.totalShown = QStringLiteral("\u00a3 %1").arg(i);
    e.taxPlain = QStringLiteral("1234.50");
    e.totalPlain = QString::number(i);
    return e;
}

QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestHistory : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString path() const { return m_dir.filePath(QStringLiteral("data/history.txt")); }

private slots:
    void init()
    {
        QDir(m_dir.path()).removeRecursively();
        QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("data"))));
    }

    void fileKeepsEveryField_data()
    {
        QTest::addColumn<QList<HistoryEntry>>("entries");
        QTest::newRow("none") << QList<HistoryEntry>();
        HistoryEntry rate = Entry(2, HistoryEntry::Operation::FindRate);
        rate.taxPaid = QStringLiteral("17.50");
        rate.taxShown.clear();
        QTest::newRow("three kinds")
            << QList<HistoryEntry>{Entry(1), Entry(2, HistoryEntry::Operation::RemoveTax), rate};
        // Symbols are the user's own text: whatever they hold comes back.
        HistoryEntry odd = Entry(3);
        odd.taxShown = QStringLiteral("a\tb\\t\nc\r\\");
        odd.totalShown = QStringLiteral("\u20ac\u202f1\u202f234,50 \u0001");
        QTest::newRow("tabs, breaks, backslashes") << QList<HistoryEntry>{odd};
    }

    void fileKeepsEveryField()
    {
        QFETCH(QList<HistoryEntry>, entries);
        const QByteArray bytes = corvelle::SerialiseHistory(entries);
        QCOMPARE(bytes.count('\n'), entries.size() + 1);
        QString error;
        const auto read = corvelle::ParseHistory(bytes, &error);
        QVERIFY2(read, qUtf8Printable(error));
        QCOMPARE(*read, entries);
    }

    void damagedFileIsMovedAside_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray good = corvelle::SerialiseHistory({Entry(1), Entry(2)});
        QTest::newRow("other file") << QByteArray("[Settings]\nx=1\n");
        QTest::newRow("cut off") << good.chopped(5);
        QTest::newRow("field missing") << QByteArray(good).replace("\tadd\t", "\t");
        QTest::newRow("bad escape")
            << corvelle::SerialiseHistory({Entry(1)}).replace("\u00a3", "\\q");
        QTest::newRow("not a number")
            << corvelle::SerialiseHistory({Entry(1)}).replace("\t17.5\t", "\t17,5\t");
        QTest::newRow("bad time")
            << corvelle::SerialiseHistory({Entry(1)}).replace("2026-12-16T", "2026-13-16T");
        QTest::newRow("not UTF-8")
            << corvelle::SerialiseHistory({Entry(1)}).replace("\xc2\xa3", "\xff\xfe");
    }

    void damagedFileIsMovedAside()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(!corvelle::ParseHistory(bytes));
        {
            QFile file(path());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
        HistoryLog log(path());
        const QString aside = log.Load();
        QVERIFY(aside.startsWith(path() + QStringLiteral(".damaged-")));
        QCOMPARE(ReadAll(aside), bytes);
        QVERIFY(!QFile::exists(path()));
        QVERIFY(log.Entries().isEmpty());
        // The history goes on in a new file.
        log.Append(Entry(5));
        log.Flush();
        QCOMPARE(*corvelle::ParseHistory(ReadAll(path())), QList<HistoryEntry>{Entry(5)});
    }

    void missingFileIsAnEmptyHistory()
    {
        HistoryLog log(path());
        QCOMPARE(log.Load(), QString());
        QVERIFY(log.Entries().isEmpty());
    }

    // Appends write nothing while the handler runs; the event loop then
    // writes once, with all of them. A log going away writes what waits.
    void writesWaitForTheEventLoopAndCoalesce()
    {
        {
            HistoryLog log(path());
            log.Append(Entry(1));
            log.Append(Entry(2));
            QVERIFY(!QFile::exists(path()));
            QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(path()), 10000);
            QCOMPARE(corvelle::ParseHistory(ReadAll(path()))->size(), 2);
            log.Append(Entry(3));
        }
        HistoryLog again(path());
        QCOMPARE(again.Load(), QString());
        QCOMPARE(again.Entries(), (QList<HistoryEntry>{Entry(1), Entry(2), Entry(3)}));
    }

    void keepingOffDeletesTheFileAndWritesNoMore()
    {
        HistoryLog log(path());
        log.Append(Entry(1));
        log.Flush();
        QVERIFY(QFile::exists(path()));
        log.Append(Entry(2)); // pending when keeping goes off
        log.SetKeeping(false);
        QVERIFY(!QFile::exists(path()));
        log.Append(Entry(3));
        log.Flush();
        QCoreApplication::processEvents();
        QVERIFY(!QFile::exists(path()));
        QCOMPARE(log.Entries().size(), 3);
        log.SetKeeping(true);
        log.Flush();
        QCOMPARE(corvelle::ParseHistory(ReadAll(path()))->size(), 3);
    }

    void cappedAtAThousandNewest()
    {
        HistoryLog log(path());
        QList<HistoryEntry> newest;
        for (int i = 0; i < corvelle::kHistoryCap + 5; ++i) {
            log.Append(Entry(i));
            // Written part of the way, so that later writes drop lines made before.
            if (i == 10 || i == corvelle::kHistoryCap + 1)
                log.Flush();
            if (i >= 5)
                newest << Entry(i);
        }
        log.Flush();
        QCOMPARE(*corvelle::ParseHistory(ReadAll(path())), newest);
        QCOMPARE(log.Entries(), newest);
        // A longer file, as another version might write, is cut on reading.
        QList<HistoryEntry> many(corvelle::kHistoryCap + 2, Entry(7));
        QCOMPARE(corvelle::ParseHistory(corvelle::SerialiseHistory(many))->size(),
                 corvelle::kHistoryCap);
    }

    void csvHasHeaderPlainNumbersNewestFirst()
    {
        HistoryEntry rate = Entry(2, HistoryEntry::Operation::FindRate);
        rate.taxPaid = QStringLiteral("17.50");
        const QByteArray csv = corvelle::HistoryCsv({Entry(1), rate});
        const QList<QByteArray> lines = csv.split('\n');
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines[0], QByteArray("time,operation,amount,tax paid,rate,tax,total\r"));
        QCOMPARE(lines[1], QByteArray("2026-12-16T17:00:02.002Z,find rate,2.5,17.50,17.5,,\r"));
        QCOMPARE(lines[2], QByteArray("2026-12-16T17:00:01.001Z,add tax,1.5,,17.5,1234.50,1\r"));
        QCOMPARE(lines[3], QByteArray());
    }

    // A writer killed at random moments, mostly inside a write, never leaves
    // a torn history: the file is always one whole version.
    void killedWriterNeverTearsTheFile()
    {
        const QString writer =
            QCoreApplication::applicationDirPath() + QStringLiteral("/store_writer");
        int checks = 0;
        for (int round = 0; round < 20; ++round) {
            QProcess process;
            process.start(writer, {QStringLiteral("history"), path()});
            QVERIFY2(process.waitForReadyRead(30000), qUtf8Printable(process.errorString()));
            QCOMPARE(process.readLine().trimmed(), QByteArray("ready"));
            QElapsedTimer running;
            running.start();
            const qint64 killAt = QRandomGenerator::global()->bounded(100);
            do {
                const auto seen = corvelle::ParseHistory(ReadAll(path()));
                QVERIFY2(seen, qUtf8Printable(QStringLiteral("round %1").arg(round)));
                ++checks;
            } while (running.elapsed() < killAt);
            process.kill();
            QVERIFY(process.waitForFinished(10000));

            QString error;
            const auto kept = corvelle::ParseHistory(ReadAll(path()), &error);
            QVERIFY2(kept, qUtf8Printable(QStringLiteral("round %1: %2").arg(round).arg(error)));
            QVERIFY(!kept->isEmpty());
            // Whole entries, numbered without a gap up to the last one written.
            const qsizetype n = kept->size();
            const qlonglong last = kept->constLast().amount.toLongLong();
            for (qsizetype i = 0; i < n; ++i) {
                const HistoryEntry &e = kept->at(i);
                QCOMPARE(e.amount.toLongLong(), last - (n - 1 - i));
                QCOMPARE(e.totalPlain, e.amount);
                QCOMPARE(e.taxShown.size(), 2 + e.amount.toLongLong() % 64);
            }
            QFile::remove(path());
        }
        QVERIFY(checks > 0);
        // Temporary copies of killed writes go at the next start.
        HistoryLog next(path());
        next.Load();
        QCOMPARE(QDir(m_dir.filePath(QStringLiteral("data"))).entryList(QDir::Files | QDir::Hidden),
                 QStringList());
    }

    void savedRatesSetting_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QStringList>("rates");
        QTest::newRow("empty") << QString() << QStringList();
        QTest::newRow("two") << QStringLiteral("20;5") << QStringList{"20", "5"};
        QTest::newRow("junk and repeats skipped")
            << QStringLiteral(" 20 ;abc;;5;20;17.5;-3;1,5") << QStringList{"20", "5", "17.5"};
        QTest::newRow("nine at most") << QStringLiteral("1;2;3;4;5;6;7;8;9;10;11")
                                      << QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9"};
    }

    void savedRatesSetting()
    {
        QFETCH(QString, setting);
        QFETCH(QStringList, rates);
        QCOMPARE(corvelle::ParseSavedRates(setting), rates);
        QCOMPARE(corvelle::ParseSavedRates(corvelle::JoinSavedRates(rates)), rates);
    }

    void plainRateFromTheField()
    {
        QCOMPARE(corvelle::PlainRate(QStringLiteral("17,5"), u','), QStringLiteral("17.5"));
        QCOMPARE(corvelle::PlainRate(QStringLiteral("20"), u'.'), QStringLiteral("20"));
        QCOMPARE(corvelle::PlainRate(QString(), u'.'), QString());
        QCOMPARE(corvelle::PlainRate(QStringLiteral("."), u'.'), QString());
    }
};

QTEST_GUILESS_MAIN(TestHistory)
#include "tst_core_history.moc"
