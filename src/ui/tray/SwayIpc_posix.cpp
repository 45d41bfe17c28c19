#include "ui/tray/SwayIpc.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// i3's IPC framing, which sway speaks: the magic, the payload's length and
// the message type, both 32-bit in the machine's own byte order.
constexpr char Magic[] = "i3-ipc";
constexpr qsizetype MagicLength = sizeof(Magic) - 1;
constexpr qsizetype HeaderLength = MagicLength + 8;
constexpr quint32 RunCommand = 0;
constexpr int Tries = 50;
constexpr int RetryMs = 20;

QByteArray Message(const QByteArray &payload)
{
    QByteArray message(Magic, MagicLength);
    const quint32 header[2] = {quint32(payload.size()), RunCommand};
    message.append(reinterpret_cast<const char *>(header), sizeof(header));
    return message + payload;
}

// Connected to sway's socket, not blocking; -1 when that cannot be.
int Connect(const QByteArray &path)
{
    sockaddr_un address{};
    if (path.isEmpty() || size_t(path.size()) >= sizeof(address.sun_path))
        return -1;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return -1;
    if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace

SwayIpc::SwayIpc(QObject *parent) : QObject(parent) {}

SwayIpc::~SwayIpc()
{
    Close();
}

bool SwayIpc::Available()
{
    return !qEnvironmentVariableIsEmpty("SWAYSOCK");
}

void SwayIpc::RunUntilDone(const QString &command)
{
    m_command = command.toUtf8();
    m_triesLeft = Tries;
    Send();
}

void SwayIpc::Send()
{
    if (m_socket < 0) {
        m_socket = Connect(qgetenv("SWAYSOCK"));
        if (m_socket < 0)
            return;
        m_reader = new QSocketNotifier(m_socket, QSocketNotifier::Read, this);
        connect(m_reader, &QSocketNotifier::activated, this, &SwayIpc::Read);
    }
    m_reply.clear();
    // A few dozen bytes into a socket just opened: written whole, or sway is
    // not answering, and the command is given up.
    const QByteArray message = Message(m_command);
    if (::send(m_socket, message.constData(), size_t(message.size()), MSG_NOSIGNAL) !=
        message.size()) {
        Close();
        m_triesLeft = 0;
    }
}

void SwayIpc::Read()
{
    char chunk[4096];
    const ssize_t got = ::recv(m_socket, chunk, sizeof(chunk), 0);
    if (got <= 0) {
        if (got < 0 && (errno == EAGAIN || errno == EINTR))
            return;
        Close();
        m_triesLeft = 0;
        return;
    }
    m_reply.append(chunk, got);
    if (m_reply.size() < HeaderLength)
        return;
    quint32 length = 0;
    std::memcpy(&length, m_reply.constData() + MagicLength, sizeof(length));
    if (m_reply.size() < HeaderLength + qsizetype(length))
        return;
    const QJsonArray results = QJsonDocument::fromJson(m_reply.mid(HeaderLength, length)).array();
    m_reply.clear();
    bool succeeded = !results.isEmpty();
    for (const QJsonValue &result : results)
        succeeded = succeeded && result.toObject().value(QLatin1String("success")).toBool();
    if (succeeded || --m_triesLeft <= 0) {
        m_triesLeft = 0;
        return;
    }
    const QByteArray command = m_command;
    QTimer::singleShot(RetryMs, this, [this, command] {
        // Only if no newer command took its place meanwhile.
        if (m_triesLeft > 0 && m_command == command)
            Send();
    });
}

void SwayIpc::Close()
{
    delete m_reader;
    m_reader = nullptr;
    if (m_socket >= 0)
        ::close(m_socket);
    m_socket = -1;
}
