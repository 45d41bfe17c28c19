// Opening the History window on a full history (1,000 entries): the tape
// made, filled, totalled and shown until it is exposed, as the first Ctrl+H
// does; then the tape sorted by each of its columns, both ways, and every
// row selected and totalled, as a user's clicks on the headings and Ctrl+A
// do. The yardstick is a plain list window: a dialog of the same size
// holding a QListWidget of as many lines, the same texts, made, filled and
// shown the same way.
//
//   bench_history_window [ROUNDS]

#include "BenchReport.h"

#include "core/history/History.h"
#include "ui/app/Application.h"
#include "ui/history/HistoryBox.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QListWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QWindow>

#include <chrono>
#include <cstdlib>
#include <vector>

using namespace corvelle::bench;
using Clock = std::chrono::steady_clock;

namespace {

double MsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Shows the window and waits until the platform has exposed it.
double TimeShow(QDialog &window)
{
    // show() only asks for the window, so the clock keeps running through the loop below until the
    // platform reports it exposed.
    const Clock::time_point start = Clock::now();
    window.show();
    const QDeadlineTimer deadline(5000);
    // The window handle may be null until the native window exists, hence the test before
    // isExposed(). Events are handled in slices of up to 5 ms, so the condition and the 5-second
    // deadline are looked at again between slices.
    while (!(window.windowHandle() && window.windowHandle()->isExposed()) && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    if (deadline.hasExpired())
        std::fprintf(stderr, "bench_history_window: the window was not exposed\n");
    return MsSince(start);
}

} // namespace

int main(int argc, char **argv)
{
    const int rounds = argc > 1 ? std::max(5, std::atoi(argv[1])) : 41;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir data;
    corvelle::Application app(argc, argv);

    corvelle::HistoryLog log(data.filePath(QStringLiteral("history.txt")));
    for (int i = 0; i < corvelle::kHistoryCap; ++i) {
        corvelle::HistoryEntry e;
        e.time = QDateTime::currentDateTimeUtc().addSecs(i);
        e.amount = *corvelle::Decimal::FromPlain(QString::number(1000 + i));
        e.rate = *corvelle::Rate::FromPlain(u"17.5");
        e.taxShown = QStringLiteral("\u00a3 %1").arg(175 + i);
        e.totalShown = QStringLiteral("\u00a3 1,%1.50").arg(175 + i);
        e.tax = *corvelle::Decimal::FromPlain(QStringLiteral("%1.00").arg(175 + i));
        e.total = *corvelle::Decimal::FromPlain(QStringLiteral("1%1.50").arg(175 + i));
        log.Append(e);
    }
    log.SetKeeping(false);

    std::vector<double> history, sorting, plain;
    QStringList lines;
    QSize size;
    QString totalled;
    for (int round = 0; round < rounds; ++round) {
        {
            const Clock::time_point start = Clock::now();
            HistoryBox box(log, corvelle::TapeView(), nullptr);
            history.push_back(MsSince(start) + TimeShow(box));
            auto *table = box.findChild<QTableView *>(QStringLiteral("TapeTable"));
            const Clock::time_point sortStart = Clock::now();
            for (int column = 0; column < table->model()->columnCount(); ++column) {
                table->sortByColumn(column, Qt::AscendingOrder);
                table->sortByColumn(column, Qt::DescendingOrder);
            }
            table->selectAll();
            QCoreApplication::processEvents();
            sorting.push_back(MsSince(sortStart));
            if (lines.isEmpty()) {
                // The yardstick lists the same sums, a line each.
                const QAbstractItemModel *tape =
                    box.findChild<QTableView *>(QStringLiteral("TapeTable"))->model();
                for (int i = 0; i < tape->rowCount(); ++i)
                    lines << tape->index(i, 0).data(Qt::AccessibleTextRole).toString();
                size = box.size();
                const QTableWidget *totals = box.findChild<QTableWidget *>(QStringLiteral("TotalsTable"));
                totalled = totals->item(totals->rowCount() - 1, 1)->text();
            }
        }
        {
            const Clock::time_point start = Clock::now();
            QDialog window;
            auto *list = new QListWidget(&window);
            list->addItems(lines);
            (new QVBoxLayout(&window))->addWidget(list);
            window.resize(size);
            plain.push_back(MsSince(start) + TimeShow(window));
        }
        QCoreApplication::processEvents();
    }
    const int listed = int(lines.size());
    if (listed != corvelle::kHistoryCap || totalled != QStringLiteral("1,000")) {
        std::fprintf(stderr, "bench_history_window: %d entries listed, %s totalled\n", listed,
                     qPrintable(totalled));
        return 1;
    }
    std::printf("History window, %d rounds (median, max)\n", rounds);
    Goals goals;
    goals.AtMost("  open and total 1,000 entries",
                 Format("%.2f ms", Median(history)) +
                     Format(" = %.2fx", Median(history) / Median(plain)) +
                     Format(" (max %.1f)", *std::max_element(history.begin(), history.end())),
                 Format("list window %.2f ms", Median(plain)), Median(history), 100, " ms");
    // The tape that read each cell's money from its text again for every
    // paint and every comparison took, on 2027-01-04 on the same machine,
    // 9.0 ms to open (1.0 times the list window) and 70 ms to open, sort by
    // every column and total (7.9 times): neither may take longer now.
    goals.AtMost("  open and total, to the list window", Format("%.2fx", Median(history) / Median(plain)),
                 Format("list window %.2f ms", Median(plain)), Median(history) / Median(plain), 1.0,
                 "x");
    std::vector<double> whole;
    for (std::size_t i = 0; i < history.size(); ++i)
        whole.push_back(history[i] + sorting[i]);
    goals.AtMost("  open, sort by each column, total all",
                 Format("%.2f ms", Median(whole)) + Format(" = %.2fx", Median(whole) / Median(plain)),
                 Format("list window %.2f ms", Median(plain)), Median(whole) / Median(plain), 7.9,
                 "x");
    return goals.ExitStatus("bench_history_window");
}
