/*
 * Moves the program's floating window in sway to the pointer, as a chain of requests and answers
 * on one non-blocking socket. The tree is read until the window is in it, the move is ordered, the
 * tree is read again until the window's rectangle has changed, and a last move brings the window
 * inside its workspace if it sticks out. m_step says what the next answer means: Send asks, Read
 * puts the answer together, and Answered goes on through Begin or repeats through Again. A failed
 * socket ends the chain.
 */
#include "ui/tray/SwayIpc.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRect>
#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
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
// Six bytes of magic without its closing NUL, then two 4-byte numbers: 14 bytes before the
// payload.
constexpr qsizetype HeaderLength = MagicLength + 8;
constexpr quint32 RunCommand = 0;
constexpr quint32 GetTree = 4;
constexpr int Tries = 50;
constexpr int RetryMs = 20;

QByteArray Message(quint32 type, const QByteArray &payload)
{
    QByteArray message(Magic, MagicLength);
    const quint32 header[2] = {quint32(payload.size()), type};
    message.append(reinterpret_cast<const char *>(header), sizeof(header));
    return message + payload;
}

// Connected to sway's socket, not blocking; -1 when that cannot be.
int Connect(const QByteArray &path)
{
    sockaddr_un address{};
    // The path has to be shorter than sun_path, so that the zeroed structure still ends it with a
    // NUL.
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

// The criteria for this program's floating windows.
QByteArray Ours()
{
    // For process 1234 this gives "[pid=1234 floating] "; sway applies the command put after it to
    // the matching windows only.
    return QByteArray("[pid=") + QByteArray::number(QCoreApplication::applicationPid()) +
           QByteArray(" floating] ");
}

bool Succeeded(const QJsonArray &results)
{
    // An answer that is no array arrives here as an empty one, and counts as a failure.
    bool succeeded = !results.isEmpty();
    for (const QJsonValue &result : results)
        succeeded = succeeded && result.toObject().value(QLatin1String("success")).toBool();
    return succeeded;
}

QRect Rect(const QJsonObject &node)
{
    const QJsonObject r = node.value(QLatin1String("rect")).toObject();
    return {r.value(QLatin1String("x")).toInt(), r.value(QLatin1String("y")).toInt(),
            r.value(QLatin1String("width")).toInt(), r.value(QLatin1String("height")).toInt()};
}

// The rectangle of this program's floating window in sway's tree and that
// of the workspace holding it (its area without the bars), if found.
bool FindOurs(const QJsonObject &node, const QRect &workspace, QRect &window, QRect &area)
{
    // Handed down through the recursion, so that a window gets the rectangle of the nearest
    // workspace above it. Without one it stays the empty rectangle the search began with.
    const QRect here = node.value(QLatin1String("type")).toString() == QLatin1String("workspace")
                           ? Rect(node)
                           : workspace;
    if (node.value(QLatin1String("type")).toString() == QLatin1String("floating_con") &&
        node.value(QLatin1String("pid")).toInteger() == QCoreApplication::applicationPid()) {
        window = Rect(node);
        area = here;
        return true;
    }
    for (const char *children : {"nodes", "floating_nodes"}) {
        for (const QJsonValue &child : node.value(QLatin1String(children)).toArray()) {
            if (FindOurs(child.toObject(), here, window, area))
                return true;
        }
    }
    return false;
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

void SwayIpc::MoveToPointer()
{
    Begin(Step::FindWindow);
}

void SwayIpc::Begin(Step step)
{
    // Set before sending, because Send puts the step back to Idle when it cannot connect.
    m_step = step;
    m_triesLeft = Tries;
    if (step == Step::ToPointer)
        Send(RunCommand, Ours() + "move position cursor");
    else
        Send(GetTree, {});
}

void SwayIpc::Again()
{
    if (--m_triesLeft <= 0) {
        m_step = Step::Idle;
        return;
    }
    const Step step = m_step;
    QTimer::singleShot(RetryMs, this, [this, step] {
        // The chain may have moved on or ended during the wait; a request for the old step would
        // bring an answer taken for the new step's.
        if (m_step != step)
            return;
        if (step == Step::ToPointer)
            Send(RunCommand, Ours() + "move position cursor");
        else
            Send(GetTree, {});
    });
}

void SwayIpc::Send(quint32 type, const QByteArray &payload)
{
    if (m_socket < 0) {
        m_socket = Connect(qgetenv("SWAYSOCK"));
        if (m_socket < 0) {
            m_step = Step::Idle;
            return;
        }
        m_reader = new QSocketNotifier(m_socket, QSocketNotifier::Read, this);
        connect(m_reader, &QSocketNotifier::activated, this, &SwayIpc::Read);
    }
    m_reply.clear();
    // A few dozen bytes into a socket sway reads: written whole, or sway is
    // not answering, and the move is given up.
    const QByteArray message = Message(type, payload);
    // MSG_NOSIGNAL makes a connection closed by sway an error here instead of a SIGPIPE, which
    // would end the program.
    if (::send(m_socket, message.constData(), size_t(message.size()), MSG_NOSIGNAL) !=
        message.size())
        Close();
}

void SwayIpc::Read()
{
    char chunk[65536];
    const ssize_t got = ::recv(m_socket, chunk, sizeof(chunk), 0);
    if (got <= 0) {
        // Nothing to read yet, or interrupted: the notifier fires again. Zero bytes mean that sway
        // closed the connection.
        if (got < 0 && (errno == EAGAIN || errno == EINTR))
            return;
        Close();
        return;
    }
    m_reply.append(chunk, got);
    if (m_reply.size() < HeaderLength)
        return;
    quint32 length = 0;
    // Copied out rather than read in place, as the number starts at byte 6 and need not be
    // aligned.
    std::memcpy(&length, m_reply.constData() + MagicLength, sizeof(length));
    if (m_reply.size() < HeaderLength + qsizetype(length))
        return;
    const QByteArray payload = m_reply.mid(HeaderLength, length);
    m_reply.clear();
    Answered(payload);
}

void SwayIpc::Answered(const QByteArray &payload)
{
    const QJsonDocument answer = QJsonDocument::fromJson(payload);
    QRect window, area;
    switch (m_step) {
    case Step::FindWindow:
        if (!FindOurs(answer.object(), QRect(), window, area)) {
            Again();
            break;
        }
        // Kept to tell later, in ReadTree, whether the move shows in the tree yet.
        m_before = window;
        Begin(Step::ToPointer);
        break;
    case Step::ToPointer:
        if (Succeeded(answer.array()))
            Begin(Step::ReadTree);
        else
            Again();
        break;
    case Step::ReadTree: {
        // Centred on the pointer and kept on the output, the window may
        // lie over the bar the pointer is on. (A pointer already at the
        // window's centre leaves it where it was: read until the tries end.)
        if (!FindOurs(answer.object(), QRect(), window, area) || window == m_before) {
            Again();
            break;
        }
        m_step = Step::Idle;
        // An empty area means no workspace was found above the window, so there is nothing to fit
        // it into.
        if (area.isEmpty() || area.contains(window))
            break;
        auto inside = [](int at, int length, int first, int span) {
            // With an area from 0 to 1920, a window 200 wide at 1800 goes to 1720. One larger than
            // the area starts at the area's first edge, as the outer max wins.
            return std::max(first, std::min(at, first + span - length));
        };
        const int x = inside(window.x(), window.width(), area.x(), area.width());
        const int y = inside(window.y(), window.height(), area.y(), area.height());
        m_step = Step::IntoWorkspace;
        Send(RunCommand, Ours() + "move absolute position " + QByteArray::number(x) + ' ' +
                             QByteArray::number(y));
        break;
    }
    case Step::IntoWorkspace:
    case Step::Idle:
        // The last move is asked for once: its answer ends the chain whether it succeeded or not.
        m_step = Step::Idle;
        break;
    }
}

void SwayIpc::Close()
{
    m_step = Step::Idle;
    // The notifier goes before the descriptor is closed, so that it never watches a closed one.
    // With m_socket back at -1 the next Send connects anew.
    delete m_reader;
    m_reader = nullptr;
    if (m_socket >= 0)
        ::close(m_socket);
    m_socket = -1;
}
