#include "ui/app/SessionBus.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QList>
#include <QtGlobal>

#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace corvelle {

namespace {

// A bus answers its first line in a millisecond; one that has not answered
// in a second would keep the start waiting for as long as libdbus's own
// timeout.
constexpr int AnswerWaitMs = 1000;

enum class Answer { Answered, Silent, NotThere };

bool WaitFor(int fd, short events, const QDeadlineTimer &deadline)
{
    pollfd poller{fd, events, 0};
    for (;;) {
        const int left = int(deadline.remainingTime());
        const int ready = poll(&poller, 1, left);
        if (ready > 0)
            return true;
        if (ready == 0 || errno != EINTR)
            return false;
    }
}

// Opens the bus's socket and starts the handshake every client starts with;
// a bus that is there answers it at once, whatever it makes of it.
Answer AskUnixBus(const QByteArray &path, bool abstract, const QDeadlineTimer &deadline)
{
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    const qsizetype offset = abstract ? 1 : 0;
    if (path.isEmpty() || path.size() + offset >= qsizetype(sizeof address.sun_path))
        return Answer::NotThere;
    std::memcpy(address.sun_path + offset, path.constData(), size_t(path.size()));
    const socklen_t length = socklen_t(offsetof(sockaddr_un, sun_path) + offset + path.size() +
                                       (abstract ? 0 : 1));
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return Answer::NotThere;
    Answer answer = Answer::Silent;
    if (connect(fd, reinterpret_cast<const sockaddr *>(&address), length) != 0 &&
        errno != EINPROGRESS && errno != EAGAIN) {
        answer = Answer::NotThere;
    } else if (WaitFor(fd, POLLOUT, deadline)) {
        const QByteArray hello = QByteArray(1, '\0') + "AUTH EXTERNAL " +
                                 QByteArray::number(qulonglong(getuid())).toHex() + "\r\n";
        char reply[64];
        if (send(fd, hello.constData(), size_t(hello.size()), MSG_NOSIGNAL) == hello.size() &&
            WaitFor(fd, POLLIN, deadline) && recv(fd, reply, sizeof reply, 0) > 0)
            answer = Answer::Answered;
    }
    close(fd);
    return answer;
}

// The value of key= in one address ("unix:path=/run/user/1000/bus,guid=...").
QByteArray Value(const QByteArray &address, const QByteArray &key)
{
    const qsizetype colon = address.indexOf(':');
    const QList<QByteArray> pairs = address.mid(colon + 1).split(',');
    for (const QByteArray &pair : pairs) {
        if (pair.startsWith(key + '='))
            return QByteArray::fromPercentEncoding(pair.mid(key.size() + 1));
    }
    return {};
}

} // namespace

void SetAsideUnansweringSessionBus()
{
    const QByteArray addresses = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    // No address: libdbus would launch a bus of its own and wait for it.
    if (addresses.isEmpty()) {
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
        return;
    }
    const QDeadlineTimer deadline(AnswerWaitMs);
    bool silent = false;
    for (const QByteArray &address : addresses.split(';')) {
        if (!address.startsWith("unix:"))
            return; // a transport not looked at here: left to libdbus
        const QByteArray path = Value(address, "path");
        const QByteArray abstract = Value(address, "abstract");
        const Answer answer = AskUnixBus(path.isEmpty() ? abstract : path, path.isEmpty(), deadline);
        if (answer == Answer::Answered)
            return;
        silent = silent || answer == Answer::Silent;
    }
    // One that is not there fails at once in libdbus; one that is there
    // and silent would hold the start.
    if (silent)
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

} // namespace corvelle
