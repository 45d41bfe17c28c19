// Print... on the tape until the print dialog is shown, with a private cupsd
// (tests/support/PrivateCups.h) whose default queue is busy with a job that
// never finishes: the queues are asked for off the window's thread, then the
// dialog is made. The yardstick is the toolkit's own print dialog made and
// shown straight away on the same server.
//
//   bench_print_dialog [ROUNDS]

#include "BenchReport.h"

#include "core/history/History.h"
#include "support/PrivateCups.h"
#include "ui/app/Application.h"
#include "ui/app/Dialogs.h"
#include "ui/history/HistoryBox.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>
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

// Runs `start`, then waits until a modal print dialog is exposed and closes
// it; the time it took, or -1 when none came within 20 s.
template <typename Start> double TimeDialog(Start start)
{
    double shown = -1;
    const Clock::time_point begin = Clock::now();
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !qobject_cast<QPrintDialog *>(modal) || !modal->windowHandle() ||
            !modal->windowHandle()->isExposed())
            return;
        shown = MsSince(begin);
        poll.stop();
        QMetaObject::invokeMethod(modal, "reject", Qt::QueuedConnection);
    });
    poll.start(1);
    start();
    const QDeadlineTimer deadline(20000);
    while (shown < 0 && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    poll.stop();
    return shown;
}

} // namespace

int main(int argc, char **argv)
{
    const int rounds = argc > 1 ? std::max(3, std::atoi(argv[1])) : 11;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    corvelle::test::PrivateCups cups;
    if (!cups.Start()) {
        std::fprintf(stderr, "bench_print_dialog: no private cupsd could be started (package cups)\n");
        return 1;
    }
    // The default queue prints for ever.
    corvelle::test::PrivateCups::Run(QStringLiteral("lpadmin"), {QStringLiteral("-d"), QStringLiteral("Hang")});
    QProcess lp;
    lp.start(QStringLiteral("lp"), {QStringLiteral("-d"), QStringLiteral("Hang"), QStringLiteral("/etc/hostname")});
    lp.waitForFinished(10000);

    QTemporaryDir data;
    corvelle::Application app(argc, argv);
    // No message may stand in for the dialog.
    int boxes = 0;
    corvelle::SetMessageHook([&boxes](const corvelle::MessageRequest &) {
        ++boxes;
        return QMessageBox::No;
    });
    corvelle::HistoryLog log(data.filePath(QStringLiteral("history.txt")));
    log.SetKeeping(false);
    for (int i = 0; i < 20; ++i) {
        corvelle::HistoryEntry e;
        e.time = QDateTime::currentDateTimeUtc().addSecs(i);
        e.amount = *corvelle::Decimal::FromPlain(QString::number(100 + i));
        e.rate = *corvelle::Rate::FromPlain(u"20");
        e.tax = *corvelle::Decimal::FromPlain(QStringLiteral("%1.00").arg(20 + i));
        e.total = *corvelle::Decimal::FromPlain(QStringLiteral("%1.00").arg(120 + i));
        log.Append(e);
    }
    HistoryBox box(log, corvelle::TapeView(), nullptr);
    box.Open();
    auto *print = box.findChild<QPushButton *>(QStringLiteral("PrintButton"));

    std::vector<double> tape, plain;
    for (int round = 0; round < rounds; ++round) {
        tape.push_back(TimeDialog([print] { print->click(); }));
        plain.push_back(TimeDialog([] {
            QPrinter printer(QPrinter::HighResolution);
            QPrintDialog dialog(&printer);
            dialog.exec();
        }));
        const QDeadlineTimer settle(2000);
        while (!print->isEnabled() && !settle.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    if (boxes > 0 || *std::min_element(tape.begin(), tape.end()) < 0) {
        std::fprintf(stderr, "bench_print_dialog: Print... showed %d messages and no dialog in some rounds\n", boxes);
        return 1;
    }
    std::printf("Print dialog with the default queue busy for ever, %d rounds (median, max)\n", rounds);
    Goals goals;
    goals.AtMost("  Print... to the dialog shown",
                 Format("%.1f ms", Median(tape)) +
                     Format(" (max %.1f)", *std::max_element(tape.begin(), tape.end())),
                 Format("the toolkit's dialog alone %.1f ms", Median(plain)), Median(tape), 1000, " ms");
    return goals.ExitStatus("bench_print_dialog");
}
