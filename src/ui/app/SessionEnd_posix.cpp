#include "ui/app/SessionEnd.h"

#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace corvelle {

void ConnectSessionManager(SessionEnd *sessionEnd);

namespace {

// A signal handler may only touch what is async-signal-safe: it writes the
// signal's number to a pipe that the event loop watches. These two are the
// handler's, set before it is installed.
int signalPipe[2] = {-1, -1};
volatile std::sig_atomic_t signalsSeen = 0;

extern "C" void OnSignal(int number)
{
    // A second signal: whatever the first one's saving is doing, the
    // process ends now, with the status of a death by this signal.
    if (signalsSeen != 0)
        _exit(128 + number);
    signalsSeen = 1;
    const unsigned char byte = static_cast<unsigned char>(number);
    [[maybe_unused]] const ssize_t written = write(signalPipe[1], &byte, 1);
}

constexpr int EndingSignals[] = {SIGTERM, SIGHUP, SIGINT};

} // namespace

struct SessionEnd::Platform
{
    QSocketNotifier *notifier = nullptr;
};

SessionEnd::SessionEnd(QObject *parent) : QObject(parent), d(std::make_unique<Platform>())
{
    ConnectSessionManager(this);
    if (signalPipe[0] < 0 && pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    d->notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
    connect(d->notifier, &QSocketNotifier::activated, this, [this] {
        unsigned char byte = 0;
        while (read(signalPipe[0], &byte, 1) == 1) {
        }
        emit endRequested();
    });
    struct sigaction action = {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int number : EndingSignals)
        sigaction(number, &action, nullptr);
}

SessionEnd::~SessionEnd()
{
    // From here on a signal ends the program as it would without this.
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (const int number : EndingSignals)
        sigaction(number, &action, nullptr);
}

} // namespace corvelle
