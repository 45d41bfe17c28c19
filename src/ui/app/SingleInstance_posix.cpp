// The lock and the socket live only in a folder that is the user's own and
// private (owned by the user, mode 0700, no symbolic link): the session's
// runtime folder, else a folder of the program's in the user's cache folder;
// never a folder others can write, where another user could plant a lock
// that keeps the program from starting, or a socket that hears its requests.
// The lock is an flock on a file in that folder: the system lets go of
// it when the program ends however it ends, so no lock is ever stale. Later
// starts reach the running program over a Unix domain socket beside it, with
// the system calls themselves: Qt's local sockets would load Qt Network, and
// with it a dozen libraries, at every start.
#include "ui/app/SingleInstance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QStandardPaths>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace corvelle {

namespace {

// A request is one short line; anything longer is no request of ours.
constexpr qsizetype MaxRequest = 64;

bool SocketAddress(const QString &path, sockaddr_un &address)
{
    const QByteArray name = QFile::encodeName(path);
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    if (name.isEmpty() || size_t(name.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    return true;
}

// One later start's connection: its line is read as it comes, without ever
// waiting for it, and the connection is closed once the line is whole or the
// other side has gone.
class RequestReader : public QSocketNotifier
{
public:
    RequestReader(int fd, SingleInstance *instance)
        : QSocketNotifier(fd, QSocketNotifier::Read, instance)
    {
        connect(this, &QSocketNotifier::activated, this, [this, instance] { Read(instance); });
    }
    ~RequestReader() override
    {
        setEnabled(false);
        ::close(int(socket()));
    }

private:
    void Read(SingleInstance *instance)
    {
        char block[MaxRequest];
        const ssize_t got = ::recv(int(socket()), block, sizeof block, MSG_DONTWAIT);
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
            return;
        if (got > 0)
            m_line.append(block, got);
        const qsizetype end = m_line.indexOf('\n');
        if (end < 0 && got > 0 && m_line.size() < MaxRequest)
            return;
        setEnabled(false);
        const QByteArray request = end >= 0 ? m_line.left(end).trimmed() : QByteArray();
        if (request == SingleInstance::RaiseRequest)
            emit instance->raiseRequested();
        else if (request == SingleInstance::HistoryRequest)
            emit instance->historyRequested();
        deleteLater();
    }

    QByteArray m_line;
};

// Whether the folder is a real folder of this user's that no one else can
// enter.
bool IsPrivateFolder(const QByteArray &path)
{
    struct stat info = {};
    return ::lstat(path.constData(), &info) == 0 && S_ISDIR(info.st_mode) &&
           info.st_uid == ::getuid() && (info.st_mode & 077) == 0;
}

// Makes the folder private when it is this user's own, or makes it so.
bool MakePrivateFolder(const QString &folder)
{
    const QByteArray path = QFile::encodeName(folder);
    QDir().mkpath(QFileInfo(folder).path());
    if (::mkdir(path.constData(), S_IRWXU) != 0 && errno != EEXIST)
        return false;
    struct stat info = {};
    if (::lstat(path.constData(), &info) != 0 || !S_ISDIR(info.st_mode) ||
        info.st_uid != ::getuid())
        return false;
    return IsPrivateFolder(path) || ::chmod(path.constData(), S_IRWXU) == 0;
}

void Note(const QString &text)
{
    const QByteArray line = QStringLiteral("corvelle: %1\n").arg(text).toLocal8Bit();
    std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
}

// Whether the open file or socket is this user's.
bool OwnedByUser(int fd)
{
    struct stat info = {};
    return ::fstat(fd, &info) == 0 && info.st_uid == ::getuid();
}

} // namespace

QString SingleInstance::RuntimeFolder()
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && IsPrivateFolder(runtime))
        return QFile::decodeName(runtime);
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (!cache.isEmpty()) {
        const QString folder = cache + QStringLiteral("/corvelle");
        if (MakePrivateFolder(folder))
            return folder;
    }
    Note(QStringLiteral("no private folder for the lock; starts are not coordinated"));
    return QString();
}

struct SingleInstance::Lock
{
    explicit Lock(int fd) : fd(fd) {}
    ~Lock() { ::close(fd); }
    const int fd;
};

SingleInstance::SingleInstance(const QString &folder, QObject *parent)
    : QObject(parent), m_folder(folder)
{}

SingleInstance::~SingleInstance()
{
    Close();
}

bool SingleInstance::Claim()
{
    // Without a private folder, or a lock file that can be made there, there
    // is no one to defer to.
    if (m_folder.isEmpty() || !IsPrivateFolder(QFile::encodeName(m_folder)))
        return true;
    const QString path = m_folder + QStringLiteral("/corvelle.lock");
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR);
    if (fd < 0)
        return true;
    if (!OwnedByUser(fd)) {
        Note(QStringLiteral("ignoring %1, which is not yours").arg(path));
        ::close(fd);
        return true;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool taken = errno == EWOULDBLOCK;
        ::close(fd);
        return !taken;
    }
    m_lock = std::make_unique<Lock>(fd);
    return true;
}

bool SingleInstance::Listen()
{
    sockaddr_un address;
    if (!m_lock || !SocketAddress(SocketPath(), address))
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return false;
    // Holding the lock, this start owns the socket: one left by a program
    // that died is in the way and goes. Only this user may connect.
    ::unlink(address.sun_path);
    if (::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0 ||
        ::chmod(address.sun_path, S_IRUSR | S_IWUSR) != 0 || ::listen(fd, 16) != 0) {
        ::close(fd);
        return false;
    }
    auto *notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    m_listener = notifier;
    connect(notifier, &QSocketNotifier::activated, this, [this, fd] {
        int client;
        while ((client = ::accept4(fd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK)) >= 0)
            new RequestReader(client, this);
    });
    return true;
}

void SingleInstance::Close()
{
    auto *notifier = qobject_cast<QSocketNotifier *>(m_listener);
    if (!notifier)
        return;
    const int fd = int(notifier->socket());
    delete notifier;
    m_listener = nullptr;
    ::close(fd);
    // The socket goes with the program, as the lock does.
    QFile::remove(SocketPath());
}

bool SingleInstance::Tell(const QByteArray &request, int timeoutMs) const
{
    sockaddr_un address;
    if (!SocketAddress(SocketPath(), address))
        return false;
    const QByteArray line = request + '\n';
    // The running program may still be starting, between taking the lock and
    // listening: try again until the time is up.
    const QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0)
            return false;
        if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0) {
            // Only the user's own program hears the request.
            ucred peer = {};
            socklen_t size = sizeof peer;
            if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0 ||
                peer.uid != ::getuid()) {
                ::close(fd);
                return false;
            }
            // The listener reads as it comes; the kernel's buffer takes a line
            // this short at once, and a full buffer waits at most two seconds.
            pollfd writable{fd, POLLOUT, 0};
            const bool written = ::poll(&writable, 1, 2000) == 1 &&
                                 ::send(fd, line.constData(), size_t(line.size()), MSG_NOSIGNAL) ==
                                     ssize_t(line.size());
            ::close(fd);
            return written;
        }
        ::close(fd);
        ::usleep(50 * 1000);
    }
    return false;
}

} // namespace corvelle
