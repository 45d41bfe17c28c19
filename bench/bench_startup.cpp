// Start-up: from exec to the main window mapped on a virtual X display, and
// the resident memory at that moment, for Corvelle and for the toolkit's floor
// (floor_window: a bare window of the same shape). The two are started in
// turn, the order swapped every round, and the medians compared; 61 rounds by
// default, since a single start varies by a tenth on these machines.
//
//   bench_startup [ROUNDS [PROGRAM FLOOR]]   (other programs: for finding out
//                                             where a difference comes from)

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
    std::fprintf(stderr, "bench_startup: %s\n", why.c_str());
    std::exit(1);
}

// Called in a forked child just before exec. The three standard descriptors stay redirected across
// the exec, so the started program's output cannot mix with the report.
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
    // The pipe carries the display number back. Xvfb inherits the write end across exec and is
    // told its descriptor number through -displayfd, which also makes it choose a free display
    // itself.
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
        // Reached only when exec fails. _exit skips the exit handlers and stdio buffers copied
        // from the parent, which exit would run a second time.
        _exit(127);
    }
    // With the parent's copy closed, the read below sees end of file as soon as Xvfb dies, instead
    // of waiting out the 10-second poll.
    close(fds[1]);
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    char c = 0;
    // Reads byte by byte up to the newline: "99\n" gives "99", and the display becomes ":99". A
    // timeout or end of file also ends the loop.
    while (poll(&p, 1, 10000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n')
        number += c;
    close(fds[0]);
    if (number.empty())
        Fail("Xvfb did not start");
    display = ":" + number;
    return pid;
}

// Resident memory from /proc, or -1 if there is no such line. "VmRSS:   51200 kB" gives 51200, as
// strtol skips the blanks after the six-character label and stops at the unit; Run turns that into
// 50 MiB.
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

// Both figures start at -1 in Run, where a negative ms means that no matching window has been seen
// yet.
struct Sample
{
    double ms;
    double mib;
};

// Holds one X connection for all the runs and learns of new windows from the root window's events.
// Programs have to be run one after another, as Run blocks until its program is killed and reaped.
class Watcher
{
public:
    explicit Watcher(const std::string &display)
    {
        // Up to 200 tries 20 ms apart, about 4 seconds in all. xcb_connect returns an object even
        // on failure, so the error has to be asked for and the failed connection released before
        // the next try.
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
        // Substructure events on the root report the mapping of its direct children, the top-level
        // windows. The mask must be set before a program starts, or its map event would be missed.
        xcb_change_window_attributes(m_c, screen->root, XCB_CW_EVENT_MASK, &mask);
        const char *name = "_NET_WM_PID";
        // The 0 asks the server to create the atom if no client has named it yet, so it is valid
        // before the first program runs.
        xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(
            m_c, xcb_intern_atom(m_c, 0, uint16_t(std::strlen(name)), name), nullptr);
        m_pidAtom = atom ? atom->atom : XCB_NONE;
        std::free(atom);
        xcb_flush(m_c);
    }
    ~Watcher() { xcb_disconnect(m_c); }

    // Starts the program and waits until a top-level window of its own is mapped.
    Sample Run(const char *program, const std::string &display, const std::string &home)
    {
        Drain();
        // Taken before the fork, so process creation and exec are part of the figure.
        const Clock::time_point start = Clock::now();
        const pid_t pid = fork();
        if (pid == 0) {
            Silence();
            // Set after the fork, so the benchmark's own environment is unchanged.
            setenv("DISPLAY", display.c_str(), 1);
            setenv("HOME", home.c_str(), 1);
            setenv("XDG_CONFIG_HOME", (home + "/.config").c_str(), 1);
            // Every desktop session has a runtime folder of its own.
            setenv("XDG_RUNTIME_DIR", (home + "/runtime").c_str(), 1);
            // An inherited value such as "offscreen" would keep the program from ever mapping a
            // window on the X display.
            unsetenv("QT_QPA_PLATFORM");
            execl(program, program, static_cast<char *>(nullptr));
            _exit(127);
        }
        Sample sample{-1, -1};
        const int fd = xcb_get_file_descriptor(m_c);
        while (sample.ms < 0) {
            xcb_generic_event_t *event = xcb_poll_for_event(m_c);
            // Sleep on the socket only once xcb's own queue is empty: an event may already have
            // been read into it while a property reply was awaited, and poll would not wake for
            // that one. Each wait lasts at most 20 seconds.
            if (!event) {
                pollfd p{fd, POLLIN, 0};
                if (poll(&p, 1, 20000) <= 0 || xcb_connection_has_error(m_c))
                    break;
                continue;
            }
            // The top bit marks events sent by another client, so it is masked off before the type
            // is compared.
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
                const auto *map = reinterpret_cast<xcb_map_notify_event_t *>(event);
                // Read before WindowPid makes its round trip to the server, which would otherwise
                // be counted as start-up time.
                const Clock::time_point mapped = Clock::now();
                // Override-redirect windows, such as menus and tooltips, do not count. The pid
                // must be the forked one, which exec keeps, so a launcher that starts the real
                // program as another process would not match.
                if (!map->override_redirect && WindowPid(map->window) == pid) {
                    sample.ms = std::chrono::duration<double, std::milli>(mapped - start).count();
                    sample.mib = double(RssKiB(pid)) / 1024.0;
                }
            }
            std::free(event);
        }
        // Killed outright, so no shutdown work is done, and reaped before the next start. This
        // comes before the failure check, so a program that mapped nothing is ended too.
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        if (sample.ms < 0)
            Fail(std::string(program) + " mapped no window");
        return sample;
    }

private:
    // The pid the window's client has declared, or -1 when the property is absent or not a single
    // 32-bit value.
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
    // Other programs are used only when both paths are given; with one alone, the built-in pair is
    // measured.
    const char *const program = argc > 3 ? argv[2] : CORVELLE_PROGRAM;
    const char *const floor = argc > 3 ? argv[3] : CORVELLE_FLOOR_PROGRAM;
    std::string display;
    const pid_t xvfb = StartXvfb(display);
    // A writable array, because mkdtemp puts the generated name in place of the X characters.
    char homeTemplate[] = "/tmp/corvelle-bench-XXXXXX";
    if (!mkdtemp(homeTemplate))
        Fail("mkdtemp");
    const std::string home = homeTemplate;
    if (mkdir((home + "/runtime").c_str(), 0700) != 0)
        Fail("mkdir");

    std::vector<double> msProgram, msFloor, mibProgram, mibFloor;
    {
        // The inner scope closes the X connection before Xvfb is stopped below.
        Watcher watcher(display);
        // One start of each first, not counted: the disk cache and the
        // program's own first-start work (its settings file) are then done.
        watcher.Run(program, display, home);
        watcher.Run(floor, display, home);
        for (int round = 0; round < rounds; ++round) {
            for (int turn = 0; turn < 2; ++turn) {
                // Even rounds start the program first, odd rounds the floor: round 0 is program
                // then floor, round 1 floor then program.
                const bool first = (round + turn) % 2 == 0;
                const Sample s = watcher.Run(first ? program : floor, display, home);
                (first ? msProgram : msFloor).push_back(s.ms);
                (first ? mibProgram : mibFloor).push_back(s.mib);
            }
        }
    }
    kill(xvfb, SIGTERM);
    waitpid(xvfb, nullptr, 0);
    std::system(("rm -rf '" + home + "'").c_str());

    // A ratio of two medians, not a median of per-round ratios: 206 ms against 200 ms is 1.03,
    // within the 1.05 goal.
    const double timeRatio = Median(msProgram) / Median(msFloor);
    const double memRatio = Median(mibProgram) / Median(mibFloor);
    std::printf("Start-up, %d interleaved rounds (medians)\n", rounds);
    Report("  time to window mapped",
           Format("%.1f ms", Median(msProgram)) + Format(" = %.2fx", timeRatio),
           Format("floor %.1f ms", Median(msFloor)), "<= 1.05x", timeRatio <= 1.05);
    Report("  resident memory then",
           Format("%.1f MiB", Median(mibProgram)) + Format(" = %.2fx", memRatio),
           Format("floor %.1f MiB", Median(mibFloor)), "<= 1.10x", memRatio <= 1.10);
    return 0;
}
