// Start-up with a history: from exec to the main window mapped on a virtual
// X display (the window is painted as it maps), for three homes of a German
// user with nine saved rates: an empty history, one of 1 000 entries, and a
// 50 MB file; and the resident memory once the history has been read. The
// homes and the toolkit's floor (floor_window) are started in turn, in
// another order every round, and the medians compared.
//
//   bench_history_start [ROUNDS]

#include "BenchReport.h"
#include "WindowStart.h"

#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace corvelle::bench;
using Clock = std::chrono::steady_clock;

namespace {

// A history file of `count` entries, the newest last, padded with older
// entries up to `bytes` (0: none).
void WriteHistory(const std::string &path, int count, long long bytes)
{
    std::ofstream out(path, std::ios::binary);
    out << "Corvelle history 1\n";
    const auto line = [](long long i) {
        char text[256];
        const long long s = i % 60, m = (i / 60) % 60, h = (i / 3600) % 24, d = 1 + (i / 86400) % 28;
        std::snprintf(text, sizeof text,
                      "2026-01-%02lldT%02lld:%02lld:%02lld.%03lldZ\tadd\t%lld,50\t\t19\t"
                      "%lld,10\xc2\xa0\xe2\x82\xac\t%lld,60\xc2\xa0\xe2\x82\xac\t%lld.10\t%lld.60\n",
                      d, h, m, s, i % 1000, i, i / 5, i + i / 5, i / 5, i + i / 5);
        std::string t = text;
        // Plain numbers in the file: the amount with "." too.
        t[t.find(",50")] = '.';
        return t;
    };
    long long i = 0;
    long long written = 0;
    if (bytes > 0) {
        while (written < bytes) {
            const std::string l = line(i++);
            out << l;
            written += static_cast<long long>(l.size());
        }
    }
    for (int k = 0; k < count; ++k)
        out << line(i++);
}

void WriteSettings(const std::string &home)
{
    const std::string folder = home + "/.config/Mossgrove";
    std::system(("mkdir -p '" + folder + "'").c_str());
    std::ofstream out(folder + "/Corvelle.reg", std::ios::binary);
    out << "Windows Registry Editor Version 5.00\r\n\r\n"
           "[HKEY_CURRENT_USER\\Software\\Mossgrove\\Corvelle]\r\n"
           "\"TaxRate\"=\"19\"\r\n"
           "\"Rates\"=\"19;7;20;21;16;5;10;25;8.1\"\r\n\r\n";
}

std::string MakeHome(const std::string &name, int entries, long long bytes)
{
    char templ[] = "/tmp/corvelle-bench-XXXXXX";
    if (!mkdtemp(templ))
        Fail("mkdtemp");
    const std::string home = std::string(templ) + "/" + name;
    std::system(("mkdir -p '" + home + "/runtime' '" + home + "/.local/share/corvelle'").c_str());
    chmod((home + "/runtime").c_str(), 0700);
    WriteSettings(home);
    if (entries > 0 || bytes > 0)
        WriteHistory(home + "/.local/share/corvelle/history.txt", entries, bytes);
    return home;
}

} // namespace

int main(int argc, char **argv)
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    std::string display;
    const pid_t xvfb = StartXvfb(display);
    // The user of these homes reads German.
    const auto german = [](const std::string &path) {
        return Home{path, {{"LANG", "de_DE.UTF-8"}}};
    };
    struct Case
    {
        const char *what;
        Home home;
        std::vector<double> ms, mib;
    };
    std::vector<Case> homes = {
        {"empty history", german(MakeHome("empty", 0, 0)), {}, {}},
        {"1 000 entries", german(MakeHome("thousand", 1000, 0)), {}, {}},
        {"50 MB file", german(MakeHome("large", 1000, 50LL << 20)), {}, {}},
    };
    std::vector<double> floorMs, floorMib;
    constexpr int SettleMs = 1500;
    {
        Watcher watcher(display);
        for (const Case &home : homes)
            watcher.Run(CORVELLE_PROGRAM, display, home.home);
        watcher.Run(CORVELLE_FLOOR_PROGRAM, display, homes[0].home);
        for (int round = 0; round < rounds; ++round) {
            // Each round in another order, the floor among them.
            for (int turn = 0; turn < 4; ++turn) {
                const int which = (turn + round) % 4;
                if (which == 3) {
                    const Sample s = watcher.Run(CORVELLE_FLOOR_PROGRAM, display, homes[0].home);
                    floorMs.push_back(s.ms);
                    floorMib.push_back(s.mib);
                    continue;
                }
                Case &home = homes[std::size_t(which)];
                const Sample s = watcher.Run(CORVELLE_PROGRAM, display, home.home, SettleMs);
                home.ms.push_back(s.ms);
                home.mib.push_back(s.mib);
            }
        }
    }
    kill(xvfb, SIGTERM);
    waitpid(xvfb, nullptr, 0);
    for (const Case &home : homes)
        std::system(("rm -rf '" + home.home.path.substr(0, home.home.path.rfind('/')) + "'").c_str());

    const double floor = Median(floorMs);
    const double emptyMs = Median(homes[0].ms);
    const double emptyMib = Median(homes[0].mib);
    std::printf("Start with a history, German, nine saved rates; %d interleaved rounds (medians); "
                "memory %d ms after the window mapped\n",
                rounds, SettleMs);
    std::printf("%-40s %s, %s\n", "  floor window mapped", Format("%.1f ms", floor).c_str(),
                Format("%.1f MiB", Median(floorMib)).c_str());
    Goals goals;
    for (const Case &home : homes) {
        const double ms = Median(home.ms);
        const double mib = Median(home.mib);
        if (&home == &homes[0]) {
            std::printf("%-40s %s = %.2fx floor, %.1f MiB (the yardstick)\n",
                        (std::string("  ") + home.what + ": mapped").c_str(),
                        Format("%.1f ms", ms).c_str(), ms / floor, mib);
            continue;
        }
        const double goal = &home == &homes[1] ? 1.05 : 1.10;
        goals.AtMost(std::string("  ") + home.what + ": mapped",
                     Format("%.1f ms", ms) + Format(" = %.2fx floor", ms / floor),
                     Format("%.3fx the empty home", ms / emptyMs), ms / emptyMs, goal, "x");
        goals.AtMost(std::string("  ") + home.what + ": memory", Format("%.1f MiB", mib),
                     Format("%.3fx the empty home", mib / emptyMib), mib / emptyMib, 1.10, "x");
    }
    return goals.ExitStatus("bench_history_start");
}
