// Start-up with a history: from exec to the main window mapped on a virtual
// X display (the window is painted as it maps), for three homes of a German
// user with nine saved rates: an empty history, one of 1 000 entries, and a
// 50 MB file; and the resident memory once the history has been read. The
// homes and the toolkit's floor (floor_window) are started in turn, in
// another order every round, and the medians compared.
//
//   bench_history_start [ROUNDS]

#include "BenchReport.h"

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

[[noreturn]] void Fail(const std::string &why)
{
    std::fprintf(stderr, "bench_history_start: %s\n", why.c_str());
    std::exit(1);
}

void Silence()
{
    const int null = open("/dev/null", O_RDWR);
    dup2(null, STDIN_FILENO);
    dup2(null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
    close(null);
}

// A new Xvfb on a free display number; returns its pid and sets `display`.
pid_t StartXvfb(std::string &display)
{
    int fds[2];
    if (pipe(fds) != 0)
        Fail("pipe");
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        Silence();
        const std::string fd = std::to_string(fds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x800x24", "-nolisten",
               "tcp", "-noreset", static_cast<char *>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    char c = 0;
    while (poll(&p, 1, 10000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n')
        number += c;
    close(fds[0]);
    if (number.empty())
        Fail("Xvfb did not start");
    display = ":" + number;
    return pid;
}

long RssKiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return -1;
}

struct Sample
{
    double ms;
    double mib;
};

class Watcher
{
public:
    explicit Watcher(const std::string &display)
    {
        for (int i = 0; i < 200 && !m_c; ++i) {
            xcb_connection_t *c = xcb_connect(display.c_str(), nullptr);
            if (!xcb_connection_has_error(c))
                m_c = c;
            else {
                xcb_disconnect(c);
                usleep(20000);
            }
        }
        if (!m_c)
            Fail("cannot connect to " + display);
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_c, screen->root, XCB_CW_EVENT_MASK, &mask);
        const char *name = "_NET_WM_PID";
        xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(
            m_c, xcb_intern_atom(m_c, 0, uint16_t(std::strlen(name)), name), nullptr);
        m_pidAtom = atom ? atom->atom : XCB_NONE;
        std::free(atom);
        xcb_flush(m_c);
    }
    ~Watcher() { xcb_disconnect(m_c); }

    // Starts the program and waits until a top-level window of its own is mapped.
    Sample Run(const char *program, const std::string &display, const std::string &home,
               int settleMs = 0)
    {
        Drain();
        const Clock::time_point start = Clock::now();
        const pid_t pid = fork();
        if (pid == 0) {
            Silence();
            setenv("DISPLAY", display.c_str(), 1);
            setenv("HOME", home.c_str(), 1);
            setenv("XDG_CONFIG_HOME", (home + "/.config").c_str(), 1);
            // Every desktop session has a runtime folder of its own.
            setenv("XDG_RUNTIME_DIR", (home + "/runtime").c_str(), 1);
            setenv("XDG_DATA_HOME", (home + "/.local/share").c_str(), 1);
            // The user of the realistic homes reads German.
            setenv("LANG", "de_DE.UTF-8", 1);
            unsetenv("LC_ALL");
            unsetenv("LANGUAGE");
            unsetenv("QT_QPA_PLATFORM");
            execl(program, program, static_cast<char *>(nullptr));
            _exit(127);
        }
        Sample sample{-1, -1};
        const int fd = xcb_get_file_descriptor(m_c);
        while (sample.ms < 0) {
            xcb_generic_event_t *event = xcb_poll_for_event(m_c);
            if (!event) {
                pollfd p{fd, POLLIN, 0};
                if (poll(&p, 1, 20000) <= 0 || xcb_connection_has_error(m_c))
                    break;
                continue;
            }
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
                const auto *map = reinterpret_cast<xcb_map_notify_event_t *>(event);
                const Clock::time_point mapped = Clock::now();
                if (!map->override_redirect && WindowPid(map->window) == pid) {
                    sample.ms = std::chrono::duration<double, std::milli>(mapped - start).count();
                    sample.mib = double(RssKiB(pid)) / 1024.0;
                }
            }
            std::free(event);
        }
        // Memory once the history is read too (within a second of the paint).
        if (settleMs > 0 && sample.ms >= 0) {
            usleep(useconds_t(settleMs) * 1000);
            sample.mib = double(RssKiB(pid)) / 1024.0;
        }
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        if (sample.ms < 0)
            Fail(std::string(program) + " mapped no window");
        return sample;
    }

private:
    pid_t WindowPid(xcb_window_t window)
    {
        xcb_get_property_reply_t *reply = xcb_get_property_reply(
            m_c, xcb_get_property(m_c, 0, window, m_pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr);
        pid_t pid = -1;
        if (reply && xcb_get_property_value_length(reply) == 4)
            pid = pid_t(*static_cast<uint32_t *>(xcb_get_property_value(reply)));
        std::free(reply);
        return pid;
    }

    void Drain()
    {
        while (xcb_generic_event_t *event = xcb_poll_for_event(m_c))
            std::free(event);
    }

    xcb_connection_t *m_c = nullptr;
    xcb_atom_t m_pidAtom = XCB_NONE;
};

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
        t.replace(t.find(",50"), 1, ".");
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
    struct Home
    {
        const char *what;
        std::string path;
        std::vector<double> ms, mib;
    };
    std::vector<Home> homes = {
        {"empty history", MakeHome("empty", 0, 0), {}, {}},
        {"1 000 entries", MakeHome("thousand", 1000, 0), {}, {}},
        {"50 MB file", MakeHome("large", 1000, 50LL << 20), {}, {}},
    };
    std::vector<double> floorMs, floorMib;
    constexpr int SettleMs = 1500;
    {
        Watcher watcher(display);
        for (Home &home : homes)
            watcher.Run(CORVELLE_PROGRAM, display, home.path);
        watcher.Run(CORVELLE_FLOOR_PROGRAM, display, homes[0].path);
        for (int round = 0; round < rounds; ++round) {
            // Each round in another order, the floor among them.
            for (int turn = 0; turn < 4; ++turn) {
                const int which = (turn + round) % 4;
                if (which == 3) {
                    const Sample s = watcher.Run(CORVELLE_FLOOR_PROGRAM, display, homes[0].path);
                    floorMs.push_back(s.ms);
                    floorMib.push_back(s.mib);
                    continue;
                }
                Home &home = homes[std::size_t(which)];
                const Sample s = watcher.Run(CORVELLE_PROGRAM, display, home.path, SettleMs);
                home.ms.push_back(s.ms);
                home.mib.push_back(s.mib);
            }
        }
    }
    kill(xvfb, SIGTERM);
    waitpid(xvfb, nullptr, 0);
    for (const Home &home : homes)
        std::system(("rm -rf '" + home.path.substr(0, home.path.rfind('/')) + "'").c_str());

    const double floor = Median(floorMs);
    const double emptyMs = Median(homes[0].ms);
    const double emptyMib = Median(homes[0].mib);
    std::printf("Start with a history, German, nine saved rates; %d interleaved rounds (medians); "
                "memory %d ms after the window mapped\n",
                rounds, SettleMs);
    std::printf("%-40s %s, %s\n", "  floor window mapped", Format("%.1f ms", floor).c_str(),
                Format("%.1f MiB", Median(floorMib)).c_str());
    Goals goals;
    for (const Home &home : homes) {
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
