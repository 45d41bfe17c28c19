// The tape on paper and in files, used as a bookkeeper does: a long tape
// saved as PDF and read back page by page, the totals kept whole at every
// page break, dates with four-digit years in other locales, Print... with
// no printer and with a print server that never answers, the names and
// folders the save dialogs offer, and a write that cannot be made.
#include "support/PlainNumbers.h"
#include "support/WindowTest.h"

#include "core/history/History.h"
#include "core/history/Tape.h"
#include "ui/widgets/FilterEdit.h"
#include "ui/history/HistoryBox.h"
#include "ui/history/TapeDates.h"
#include "ui/history/TapeReport.h"

#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QInputDialog>
#include <QDateEdit>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QLineEdit>
#include <QPdfWriter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QTableView>
#include <QTableWidget>
#include <QScopeGuard>
#include <QThread>
#include <QTimer>
#include <QTimeZone>

#include <atomic>
#include <cmath>
#include <memory>

using namespace corvelle;
using namespace corvelle::test;

namespace {

// The text of each page of a PDF, as pdftotext reads it.
QStringList PageTexts(const QString &pdf)
{
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!text.waitForFinished(60000))
        return {};
    QStringList pages = QString::fromUtf8(text.readAllStandardOutput()).split(u'\f');
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// A sum as the history keeps it, at `rate` on the day and minute given.
HistoryEntry Sum(const QDateTime &time, int amount, const char *rate)
{
    HistoryEntry e;
    e.time = time;
    e.amount = NumberFrom(QString::number(amount));
    e.rate = RateFrom(QString::fromLatin1(rate));
    const qint64 cents = qint64(amount) * QString::fromLatin1(rate).toInt();
    e.tax = NumberFrom(QStringLiteral("%1.%2").arg(cents / 100).arg(cents % 100, 2, 10, QChar(u'0')));
    const qint64 gross = qint64(amount) * 100 + cents;
    e.total = NumberFrom(QStringLiteral("%1.%2").arg(gross / 100).arg(gross % 100, 2, 10, QChar(u'0')));
    e.taxShown = QStringLiteral("£ ") + e.tax.Plain();
    e.totalShown = QStringLiteral("£ ") + e.total.Plain();
    return e;
}

// Runs `answer` on the file dialog once it is up.
void OnFileDialog(QObject *context, std::function<void(QFileDialog *)> answer)
{
    auto *poll = new QTimer(context);
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, context, [poll, answer] {
        if (auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
            poll->stop();
            poll->deleteLater();
            answer(dialog);
        }
    });
    poll->start();
}

// Takes the CSV form the export offers first, once its question is up.
void OnCsvFormDialog(QObject *context)
{
    auto *poll = new QTimer(context);
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, context, [poll] {
        auto *dialog = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
        if (dialog && dialog->objectName() == u"CsvFormDialog") {
            poll->stop();
            poll->deleteLater();
            dialog->accept();
        }
    });
    poll->start();
}

// Types a whole path into the dialog's name field, as the user does, and
// saves once the dialog has taken it.
void SaveAs(QFileDialog *dialog, const QString &path)
{
    if (auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
        name->setText(path);
    QTRY_COMPARE_WITH_TIMEOUT(dialog->selectedFiles().value(0), path, 5000);
    QMetaObject::invokeMethod(dialog, "accept");
}

} // namespace

class TapePrintTest : public WindowTest
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_home;

    HistoryBox *box() const { return f->findChild<HistoryBox *>(QStringLiteral("HistoryBox")); }
    template <typename T> T *part(const char *name) const
    {
        return box() ? box()->findChild<T *>(QString::fromLatin1(name)) : nullptr;
    }
    QTableView *tape() const { return part<QTableView>("TapeTable"); }

    // Starts the program on a history of `entries`, and opens the tape
    // with Ctrl+H once the file is read.
    bool startWith(const QList<HistoryEntry> &entries)
    {
        m_home = std::make_unique<QTemporaryDir>();
        {
            ProgramFixture seed(m_home->path());
            QDir().mkpath(QFileInfo(seed.config.historyFile()).path());
            QFile file(seed.config.historyFile());
            if (!file.open(QIODevice::WriteOnly) || file.write(SerialiseHistory(entries)) < 0)
                return false;
        }
        // The user's documents folder, as the desktop names it.
        QDir().mkpath(documents());
        QFile dirs(m_home->filePath(QStringLiteral("user-dirs.dirs")));
        if (!dirs.open(QIODevice::WriteOnly) ||
            dirs.write("XDG_DOCUMENTS_DIR=\"" + documents().toUtf8() + "\"\n") < 0)
            return false;
        dirs.close();
        if (!StartWindow({{QStringLiteral("MoneySym"), QStringLiteral("£")}}, m_home->path()))
            return false;
        ui.amountField->setFocus();
        QTest::keyClick(ui.amountField, Qt::Key_H, Qt::ControlModifier);
        if (!box() || !QTest::qWaitForWindowActive(box()))
            return false;
        auto *period = part<QComboBox>("PeriodBox");
        period->setCurrentIndex(period->findData(int(TapePeriod::All)));
        return QTest::qWaitFor([&] { return tape()->model()->rowCount() == entries.size(); }, 10000);
    }

    // The first week of December 2026, chosen as a range in the window.
    void chooseFirstWeekOfDecember()
    {
        auto *period = part<QComboBox>("PeriodBox");
        period->setCurrentIndex(period->findData(int(TapePeriod::Range)));
        part<QDateEdit>("FromDate")->setDate(QDate(2026, 12, 1));
        part<QDateEdit>("ToDate")->setDate(QDate(2026, 12, 7));
    }

    QString documents() const { return m_home->filePath(QStringLiteral("Papers")); }

    QList<HistoryEntry> weekOfSums(int count) const
    {
        static const char *const rates[] = {"20", "5", "10"};
        QList<HistoryEntry> entries;
        const QDateTime start(QDate(2026, 12, 1), QTime(8, 0), Qt::UTC);
        for (int i = 0; i < count; ++i)
            entries << Sum(start.addSecs(qint64(i) * 6 * 86400 / count), 10 + i, rates[i % 3]);
        return entries;
    }

    QStringList totalsRow(int row) const
    {
        const auto *totals = part<QTableWidget>("TotalsTable");
        QStringList cells;
        for (int column = 0; column < totals->columnCount(); ++column) {
            if (!totals->isColumnHidden(column))
                cells << totals->item(row, column)->text();
        }
        return cells;
    }

private slots:
    void cleanup()
    {
        StopWindow();
        m_home.reset();
    }

    // 300 sums of one week on several pages: every page says what it is,
    // of when, which page of how many, and heads its columns; the totals,
    // with their heading, are on the last page alone.
    void longTapeReadsOnEveryPage()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        QVERIFY(startWith(weekOfSums(300)));
        chooseFirstWeekOfDecember();
        QCOMPARE(tape()->model()->rowCount(), 300);
        const QString pdf = m_home->filePath(QStringLiteral("tape.pdf"));
        QVERIFY(box()->SavePdfTo(pdf));
        const QStringList pages = PageTexts(pdf);
        QVERIFY2(pages.size() >= 5, qPrintable(QString::number(pages.size())));
        const QString count = QString::number(pages.size());
        const QAbstractItemModel *model = tape()->model();
        const int grand = part<QTableWidget>("TotalsTable")->rowCount() - 1;
        for (int i = 0; i < pages.size(); ++i) {
            const QString &page = pages[i];
            const QString where = QStringLiteral("page %1: %2").arg(i + 1).arg(page);
            QVERIFY2(page.contains(QStringLiteral("Tape")), qPrintable(where));
            QVERIFY2(page.contains(QStringLiteral("From a date to a date, 1 – 7 December 2026")),
                     qPrintable(where));
            QVERIFY2(page.contains(QStringLiteral("Printed ")), qPrintable(where));
            QVERIFY2(page.contains(QStringLiteral("Page %1 of %2").arg(i + 1).arg(count)),
                     qPrintable(where));
            const bool last = i == pages.size() - 1;
            const bool totals = page.contains(QStringLiteral("Totals of the period"));
            QVERIFY2(totals == last, qPrintable(where));
            if (page.contains(QStringLiteral("/12/2026"))) {
                for (int column = 0; column < model->columnCount(); ++column) {
                    const QString heading = model->headerData(column, Qt::Horizontal).toString();
                    QVERIFY2(page.contains(heading), qPrintable(heading + u' ' + where));
                }
            }
        }
        // Every row on some page, the totals of the window on the last.
        const QString all = pages.join(u'\f');
        for (int row = 0; row < model->rowCount(); ++row) {
            const QString time = model->index(row, 0).data().toString();
            QVERIFY2(all.contains(time), qPrintable(time));
        }
        for (const QString &cell : totalsRow(grand))
            QVERIFY2(pages.last().contains(cell), qPrintable(cell));
    }

    // Money right-aligned: the gross of every row, and its heading, end at
    // one x on the page.
    void moneyRightAligned()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        // Amounts of 1 to 6 digits.
        QList<HistoryEntry> entries;
        const QDateTime start(QDate(2026, 12, 1), QTime(8, 0), Qt::UTC);
        for (int i = 0; i < 6; ++i)
            entries << Sum(start.addSecs(i * 60), int(std::pow(10, i)) + i, "20");
        QVERIFY(startWith(entries));
        const QString pdf = m_home->filePath(QStringLiteral("tape.pdf"));
        QVERIFY(box()->SavePdfTo(pdf));
        QProcess boxes;
        boxes.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
        QVERIFY(boxes.waitForFinished(60000));
        // Words by line (yMin), each line's last word's right edge.
        static const QRegularExpression word(
            QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\"[^>]*>([^<]*)</word>"));
        QMap<int, std::pair<double, QString>> lineEnds;
        const QString words = QString::fromUtf8(boxes.readAllStandardOutput());
        // The rows, down to the totals' heading.
        double totalsTop = 1e9;
        for (auto it = word.globalMatch(words); it.hasNext();) {
            const auto m = it.next();
            if (m.captured(4) == QStringLiteral("Totals"))
                totalsTop = m.captured(2).toDouble();
        }
        QVERIFY(totalsTop < 1e9);
        auto it = word.globalMatch(words);
        while (it.hasNext()) {
            const auto m = it.next();
            if (m.captured(2).toDouble() >= totalsTop)
                continue;
            const int line = qRound(m.captured(2).toDouble());
            const double right = m.captured(3).toDouble();
            if (!lineEnds.contains(line) || lineEnds[line].first < right)
                lineEnds[line] = {right, m.captured(4)};
        }
        QList<double> ends;
        for (int row = 0; row < tape()->model()->rowCount(); ++row) {
            const QString gross = tape()->model()->index(row, 6).data().toString().section(u' ', -1);
            bool found = false;
            for (const auto &[right, text] : std::as_const(lineEnds)) {
                if (text == gross) {
                    ends << right;
                    found = true;
                }
            }
            QVERIFY2(found, qPrintable(gross));
        }
        for (const auto &[right, text] : std::as_const(lineEnds)) {
            if (text == QStringLiteral("Gross"))
                ends << right;
        }
        QCOMPARE(ends.size(), 7);
        for (const double end : ends)
            QVERIFY2(std::abs(end - ends.first()) < 0.5, qPrintable(QString::number(end)));
    }

    // Wherever the rows end on a page, the totals and their heading are on
    // one page together, and the pages are counted right.
    void totalsNeverSplit()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        QTemporaryDir out;
        TapeReport report;
        report.periodName = QStringLiteral("All");
        report.made = QDateTime::currentDateTime();
        report.headers = QStringList{"Date and time", "Operation", "Amount", "Rate", "Net", "Tax", "Gross"};
        report.totalsTitle = QStringLiteral("Totals of the period");
        report.totalHeaders = QStringList{"Rate", "Sums", "Net", "Tax", "Gross"};
        for (const char *rate : {"20 %", "10 %", "5 %", "0 %"})
            report.totals << QStringList{QString::fromLatin1(rate), "1", "£ 1.00", "£ 0.20", "£ 1.20"};
        report.totals << QStringList{"Grand total row", "4", "£ 4.00", "£ 0.20", "£ 4.20"};
        const auto writeWith = [&](int rows) {
            report.rows.clear();
            for (int i = 0; i < rows; ++i)
                report.rows << QStringList{QStringLiteral("01/12/2026 08:%1").arg(i % 60, 2, 10, QChar(u'0')),
                                           "Add tax", QString::number(i), "20 %", "£ 1.00", "£ 0.20", "£ 1.20"};
            const QString path = out.filePath(QStringLiteral("rows%1.pdf").arg(rows));
            QPdfWriter writer(path);
            writer.setResolution(300);
            writer.setPageSize(QPageSize(QPageSize::A4));
            writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
            return PaintTape(report, writer) ? path : QString();
        };
        // Find the page's row count, then try every end of the rows around
        // where the totals no longer fit under them.
        int perPage = 1;
        {
            const QString path = writeWith(200);
            QVERIFY(!path.isEmpty());
            perPage = int(PageTexts(path).value(0).count(QStringLiteral("Add tax")));
        }
        QVERIFY(perPage > 10);
        bool moved = false;
        for (int rows = perPage - 12; rows <= perPage + 1; ++rows) {
            const QString path = writeWith(rows);
            QVERIFY(!path.isEmpty());
            const QStringList pages = PageTexts(path);
            const QString why = QStringLiteral("%1 rows, %2 pages").arg(rows).arg(pages.size());
            QVERIFY2(pages.last().contains(QStringLiteral("Totals of the period")), qPrintable(why));
            QVERIFY2(pages.last().contains(QStringLiteral("Grand total row")), qPrintable(why));
            QVERIFY2(pages.last().contains(QStringLiteral("0 %")), qPrintable(why));
            QVERIFY2(pages.last().contains(QStringLiteral("Page %1 of %1").arg(pages.size())), qPrintable(why));
            moved = moved || !pages.last().contains(QStringLiteral("Add tax"));
        }
        QVERIFY2(moved, "the totals never went to a page of their own");
    }

    // With no printer, Print... says so and offers Save as PDF, whose
    // dialog opens in the documents folder with a name that says what the
    // file is; the folder saved in is where the next dialog opens.
    void noPrinterOffersPdf()
    {
        QVERIFY(startWith(weekOfSums(3)));
        box()->SetPrinterSearch([] { return QStringList(); });
        p->messages.Expect(QStringLiteral("No printer is set up. Save the tape as PDF instead?"));
        p->messages.answers << QMessageBox::Yes;
        const QString elsewhere = m_home->filePath(QStringLiteral("filed"));
        QVERIFY(QDir().mkpath(elsewhere));
        const QString saved = elsewhere + QStringLiteral("/december.pdf");
        QString offered;
        OnFileDialog(this, [&](QFileDialog *dialog) {
            offered = dialog->selectedFiles().value(0);
            SaveAs(dialog, saved);
        });
        Press(part<QPushButton>("PrintButton"));
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(saved).size() > 0, 10000);
        const QString today = QDate::currentDate().toString(Qt::ISODate);
        // The desktop's documents folder: the one named in user-dirs.dirs
        // where the desktop keeps that file.
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
#ifndef Q_OS_WIN
        QCOMPARE(folder, documents());
#endif
        QCOMPARE(offered, folder + QStringLiteral("/Tape %1.pdf").arg(today));
        QCOMPARE(p->messages.texts().size(), 1);

        // A range names its days; the export opens where the PDF went.
        chooseFirstWeekOfDecember();
        OnFileDialog(this, [&](QFileDialog *dialog) {
            offered = dialog->selectedFiles().value(0);
            dialog->reject();
        });
        OnCsvFormDialog(this);
        Press(part<QPushButton>("ExportButton"));
        QCOMPARE(offered, elsewhere + QStringLiteral("/Tape 2026-12-01 to 2026-12-07.csv"));
    }

    // A print server that takes the question and never answers: the window
    // goes on answering, and says so within the bound.
    void silentPrintServerIsSaid()
    {
        QVERIFY(startWith(weekOfSums(3)));
        auto release = std::make_shared<std::atomic<bool>>(false);
        auto ended = std::make_shared<std::atomic<bool>>(false);
        box()->SetPrinterSearch([release, ended] {
            QElapsedTimer waited;
            waited.start();
            while (!*release && waited.elapsed() < 60000)
                QThread::msleep(10);
            *ended = true;
            return QStringList{QStringLiteral("Slow")};
        });
        p->messages.Expect(QStringLiteral("The print server does not answer."));
        p->messages.answers << QMessageBox::No;
        // A tick of the window's thread every 20 ms, its longest gap kept.
        QElapsedTimer clock;
        clock.start();
        qint64 last = 0;
        qint64 longestGap = 0;
        QTimer tick;
        connect(&tick, &QTimer::timeout, this, [&] {
            longestGap = std::max(longestGap, clock.elapsed() - last);
            last = clock.elapsed();
        });
        tick.start(20);
        auto *print = part<QPushButton>("PrintButton");
        Press(print);
        // One question at a time.
        QVERIFY(!print->isEnabled());
        QTRY_COMPARE_WITH_TIMEOUT(p->messages.texts().size(), 1, 10000);
        QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
        QVERIFY2(longestGap < 1000, qPrintable(QString::number(longestGap)));
        QVERIFY(print->isEnabled());
        // The late answer, when it comes, opens nothing.
        release->store(true);
        QTRY_VERIFY_WITH_TIMEOUT(ended->load(), 10000);
        QTest::qWait(100);
        QCOMPARE(p->messages.texts().size(), 1);
        QVERIFY(!QApplication::activeModalWidget());
    }

    // A file that cannot be written says which and why, for the PDF and
    // for the CSV.
    void failedWriteSaysWhy_data()
    {
        QTest::addColumn<bool>("pdf");
        QTest::newRow("Save as PDF") << true;
        QTest::newRow("Export") << false;
    }
    void failedWriteSaysWhy()
    {
        QFETCH(bool, pdf);
        QVERIFY(startWith(weekOfSums(3)));
        const QString gone = m_home->filePath(QStringLiteral("gone"));
        const QString path = gone + (pdf ? QStringLiteral("/tape.pdf") : QStringLiteral("/tape.csv"));
        p->messages.Expect(QStringLiteral("could not be written to %1.\n\nThe folder %2 does not exist.")
                               .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(gone)));
        QVERIFY(pdf ? !box()->SavePdfTo(path) : !box()->ExportTo(path));
        QCOMPARE(p->messages.texts().size(), 1);
        QVERIFY(!QFileInfo::exists(gone));
    }

    // Save as PDF and Export over an older file on a full disk (a 64 KiB
    // tmpfs with 12 KiB or nothing left): the older file stays byte for
    // byte, and the message says the disk is full.
    void fullDiskKeepsTheOlderFile_data()
    {
        QTest::addColumn<bool>("pdf");
        QTest::addColumn<qint64>("left");
        QTest::newRow("PDF, 12 KiB left") << true << qint64(12 * 1024);
        QTest::newRow("PDF, nothing left") << true << qint64(0);
        QTest::newRow("CSV, 12 KiB left") << false << qint64(12 * 1024);
        QTest::newRow("CSV, nothing left") << false << qint64(0);
    }
    void fullDiskKeepsTheOlderFile()
    {
        QFETCH(bool, pdf);
        QFETCH(qint64, left);
        QVERIFY(startWith(weekOfSums(300)));
        const QString disk = m_home->filePath(QStringLiteral("disk"));
        QVERIFY(QDir().mkpath(disk));
        QProcess mount;
        mount.start(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                              QStringLiteral("size=64k"), QStringLiteral("tmpfs"), disk});
        if (!mount.waitForFinished(10000) || mount.exitCode() != 0)
            QSKIP("no tmpfs can be mounted here (not root, or in a container)");
        const auto unmount = qScopeGuard([disk] { QProcess::execute(QStringLiteral("umount"), {disk}); });
        // The older file: an earlier, shorter tape.
        const QString path = disk + (pdf ? QStringLiteral("/tape.pdf") : QStringLiteral("/tape.csv"));
        QByteArray older = pdf ? QByteArray("%PDF-1.4 an older tape\n%%EOF\n") : QByteArray("an,older,tape\r\n");
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(older), older.size());
        }
        // Filled up to what is to be left.
        {
            QFile filler(disk + QStringLiteral("/filler"));
            QVERIFY(filler.open(QIODevice::WriteOnly));
            const QByteArray block(1024, 'x');
            while (QStorageInfo(disk).bytesAvailable() > left && filler.write(block) == block.size())
                filler.flush();
        }
        QVERIFY2(QStorageInfo(disk).bytesAvailable() <= left,
                 qPrintable(QString::number(QStorageInfo(disk).bytesAvailable())));
        p->messages.Expect(QStringLiteral("could not be written to %1.\n\nThe disk has no room left for the file.")
                               .arg(QDir::toNativeSeparators(path)));
        const bool wrote = pdf ? box()->SavePdfTo(path) : box()->ExportTo(path);
        QVERIFY(!wrote);
        QCOMPARE(p->messages.texts().size(), 1);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), older);
        // Nothing half-written is left beside it.
        QCOMPARE(QDir(disk).entryList(QDir::Files | QDir::Hidden).size(), 2);
    }

    // Years of four digits where the locale's short form has two, and the
    // days of a period in the long form without the weekday.
    void datesWithFullYears_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("moment");
        QTest::addColumn<QString>("week");
        QTest::addColumn<QString>("acrossYears");
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << "04.01.2027 09:30"
                                << "1. – 7. Januar 2027" << "28. Dezember 2026 – 3. Januar 2027";
        QTest::newRow("Greek") << QLocale(QLocale::Greek, QLocale::Greece) << "4/1/2027 9:30 Π.Μ."
                               << "1 – 7 Ιανουαρίου 2027" << "28 Δεκεμβρίου 2026 – 3 Ιανουαρίου 2027";
        QTest::newRow("US English") << QLocale(QLocale::English, QLocale::UnitedStates) << "1/4/2027 9:30 AM"
                                    << "January 1, 2027 – January 7, 2027"
                                    << "December 28, 2026 – January 3, 2027";
        QTest::newRow("British English") << QLocale(QLocale::English, QLocale::UnitedKingdom)
                                         << "04/01/2027 09:30" << "1 – 7 January 2027"
                                         << "28 December 2026 – 3 January 2027";
    }
    void datesWithFullYears()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, moment);
        QFETCH(QString, week);
        QFETCH(QString, acrossYears);
        const QLocale before;
        QLocale::setDefault(locale);
        const auto restore = qScopeGuard([&] { QLocale::setDefault(before); });
        // Some locales put a narrow no-break space before AM and PM.
        QCOMPARE(TapeDateTime(QDateTime(QDate(2027, 1, 4), QTime(9, 30))).replace(QChar(0x202f), u' '),
                 moment);
        QCOMPARE(TapeDays(QDate(2027, 1, 7), QDate(2027, 1, 1)), week);
        QCOMPARE(TapeDays(QDate(2026, 12, 28), QDate(2027, 1, 3)), acrossYears);
        QCOMPARE(TapeDays(QDate(2027, 1, 4), QDate(2027, 1, 4)), TapeDay(QDate(2027, 1, 4)));
        QVERIFY(TapeDay(QDate(2027, 1, 4)).contains(QStringLiteral("2027")));
    }
};

CORVELLE_TEST_MAIN(TapePrintTest)
#include "tst_tapeprint.moc"
