// The update information window with hostile pages: a page up to the size
// limit made of nothing but nesting (tables, lists, blocks), timed from the
// call that shows it until the window has been drawn once. The yardstick is
// a page of the same size made of plain paragraphs.
//
//   bench_update_page [ROUNDS]

#include "BenchReport.h"

#include "core/update/HttpTransfer.h"
#include "ui/update/UpdateInfoWindow.h"

#include <QApplication>
#include <QTimer>

#include <chrono>
#include <cstdlib>
#include <vector>

using namespace corvelle::bench;
using Clock = std::chrono::steady_clock;

namespace {

// An update page whose body is OPEN repeated up to the size limit, the words
// "deepest" and CLOSE as often.
QByteArray Nested(const QByteArray &open, const QByteArray &close)
{
    const QByteArray head = "<html><head>\r\n<META NAME=\"mxVersion\" CONTENT=\"3.1\">\r\n"
                            "</head><body><h1>Corvelle 3.1</h1>";
    const qsizetype room = corvelle::update::MaxPageSize - head.size() - 100;
    const qsizetype levels = room / (open.size() + close.size());
    return head + open.repeated(levels) + "deepest" + close.repeated(levels);
}

// Milliseconds from ShowPage until the window has been drawn, or -1 when it
// never came up.
double TimeToDrawn(const QByteArray &page)
{
    UpdateInfoWindow window;
    bool check = true;
    double ms = -1;
    const Clock::time_point start = Clock::now();
    QTimer::singleShot(0, &window, [&] {
        window.grab();
        ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        window.reject();
    });
    window.ShowPage(page, TInfoCaption(), check);
    return ms;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;

    const QByteArray table = "<table><tr><td>";
    const QByteArray tableEnd = "</td></tr></table>";
    struct Kind
    {
        const char *name;
        QByteArray page;
    };
    const std::vector<Kind> kinds = {
        {"nested tables", Nested(table, tableEnd)},
        {"nested tables, cells left open", Nested(table + "x", QByteArray())},
        {"nested lists", Nested("<ul><li>", "</li></ul>")},
        {"nested blocks", Nested("<div>", "</div>")},
        {"side by side tables", Nested(table + "a" + tableEnd, QByteArray())},
    };
    const QByteArray plain = Nested("<p>Faster sums and a new icon.</p>\r\n", QByteArray());

    std::vector<std::vector<double>> times(kinds.size());
    std::vector<double> floor;
    for (int round = 0; round < rounds; ++round) {
        floor.push_back(TimeToDrawn(plain));
        for (std::size_t i = 0; i < kinds.size(); ++i)
            times[i].push_back(TimeToDrawn(kinds[i].page));
    }
    for (const auto &samples : times) {
        for (const double ms : samples) {
            if (ms < 0) {
                std::fprintf(stderr, "bench_update_page: a window never came up\n");
                return 1;
            }
        }
    }

    std::printf("Update information window, 1 MiB pages, %d rounds (medians)\n", rounds);
    const std::string yard = Format("plain paragraphs %.0f ms", Median(floor));
    Goals goals;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        const double ms = Median(times[i]);
        goals.AtMost(std::string("  ") + kinds[i].name, Format("%.0f ms", ms), yard, ms, 1000,
                     " ms");
    }
    return goals.ExitStatus("bench_update_page");
}
