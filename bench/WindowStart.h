#pragma once

// What the start-up benchmarks share: a virtual X display of their own, a
// program started in a home of its own, timed from exec to its first
// top-level window mapped, and its resident memory.

#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace corvelle::bench {

[[noreturn]] inline void Fail(const std::string &why)
{
    std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, why.c_str());
    std::exit(1);
}

inline void Silence()
{
    const int null = open("/dev/null", O_RDWR);
    dup2(null, STDIN_FILENO);
    dup2(null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
    close(null);
}

// A new Xvfb on a free display number; returns its pid and sets `display`.
inline pid_t StartXvfb(std::string &display)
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

inline long RssKiB(pid_t pid)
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

    // Starts the program and waits until a top-level window of its own is
    // mapped; the memory is read then, or `settleMs` later.
    Sample Run(const char *program, const std::string &display, const Home &home,
               int settleMs = 0)
    {
        Drain();
        const std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
        const pid_t pid = Launch(program, display, home);
        Sample sample{-1, -1};
        std::chrono::steady_clock::time_point mapped;
        if (WaitForWindow(pid, XCB_NONE, 20000, mapped) != XCB_NONE) {
            sample.ms = std::chrono::duration<double, std::milli>(mapped - start).count();
            sample.mib = double(RssKiB(pid)) / 1024.0;
        }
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

    // Starts the program, waits for its window and `settleMs` more, types
    // `keys` (xdotool's names, one after another) and returns the time from
    // the last key having reached the X server to a second window of the
    // program mapped: the time a command takes to open its window.
    double CommandToWindow(const char *program, const std::string &display, const Home &home,
                           const std::vector<std::string> &keys, int settleMs)
    {
        Drain();
        const pid_t pid = Launch(program, display, home);
        std::chrono::steady_clock::time_point mapped;
        const xcb_window_t main = WaitForWindow(pid, XCB_NONE, 20000, mapped);
        double ms = -1;
        if (main != XCB_NONE) {
            usleep(useconds_t(settleMs) * 1000);
            Drain();
            // xdotool closes its display with a round trip: when it has
            // exited, the server has had the keys.
            const pid_t typist = fork();
            if (typist == 0) {
                Silence();
                setenv("DISPLAY", display.c_str(), 1);
                std::vector<const char *> argv{"xdotool", "key", "--delay", "0"};
                for (const std::string &key : keys)
                    argv.push_back(key.c_str());
                argv.push_back(nullptr);
                execvp("xdotool", const_cast<char *const *>(argv.data()));
                _exit(127);
            }
            int status = 0;
            waitpid(typist, &status, 0);
            if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
                Fail("xdotool could not type (Debian package xdotool)");
            const std::chrono::steady_clock::time_point typed = std::chrono::steady_clock::now();
            if (WaitForWindow(pid, main, 10000, mapped) != XCB_NONE)
                ms = std::chrono::duration<double, std::milli>(mapped - typed).count();
        }
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        if (main == XCB_NONE)
            Fail(std::string(program) + " mapped no window");
        if (ms < 0)
            Fail(std::string(program) + " opened no window for the keys " + keys.back());
        return ms;
    }

private:
    pid_t Launch(const char *program, const std::string &display, const Home &home)
    {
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
        return pid;
    }

    // The first top-level window of `pid` other than `except` mapped within
    // `timeoutMs`, and when; XCB_NONE when none was.
    xcb_window_t WaitForWindow(pid_t pid, xcb_window_t except, int timeoutMs,
                               std::chrono::steady_clock::time_point &when)
    {
        const int fd = xcb_get_file_descriptor(m_c);
        for (;;) {
            xcb_generic_event_t *event = xcb_poll_for_event(m_c);
            if (!event) {
                pollfd p{fd, POLLIN, 0};
                if (poll(&p, 1, timeoutMs) <= 0 || xcb_connection_has_error(m_c))
                    return XCB_NONE;
                continue;
            }
            xcb_window_t found = XCB_NONE;
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
                const auto *map = reinterpret_cast<xcb_map_notify_event_t *>(event);
                const std::chrono::steady_clock::time_point mapped = std::chrono::steady_clock::now();
                if (!map->override_redirect && map->window != except &&
                    WindowPid(map->window) == pid) {
                    found = map->window;
                    when = mapped;
                }
            }
            std::free(event);
            if (found != XCB_NONE)
                return found;
        }
    }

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

} // namespace corvelle::bench
