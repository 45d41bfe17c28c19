// Start-up: from exec to the main window mapped on a virtual X display, and
// the resident memory at that moment, for Corvelle and for the toolkit's floor
// (floor_window: a bare window of the same shape). Corvelle starts in each of
// the homes below (a first start's empty home, a long-time user's home) and
// the floor in an empty one: all of them in turn, in one run, the order
// rotated every round, and the medians compared with the floor's; 61 rounds
// by default, since a single start varies by a tenth on these machines.
//
//   bench_startup [ROUNDS [PROGRAM FLOOR]]   (other programs: for finding out
//                                             where a difference comes from)

#include "BenchReport.h"

#include "core/history/History.h"
#include "core/settings/SavedRates.h"
#include "core/settings/SettingNames.h"
#include "core/settings/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QSaveFile>

#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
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
    std::fprintf(stderr, "bench_startup: %s\n", why.c_str());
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

// A user's home as the program finds it: its folders, and what the user's
// session sets in the environment besides (the language).
struct Home
{
    std::string path;
    std::vector<std::pair<std::string, std::string>> environment;
};

// One way of starting: a program, the home it starts in, and the samples.
struct Start
{
    std::string label;
    const char *program;
    Home home;
    std::vector<double> ms, mib;
};

// A new empty home below `base`, with the folders a desktop session has.
Home EmptyHome(const std::string &base, const std::string &name)
{
    Home home{base + "/" + name, {}};
    for (const char *folder : {"", "/.config", "/.local", "/.local/share", "/runtime"}) {
        if (mkdir((home.path + folder).c_str(), 0700) != 0)
            Fail("mkdir " + home.path + folder);
    }
    return home;
}

// The home of someone who has used the German program for years: a full
// history (1,000 sums, the oldest first, in euros as the window showed them),
// nine saved rates, the euro sign and a window position in the settings.
Home LongTimeUserHome(const std::string &base, const std::string &name)
{
    Home home = EmptyHome(base, name);
    home.environment = {{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "de_DE"}};

    const QStringList rates{"19", "7", "16", "5", "20", "10", "21", "0", "2.5"};
    // The settings, written by the program's own store into this home.
    setenv("XDG_CONFIG_HOME", (home.path + "/.config").c_str(), 1);
    {
        using namespace corvelle;
        SettingsStore store;
        store.WriteSettingTexts(setting::Section, {{setting::TaxRate, QStringLiteral("19")},
                                                   {setting::Left, QStringLiteral("466")},
                                                   {setting::Top, QStringLiteral("248")},
                                                   {setting::Sound, QStringLiteral("1")},
                                                   {setting::MoneySym, QStringLiteral("\u20ac")},
                                                   {setting::Rates, JoinSavedRates(rates)},
                                                   {setting::KeepHistory, QStringLiteral("1")}});
    }
    unsetenv("XDG_CONFIG_HOME");

    QList<corvelle::HistoryEntry> entries;
    const QDateTime first = QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC);
    const QLocale german(QLocale::German, QLocale::Germany);
    for (int i = 0; i < corvelle::kHistoryCap; ++i) {
        corvelle::HistoryEntry e;
        e.time = first.addSecs(qint64(i) * 61703);
        e.operation = i % 3 == 0   ? corvelle::HistoryEntry::Operation::AddTax
                      : i % 3 == 1 ? corvelle::HistoryEntry::Operation::RemoveTax
                                   : corvelle::HistoryEntry::Operation::FindRate;
        const double amount = 100.0 + (i * 7919) % 250000 / 100.0;
        const double rate = rates[i % rates.size()].toDouble();
        const double tax = amount * rate / 100.0;
        e.amount = QString::number(amount, 'f', 2);
        e.rate = rates[i % rates.size()];
        if (e.operation == corvelle::HistoryEntry::Operation::FindRate)
            e.taxPaid = QString::number(tax, 'f', 2);
        e.taxPlain = QString::number(tax, 'f', 2);
        e.totalPlain = QString::number(amount + tax, 'f', 2);
        e.taxShown = german.toString(tax, 'f', 2) + QStringLiteral(" \u20ac");
        e.totalShown = german.toString(amount + tax, 'f', 2) + QStringLiteral(" \u20ac");
        entries << e;
    }
    const QString folder = QString::fromStdString(home.path) + "/.local/share/corvelle";
    QSaveFile file(folder + "/history.txt");
    if (!QDir().mkpath(folder) || !file.open(QIODevice::WriteOnly) ||
        file.write(corvelle::SerialiseHistory(entries)) < 0 || !file.commit())
        Fail("cannot write the history of " + home.path);
    return home;
}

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
    Sample Run(const char *program, const std::string &display, const Home &home)
    {
        Drain();
        const Clock::time_point start = Clock::now();
        const pid_t pid = fork();
        if (pid == 0) {
            Silence();
            setenv("DISPLAY", display.c_str(), 1);
            setenv("HOME", home.path.c_str(), 1);
            setenv("XDG_CONFIG_HOME", (home.path + "/.config").c_str(), 1);
            setenv("XDG_DATA_HOME", (home.path + "/.local/share").c_str(), 1);
            // Every desktop session has a runtime folder of its own.
            setenv("XDG_RUNTIME_DIR", (home.path + "/runtime").c_str(), 1);
            unsetenv("QT_QPA_PLATFORM");
            for (const char *name : {"LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES"})
                unsetenv(name);
            setenv("LANG", "C.UTF-8", 1);
            for (const auto &[name, value] : home.environment)
                setenv(name.c_str(), value.c_str(), 1);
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

} // namespace

int main(int argc, char **argv)
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 61;
    const char *const program = argc > 3 ? argv[2] : CORVELLE_PROGRAM;
    const char *const floor = argc > 3 ? argv[3] : CORVELLE_FLOOR_PROGRAM;
    std::string display;
    const pid_t xvfb = StartXvfb(display);
    char baseTemplate[] = "/tmp/corvelle-bench-XXXXXX";
    if (!mkdtemp(baseTemplate))
        Fail("mkdtemp");
    const std::string base = baseTemplate;

    // The floor first: every other start is measured against it.
    std::vector<Start> starts;
    starts.push_back({"floor", floor, EmptyHome(base, "floor"), {}, {}});
    starts.push_back({"empty home", program, EmptyHome(base, "empty"), {}, {}});
    starts.push_back(
        {"long-time user's home", program, LongTimeUserHome(base, "long-time"), {}, {}});
    {
        Watcher watcher(display);
        // One start of each first, not counted: the disk cache and the
        // program's own first-start work (its settings file) are then done.
        for (const Start &start : starts)
            watcher.Run(start.program, display, start.home);
        for (int round = 0; round < rounds; ++round) {
            for (std::size_t turn = 0; turn < starts.size(); ++turn) {
                Start &start = starts[(std::size_t(round) + turn) % starts.size()];
                const Sample s = watcher.Run(start.program, display, start.home);
                start.ms.push_back(s.ms);
                start.mib.push_back(s.mib);
            }
        }
    }
    kill(xvfb, SIGTERM);
    waitpid(xvfb, nullptr, 0);
    std::system(("rm -rf '" + base + "'").c_str());

    const Start &bare = starts.front();
    std::printf("Start-up, %d rounds, each start in turn (medians); the long-time user's home:\n"
                "German, 1,000 sums in the history, 9 saved rates\n",
                rounds);
    Goals goals;
    for (std::size_t i = 1; i < starts.size(); ++i) {
        const Start &start = starts[i];
        const double timeRatio = Median(start.ms) / Median(bare.ms);
        const double memRatio = Median(start.mib) / Median(bare.mib);
        goals.AtMost("  " + start.label + ": window mapped",
                     Format("%.1f ms", Median(start.ms)) + Format(" = %.2fx", timeRatio),
                     Format("floor %.1f ms", Median(bare.ms)), timeRatio, 1.05, "x");
        goals.AtMost("  " + start.label + ": memory then",
                     Format("%.1f MiB", Median(start.mib)) + Format(" = %.2fx", memRatio),
                     Format("floor %.1f MiB", Median(bare.mib)), memRatio, 1.10, "x");
    }
    return goals.ExitStatus("bench_startup");
}
