// The history of calculations: its file format, what makes a file damaged,
// the cap, writes that wait for the event loop, a writer killed inside a
// write; and the saved-rates setting.
#include "support/Files.h"

#include "core/calc/NumberText.h"
#include "core/calc/TaxCalc.h"
#include "core/history/History.h"
#include "core/settings/SavedRates.h"
#include "support/PlainNumbers.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using corvelle::HistoryEntry;
using corvelle::HistoryLog;
using corvelle::test::ReadAll;

Q_DECLARE_METATYPE(corvelle::HistoryFault)

namespace {

HistoryEntry Entry(int i, HistoryEntry::Operation operation = HistoryEntry::Operation::AddTax)
{
    HistoryEntry e;
    e.time = QDateTime(QDate(2026, 12, 16), QTime(17, 0, 0, i % 1000), Qt::UTC).addSecs(i);
    e.operation = operation;
    e.amount = NumberFrom(QString::number(i) + QStringLiteral(".5"));
    e.rate = RateFrom(QStringLiteral("17.5"));
    e.taxShown = QStringLiteral("\u00a3 1,234.50");
    e.totalShown = QStringLiteral("\u00a3 %1").arg(i);
    e.tax = NumberFrom(QStringLiteral("1234.50"));
    e.total = NumberFrom(QString::number(i));
    return e;
}

} // namespace

class TestHistory : public QObject
{
    Q_OBJECT

private:
    // Lives as long as the test object and is shared by the tests; init empties it so that no file
    // carries over.
    QTemporaryDir m_dir;
    QString path() const { return m_dir.filePath(QStringLiteral("data/history.txt")); }

private slots:
    void init()
    {
        // Removes the temporary directory itself along with its contents; mkpath then makes it
        // again together with its data folder. Qt Test calls init before each data row too.
        QDir(m_dir.path()).removeRecursively();
        QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("data"))));
    }

    void fileKeepsEveryField_data()
    {
        QTest::addColumn<QList<HistoryEntry>>("entries");
        QTest::newRow("none") << QList<HistoryEntry>();
        HistoryEntry rate = Entry(2, HistoryEntry::Operation::FindRate);
        rate.taxPaid = NumberFrom(QStringLiteral("17.50"));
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

    // A damaged file is kept aside as it was; the lines that can be read
    // stay in the history, which goes on in a new file.
    void damagedFileIsMovedAside_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QList<HistoryEntry>>("kept");
        QTest::addColumn<int>("unreadLines"); // 0: not a history at all
        const QList<HistoryEntry> two = {Entry(1), Entry(2)};
        const QByteArray good = corvelle::SerialiseHistory(two);
        QTest::newRow("other file") << QByteArray("[Settings]\nx=1\n") << QList<HistoryEntry>()
                                    << 0;
        QTest::newRow("cut off in the last line")
            << good.chopped(5) << QList<HistoryEntry>{Entry(1)} << 1;
        QTest::newRow("cut off after a line break")
            << good + QByteArray("2026") << two << 1;
        QTest::newRow("field missing") << QByteArray(good).replace("\tadd\t", "\t")
                                       << QList<HistoryEntry>() << 2;
        const QByteArray first = corvelle::SerialiseHistory({Entry(1)});
        const QByteArray second = corvelle::SerialiseHistory({Entry(2)}).mid(first.indexOf('\n') + 1);
        QTest::newRow("bad escape, then a good line")
            << QByteArray(first).replace("\u00a3", "\\q") + second
            << QList<HistoryEntry>{Entry(2)} << 1;
        QTest::newRow("not a number")
            << QByteArray(first).replace("\t17.5\t", "\t17,5\t") + second
            << QList<HistoryEntry>{Entry(2)} << 1;
        QTest::newRow("bad time") << QByteArray(first).replace("2026-12-16T", "2026-13-16T")
                                  << QList<HistoryEntry>() << 1;
        QTest::newRow("not UTF-8, between good lines")
            << first + QByteArray(first).mid(first.indexOf('\n') + 1).replace("\xc2\xa3", "\xff\xfe") +
                   second
            << two << 1;
    }

    void damagedFileIsMovedAside()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QList<HistoryEntry>, kept);
        QFETCH(int, unreadLines);
        QVERIFY(!corvelle::ParseHistory(bytes));
        {
            QFile file(path());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
        HistoryLog log(path());
        const HistoryLog::Loaded loaded = log.Load();
        QVERIFY(loaded.movedAside.startsWith(path() + QStringLiteral(".damaged-")));
        QCOMPARE(loaded.unreadLines, unreadLines);
        QCOMPARE(loaded.fault, corvelle::HistoryFault::None);
        QCOMPARE(ReadAll(loaded.movedAside), bytes);
        QCOMPARE(log.Entries(), kept);
        // The history goes on in a new file, with what could be read.
        log.Append(Entry(5));
        QVERIFY(log.Flush());
        QCOMPARE(*corvelle::ParseHistory(ReadAll(path())), kept + QList<HistoryEntry>{Entry(5)});
    }

    // A thousand entries, the last line cut short: 999 of them stay.
    void fileCutInItsLastLine()
    {
        QList<HistoryEntry> all;
        for (int i = 0; i < corvelle::kHistoryCap; ++i)
            all << Entry(i);
        const QByteArray bytes = corvelle::SerialiseHistory(all).chopped(7);
        {
            QFile file(path());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
        HistoryLog log(path());
        const HistoryLog::Loaded loaded = log.Load();
        QCOMPARE(loaded.unreadLines, 1);
        QCOMPARE(ReadAll(loaded.movedAside), bytes);
        QCOMPARE(log.Entries(), all.first(corvelle::kHistoryCap - 1));
        QVERIFY(log.Flush());
        QCOMPARE(*corvelle::ParseHistory(ReadAll(path())), all.first(corvelle::kHistoryCap - 1));
    }

    // A sum or a new tape made before the file is read, and saved before it
    // is, is listed once; what another program saved meanwhile comes in its
    // place in time.
    void sumsBeforeTheFileIsReadCountedOnce()
    {
        {
            HistoryLog earlier(path());
            earlier.Load();
            earlier.Append(Entry(1));
            earlier.Append(Entry(2));
        }
        HistoryLog log(path());
        HistoryLog other(path());
        other.Load();
        log.Append(Entry(10));
        log.AppendNewTape(Entry(11).time);
        QVERIFY(log.Flush());
        other.Append(Entry(5));
        QVERIFY(other.Flush());
        log.Append(Entry(12)); // not saved yet
        log.Load();
        HistoryEntry newTape;
        newTape.time = Entry(11).time;
        newTape.operation = HistoryEntry::Operation::NewTape;
        const QList<HistoryEntry> expected = {Entry(1), Entry(2), Entry(5), Entry(10), newTape,
                                              Entry(12)};
        QCOMPARE(log.Entries(), expected);
        QVERIFY(log.Flush());
        QCOMPARE(*corvelle::ParseHistory(ReadAll(path())), expected);
    }

    // The writer that meets a damaged file first moves it aside and says
    // where, once; what could be read of it is saved again.
    void writerMeetsADamagedFile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("unreadLines");
        QTest::newRow("not a history") << QByteArray("Corvelle\n") << 0;
        QTest::newRow("a line that cannot be read")
            << corvelle::SerialiseHistory({Entry(1)}) + "junk\n" << 1;
    }

    void writerMeetsADamagedFile()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, unreadLines);
        QDir().mkpath(QFileInfo(path()).path());
        {
            QFile file(path());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
        HistoryLog log(path());
        QSignalSpy aside(&log, &HistoryLog::movedAside);
        log.Append(Entry(5));
        QVERIFY(log.Flush());
        QTRY_COMPARE_WITH_TIMEOUT(aside.size(), 1, 10000);
        const QString where = aside.at(0).at(0).toString();
        QVERIFY(where.startsWith(path() + QStringLiteral(".damaged-")));
        QCOMPARE(aside.at(0).at(1).toInt(), unreadLines);
        QCOMPARE(ReadAll(where), bytes);
        QList<HistoryEntry> saved = unreadLines ? QList<HistoryEntry>{Entry(1)} : QList<HistoryEntry>();
        saved << Entry(5);
        QCOMPARE(*corvelle::ParseHistory(ReadAll(path())), saved);
        // Found once: the file read next is the one just saved.
        const HistoryLog::Loaded loaded = log.Load();
        QVERIFY(loaded.movedAside.isEmpty());
        QCOMPARE(log.Entries(), saved);
        log.Append(Entry(6));
        QVERIFY(log.Flush());
        QCoreApplication::processEvents();
        QCOMPARE(aside.size(), 1);
    }

    // Only the end of a long file is read: the newest thousand entries, the
    // same whatever came before them (also lines a reader could not take).
    void loadReadsTheNewestThousand_data()
    {
        QTest::addColumn<int>("older");
        QTest::addColumn<QByteArray>("olderLine");
        QTest::newRow("exactly a thousand") << 0 << QByteArray();
        QTest::newRow("a few more") << 7 << QByteArray();
        QTest::newRow("20 000 more") << 20000 << QByteArray();
        QTest::newRow("a damaged line long before") << 3000 << QByteArray("not a line\n");
        QTest::newRow("a 100 KiB line long before")
            << 3000 << QByteArray(100 << 10, 'x').append('\n');
    }

    void loadReadsTheNewestThousand()
    {
        QFETCH(int, older);
        QFETCH(QByteArray, olderLine);
        QList<HistoryEntry> all;
        for (int i = 0; i < older + corvelle::kHistoryCap; ++i)
            all << Entry(i);
        QByteArray bytes = corvelle::SerialiseHistory(all);
        if (!olderLine.isEmpty())
            bytes.insert(bytes.indexOf('\n') + 1, olderLine);
        {
            QFile file(path());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
        HistoryLog log(path());
        const HistoryLog::Loaded loaded = log.Load();
        QCOMPARE(loaded.movedAside, QString());
        QCOMPARE(loaded.fault, corvelle::HistoryFault::None);
        QCOMPARE(log.Entries(), all.mid(older));
    }

    // Something else in the file's place is moved aside like a damaged file,
    // at once (a FIFO is never waited on).
    void notAFileIsMovedAside_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("folder") << QStringLiteral("folder");
        QTest::newRow("fifo") << QStringLiteral("fifo");
    }

    void notAFileIsMovedAside()
    {
        QFETCH(QString, kind);
        if (kind == u"folder")
            QVERIFY(QDir().mkdir(path()));
        else if (QProcess::execute(QStringLiteral("mkfifo"), {path()}) != 0)
            QSKIP("no mkfifo here");
        HistoryLog log(path());
        QElapsedTimer took;
        took.start();
        const HistoryLog::Loaded loaded = log.Load();
        QVERIFY(took.elapsed() < 10000);
        QVERIFY(loaded.movedAside.startsWith(path() + QStringLiteral(".damaged-")));
        QCOMPARE(loaded.fault, corvelle::HistoryFault::None);
        QVERIFY(!QFileInfo(path()).exists());
        log.Append(Entry(1));
        QVERIFY(log.Flush());
        QCOMPARE(corvelle::ParseHistory(ReadAll(path()))->size(), 1);
    }

    // A save that cannot be made says why, once; the entries wait for the
    // next save, and none is lost when it works again.
    void failedSaveSaysWhyOnce_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<corvelle::HistoryFault>("fault");
        QTest::newRow("a folder in its place")
            << QStringLiteral("folder") << corvelle::HistoryFault::NotAFile;
        QTest::newRow("read-only file") << QStringLiteral("readonly")
                                        << corvelle::HistoryFault::ReadOnly;
    }

    void failedSaveSaysWhyOnce()
    {
        QFETCH(QString, kind);
        QFETCH(corvelle::HistoryFault, fault);
        HistoryLog log(path());
        QCOMPARE(log.Load().fault, corvelle::HistoryFault::None);
        QList<corvelle::HistoryFault> told;
        connect(&log, &HistoryLog::saveFailed, this,
                [&told](corvelle::HistoryFault why) { told << why; });
        QByteArray before;
        const auto modeBits = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                              QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                              QFileDevice::ReadOther | QFileDevice::WriteOther;
        QFileDevice::Permissions modeBefore;
        if (kind == u"folder") {
            QVERIFY(QDir().mkdir(path()));
        } else {
            before = corvelle::SerialiseHistory({Entry(0)});
            QFile file(path());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(before);
            file.close();
            QVERIFY(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::ReadGroup));
            // (Windows has a read-only flag, not these bits: it reads as
            // readable for all.)
            modeBefore = QFileInfo(path()).permissions() & modeBits;
            QVERIFY(!(modeBefore & QFileDevice::WriteOwner));
        }
        log.Append(Entry(1));
        QVERIFY(!log.Flush());
        log.Append(Entry(2));
        QVERIFY(!log.Flush());
        QVERIFY(log.Unsaved());
        QTRY_COMPARE_WITH_TIMEOUT(told, QList<corvelle::HistoryFault>{fault}, 10000);
        if (kind == u"folder") {
            QVERIFY(QFileInfo(path()).isDir());
            QVERIFY(QDir().rmdir(path()));
        } else {
            QCOMPARE(ReadAll(path()), before);
            QCOMPARE(QFileInfo(path()).permissions() & modeBits, modeBefore);
            QFile(path()).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        }
        QVERIFY(log.Flush());
        const auto kept = corvelle::ParseHistory(ReadAll(path()));
        QVERIFY(kept && kept->contains(Entry(1)) && kept->contains(Entry(2)));
        QCOMPARE(told.size(), 1);
    }

    // Two logs on one file (two programs of one home) keep each other's
    // entries; a Clear in one removes what was there, not what comes later.
    void twoLogsShareOneFile()
    {
        HistoryLog a(path());
        HistoryLog b(path());
        a.Load();
        b.Load();
        for (int i = 0; i < 3; ++i) {
            a.Append(Entry(10 * i));
            QVERIFY(a.Flush());
            b.Append(Entry(10 * i + 5));
            QVERIFY(b.Flush());
        }
        QCOMPARE(*corvelle::ParseHistory(ReadAll(path())),
                 (QList<HistoryEntry>{Entry(0), Entry(5), Entry(10), Entry(15), Entry(20),
                                      Entry(25)}));
        a.Clear();
        QVERIFY(a.Flush());
        QCOMPARE(corvelle::ParseHistory(ReadAll(path()))->size(), 0);
        HistoryEntry later = Entry(1);
        later.time = QDateTime::currentDateTimeUtc().addSecs(60);
        b.Append(later);
        QVERIFY(b.Flush());
        QCOMPARE(*corvelle::ParseHistory(ReadAll(path())), QList<HistoryEntry>{later});
    }

    void missingFileIsAnEmptyHistory()
    {
        HistoryLog log(path());
        const HistoryLog::Loaded loaded = log.Load();
        QCOMPARE(loaded.movedAside, QString());
        QCOMPARE(loaded.fault, corvelle::HistoryFault::None);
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
        QCOMPARE(again.Load().movedAside, QString());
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
        QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(path()), 10000);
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
            // Five more entries than the cap are added, so numbers 0 to 4 are the ones to fall out
            // and the expected list starts at 5.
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
            const qlonglong last = kept->constLast().amount.Digits();
            for (qsizetype i = 0; i < n; ++i) {
                const HistoryEntry &e = kept->at(i);
                QCOMPARE(e.amount.Digits(), last - (n - 1 - i));
                QCOMPARE(e.total, e.amount);
                QCOMPARE(e.taxShown.size(), 2 + e.amount.Digits() % 64);
            }
            QFile::remove(path());
        }
        QVERIFY(checks > 0);
        // Temporary copies of killed writes go at the next start; the lock
        // file stays, as the settings store's does.
        HistoryLog next(path());
        next.Load();
        QCOMPARE(QDir(m_dir.filePath(QStringLiteral("data"))).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("history.txt.lock")});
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
        QTest::newRow("points") << QStringLiteral("5.;.5;.;1.2.3;..5;5..")
                                << QStringList{"5.", ".5"};
        QTest::newRow("no other digits, signs or blanks inside")
            << QString::fromUtf8("\u0665;\uff15;+5;5e2;1 2;0x5") << QStringList{};
        QTest::newRow("one rate in other forms is a repeat; each keeps its own form")
            << QStringLiteral("20.0;20;20.00;020;.5;0.50;5") << QStringList{"20.0", ".5", "5"};
    }

    void savedRatesSetting()
    {
        QFETCH(QString, setting);
        QFETCH(QStringList, rates);
        const QList<corvelle::Rate> read = corvelle::ParseSavedRates(setting);
        QCOMPARE(corvelle::JoinSavedRates(read), rates.join(u';'));
        QCOMPARE(corvelle::ParseSavedRates(corvelle::JoinSavedRates(read)), read);
    }

    // A number as shown or typed made plain, and the plain number shown
    // with the same decimal separator again (ungrouped).
    void numberTexts_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QChar>("decimal");
        QTest::addColumn<QChar>("thousands");
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("local");
        QTest::newRow("grouped, point") << "1,234,567.89" << QChar(u'.') << QChar(u',')
                                        << "1234567.89" << "1234567.89";
        QTest::newRow("grouped, comma") << "1.234,50" << QChar(u',') << QChar(u'.') << "1234.50"
                                        << "1234,50";
        QTest::newRow("grouped with a blank") << QString::fromUtf8("1\u00a0234,5") << QChar(u',')
                                              << QChar(0x00a0) << "1234.5" << "1234,5";
        QTest::newRow("no grouping") << "-0,5" << QChar(u',') << QChar() << "-0.5" << "-0,5";
        QTest::newRow("grouping the same as the point") << "12,5" << QChar(u',') << QChar(u',')
                                                        << "12.5" << "12,5";
        QTest::newRow("blanks stay") << " 7." << QChar(u'.') << QChar() << " 7." << " 7.";
        QTest::newRow("empty") << "" << QChar(u'.') << QChar(u',') << "" << "";
    }

    void numberTexts()
    {
        QFETCH(QString, shown);
        QFETCH(QChar, decimal);
        QFETCH(QChar, thousands);
        QFETCH(QString, plain);
        QFETCH(QString, local);
        QCOMPARE(corvelle::PlainNumber(shown, decimal, thousands), plain);
        QCOMPARE(corvelle::LocalNumber(plain, decimal), local);
        QCOMPARE(corvelle::PlainNumber(local, decimal), plain);
    }

    // A result row's number as the history keeps it: plain, whatever the
    // row's kind, with the two decimals it is shown with.
    void rowNumbers_data()
    {
        using corvelle::RowValue;
        QTest::addColumn<int>("kind");
        QTest::addColumn<double>("extended");
        QTest::addColumn<qint64>("currency");
        QTest::addColumn<QString>("plain");
        QTest::newRow("money") << int(RowValue::Kind::Money) << 246913.578 << qint64(0)
                               << "246913.58";
        QTest::newRow("money, negative") << int(RowValue::Kind::Money) << -2350.0 << qint64(0)
                                         << "-2350.00";
        QTest::newRow("money as Currency") << int(RowValue::Kind::MoneyCurrency) << 0.0
                                           << qint64(14814814700) << "1481481.47";
        QTest::newRow("rate") << int(RowValue::Kind::Rate) << 17.5 << qint64(0) << "17.50";
    }

    void rowNumbers()
    {
        using corvelle::RowValue;
        QFETCH(int, kind);
        QFETCH(double, extended);
        QFETCH(qint64, currency);
        QFETCH(QString, plain);
        const RowValue row{RowValue::Kind(kind), extended, corvelle::Currency{currency}};
        QCOMPARE(corvelle::RowNumber(row), plain);
        // The same number as the row shows it, grouped and with its symbol.
        const corvelle::NumberFormat format{QLatin1Char(','), QLatin1Char('.')};
        const QString shown = corvelle::RowText(row, format, QStringLiteral("$"));
        QCOMPARE(corvelle::PlainNumber(shown.section(u' ', -1), format.decimalSeparator,
                                       format.thousandsSeparator),
                 plain);
    }

    // The numbers of an entry are written again as they came, and come to
    // the cents the window showed for them.
    void plainNumbersKeepTheirForm_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("cents"); // -1: refused; -2: no count of cents
        QTest::newRow("whole") << "100" << qint64(10000);
        QTest::newRow("nothing typed") << "" << qint64(0);
        QTest::newRow("point first") << ".5" << qint64(50);
        QTest::newRow("point last") << "5." << qint64(500);
        QTest::newRow("a bare point") << "." << qint64(0);
        QTest::newRow("leading zeros") << "007.50" << qint64(750);
        QTest::newRow("a found rate below zero") << "-12.34" << qint64(-1234);
        QTest::newRow("past the cents, rounded as shown") << "10.005" << qint64(1001);
        QTest::newRow("eighteen digits") << "1234567890123456.78" << qint64(123456789012345678);
        QTest::newRow("nineteen digits") << "1234567890123456.789" << qint64(-1);
        QTest::newRow("more cents than 64 bits hold") << "999999999999999999" << qint64(-2);
        QTest::newRow("an exponent") << "1E5" << qint64(-1);
        QTest::newRow("grouped") << "1,000" << qint64(-1);
        QTest::newRow("two points") << "1.2.3" << qint64(-1);
    }

    void plainNumbersKeepTheirForm()
    {
        QFETCH(QString, text);
        QFETCH(qint64, cents);
        const std::optional<corvelle::Decimal> number = corvelle::Decimal::FromPlain(text);
        QCOMPARE(number.has_value(), cents != -1);
        if (!number)
            return;
        QCOMPARE(number->Plain(), text);
        QCOMPARE(number->Cents(), cents == -2 ? std::nullopt : std::optional<qint64>(cents));
        QCOMPARE(double(number->Value()), double(corvelle::ReadNumberText(text)));
    }

    void plainRateFromTheField()
    {
        QCOMPARE(corvelle::PlainRate(QStringLiteral("17,5"), u',')->Plain(), QStringLiteral("17.5"));
        QCOMPARE(corvelle::PlainRate(QStringLiteral("20"), u'.')->Plain(), QStringLiteral("20"));
        QVERIFY(!corvelle::PlainRate(QString(), u'.'));
        QVERIFY(!corvelle::PlainRate(QStringLiteral("."), u'.'));
    }
};

QTEST_GUILESS_MAIN(TestHistory)
#include "tst_core_history.moc"
