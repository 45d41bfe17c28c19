// A button press and an amount keystroke, timed per handler in the real main
// window (offscreen): "add tax" with the result display and the calculation
// cue (sound on; the cue player starts it and returns, heard or not) and the
// history's append, and a digit typed into the amount field through the key
// event path. The yardstick is the arithmetic and formatting alone (the
// core's AddTax). The history file is written once control is back in the
// event loop: that time is printed too, with the painting it shares.
//
//   bench_handlers [REPEATS [history-off]]
//
// With history-off the Defaults menu's Keep History is switched off first:
// entries are still listed, no file is written.

#include "BenchReport.h"

#include "core/calc/TaxCalc.h"
#include "ui/Program.h"
#include "ui/app/Application.h"
#include "ui/app/Fonts.h"
#include "ui/mainwindow/MainWindow.h"
#include "ui/widgets/FilterEdit.h"

#include <QAbstractButton>
#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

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

// Writes each row's text as the window does, and keeps nothing.
struct TextRows : corvelle::TaxRows
{
    void SetCaptions(corvelle::Caption, corvelle::Caption, corvelle::Caption) override {}
    void TaxRow(const corvelle::RowValue &row) override { Write(row); }
    void TotalRow(const corvelle::RowValue &row) override { Write(row); }
    void Write(const corvelle::RowValue &row)
    {
        last = corvelle::RowText(row, format, QStringLiteral("£"));
    }
    corvelle::NumberFormat format;
    QString last;
};

} // namespace

int main(int argc, char **argv)
{
    const int repeats = argc > 1 ? std::max(10, std::atoi(argv[1])) : 2000;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", config.filePath(QStringLiteral("data")).toLocal8Bit());

    corvelle::Application app(argc, argv);
    corvelle::LoadFonts();
    corvelle::ProgramWindows windows = corvelle::CreateWindows(app);
    MainWindow &form = *windows.mainWindow;
    form.show();
    auto *sound = form.findChild<QAction *>(QStringLiteral("soundItem"));
    if (!sound->isChecked())
        sound->trigger();
    const bool historyOff = argc > 2 && qstrcmp(argv[2], "history-off") == 0;
    if (historyOff)
        form.findChild<QAction *>(QStringLiteral("keepHistoryItem"))->trigger();
    auto *plusTax = form.findChild<QAbstractButton *>(QStringLiteral("addTaxButton"));
    auto *amount = form.findChild<FilterEdit *>(QStringLiteral("amountField"));
    auto *rate = form.findChild<QLineEdit *>(QStringLiteral("rateField"));
    auto *total = form.findChild<QLabel *>(QStringLiteral("totalResult"));
    QCoreApplication::processEvents();

    // The first press loads what a cue needs; it is not counted.
    form.SetFieldText(amount, QStringLiteral("1"));
    plusTax->click();

    std::vector<double> press, keystroke, arithmetic, between;
    const QString digits = QStringLiteral("1234567");
    TextRows rows;
    for (int i = 0; i < repeats; ++i) {
        form.SetFieldText(amount, QString());
        for (const QChar digit : digits) {
            QKeyEvent key(QEvent::KeyPress, Qt::Key_0 + (digit.unicode() - '0'), Qt::NoModifier,
                          QString(digit));
            const Clock::time_point start = Clock::now();
            QCoreApplication::sendEvent(amount, &key);
            keystroke.push_back(MsSince(start));
        }
        Clock::time_point start = Clock::now();
        plusTax->click();
        press.push_back(MsSince(start));

        start = Clock::now();
        corvelle::AddTax(corvelle::ReadNumberText(amount->text()),
                         corvelle::ReadNumberText(rate->text()), rows);
        arithmetic.push_back(MsSince(start));
        // Painting and the history's write happen between events, as they
        // would for the user.
        start = Clock::now();
        QCoreApplication::processEvents();
        between.push_back(MsSince(start));
    }
    if (amount->text() != digits || total->text().isEmpty()) {
        std::fprintf(stderr, "bench_handlers: the window did not take the input\n");
        return 1;
    }

    std::printf("Handlers, %d presses and %d keystrokes (median, 99th percentile)%s\n", repeats,
                int(keystroke.size()), historyOff ? ", history not kept on disk" : "");
    const std::string yard = Format("arithmetic alone %.4f ms", Median(arithmetic));
    Goals goals;
    goals.AtMost("  button press: add tax + cue",
                 Format("%.4f ms", Median(press)) + Format(" (p99 %.3f)", Quantile(press, 0.99)),
                 yard, Median(press), 0.2, " ms");
    goals.AtMost("  amount keystroke",
                 Format("%.4f ms", Median(keystroke)) +
                     Format(" (p99 %.3f)", Quantile(keystroke, 0.99)),
                 yard, Median(keystroke), 0.2, " ms");
    std::printf("  after each press, in the event loop (history write of up to 1,000 entries,\n"
                "  one fdatasync; painting): median %.3f ms, p99 %.3f ms\n",
                Median(between), Quantile(between, 0.99));
    return goals.ExitStatus("bench_handlers");
}
