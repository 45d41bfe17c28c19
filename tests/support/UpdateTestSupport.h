#pragma once

// What the update tests share: a small HTTP server on 127.0.0.1 and a signing
// key of the tests' own.

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace corvelle::test {

// A minisign key pair made by the minisign tool itself, so that the program is
// checked against the real signature format.
class TestSigningKey
{
public:
    TestSigningKey()
    {
        m_tool = QStandardPaths::findExecutable(QStringLiteral("minisign"));
        if (m_tool.isEmpty() || !m_dir.isValid())
            return;
        if (Run({"-G", "-W", "-p", Path("key.pub"), "-s", Path("key.sec")}) != 0)
            return;
        QFile pub(Path("key.pub"));
        if (pub.open(QIODevice::ReadOnly))
            m_publicKey = pub.readAll().split('\n').value(1).trimmed();
    }

    bool IsValid() const { return !m_publicKey.isEmpty(); }
    QByteArray PublicKey() const { return m_publicKey; }
    // The key files, for tools that sign by themselves.
    QString SecretKeyFile() const { return Path("key.sec"); }
    QString PublicKeyFile() const { return Path("key.pub"); }

    // The text of the signature file minisign makes for the data.
    QByteArray Sign(const QByteArray &data, const QString &trustedComment,
                    bool legacy = false) const
    {
        QFile file(Path("signed"));
        QFile::remove(Path("signed.minisig"));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(data) != data.size())
            return {};
        file.close();
        QStringList arguments{"-S",           "-s", Path("key.sec"), "-m",
                              Path("signed"), "-t", trustedComment};
        if (legacy)
            arguments << "-l";
        if (Run(arguments) != 0)
            return {};
        QFile signature(Path("signed.minisig"));
        return signature.open(QIODevice::ReadOnly) ? signature.readAll() : QByteArray();
    }

    // The trusted comment that names a file, a version and, when there are
    // any, the parameters the file is started with.
    static QString Comment(const QString &fileName, const QString &version,
                           const QString &params = QString())
    {
        QString comment = QStringLiteral("file:%1\tversion:%2").arg(fileName, version);
        if (!params.isEmpty())
            comment += QStringLiteral("\tparams:") + params;
        return comment;
    }

private:
    QString Path(const char *name) const { return m_dir.filePath(QString::fromLatin1(name)); }

    int Run(const QStringList &arguments) const
    {
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(m_tool, arguments);
        process.closeWriteChannel();
        if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit)
            return -1;
        return process.exitCode();
    }

    QString m_tool;
    QTemporaryDir m_dir;
    QByteArray m_publicKey;
};

// A socket listening on 127.0.0.1 at a port the system picks (its port is
// stored in `port`); -1 when none could be had.
inline int ListenOnLoopback(int backlog, quint16 &port)
{
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (fd < 0 || bind(fd, reinterpret_cast<sockaddr *>(&address), length) != 0 ||
        listen(fd, backlog) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length) != 0) {
        if (fd >= 0)
            close(fd);
        return -1;
    }
    port = ntohs(address.sin_port);
    return fd;
}

// A port on 127.0.0.1 whose queue of connections is full and never taken
// from: a connection to it hangs before it is made, as with a server that
// does not answer.
class FullListener
{
public:
    FullListener()
    {
        m_listen = ListenOnLoopback(0, m_port);
        if (m_listen < 0)
            return;
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(m_port);
        const socklen_t length = sizeof address;
        for (int i = 0; i < 3; ++i) {
            const int fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
            if (fd < 0)
                continue;
            connect(fd, reinterpret_cast<sockaddr *>(&address), length);
            m_fillers.append(fd);
        }
        // The queue is full once the first connection is in it: wait for
        // that one to be made, however busy the machine.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!m_fillers.isEmpty() && std::chrono::steady_clock::now() < until) {
            pollfd entry{m_fillers.first(), POLLOUT, 0};
            if (poll(&entry, 1, 20) > 0)
                break;
        }
    }
    ~FullListener()
    {
        for (const int fd : m_fillers)
            close(fd);
        if (m_listen >= 0)
            close(m_listen);
    }
    FullListener(const FullListener &) = delete;
    FullListener &operator=(const FullListener &) = delete;

    quint16 Port() const { return m_port; }

private:
    int m_listen = -1;
    quint16 m_port = 0;
    QList<int> m_fillers;
};

// The server answers one connection at a time on a thread of its own, since a
// transfer blocks the thread that makes it, and keeps every request exactly as
// it arrived.
struct HttpReply
{
    // Status line and headers, up to and including the blank line.
    QByteArray head;
    // The body, sent block by block, with a pause before each block but the first.
    QList<QByteArray> blocks;
    int pauseMs = 0;
    // After everything is sent, keep the connection open and silent until the
    // client leaves.
    bool stall = false;

    // A page as web servers usually send one, with its length.
    static HttpReply Page(const QByteArray &body) { return File(body); }
    // A file, with the length announced (or another length, or none at all).
    static HttpReply File(const QByteArray &body, qint64 announced = -2)
    {
        HttpReply reply;
        reply.head = "HTTP/1.0 200 OK\r\nContent-Type: application/octet-stream\r\n";
        if (announced != -1)
            reply.head +=
                "Content-Length: " + QByteArray::number(announced == -2 ? body.size() : announced) +
                "\r\n";
        reply.head += "\r\n";
        if (!body.isEmpty())
            reply.blocks << body;
        return reply;
    }
};

class HttpTestServer
{
public:
    HttpTestServer()
    {
        m_listen = ListenOnLoopback(16, m_port);
        if (m_listen < 0)
            return;
        m_thread = std::thread([this] { Run(); });
    }

    ~HttpTestServer()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        if (m_listen >= 0)
            close(m_listen);
    }

    HttpTestServer(const HttpTestServer &) = delete;
    HttpTestServer &operator=(const HttpTestServer &) = delete;

    bool IsListening() const { return m_port != 0; }
    quint16 Port() const { return m_port; }
    QString HostPort() const { return QStringLiteral("127.0.0.1:%1").arg(m_port); }
    QString Url(const QString &path) const { return QStringLiteral("http://") + HostPort() + path; }

    // The reply for a request target (the path, or the whole address when the
    // server is used as a proxy). Anything else gets an empty 404.
    void SetReply(const QByteArray &target, const HttpReply &reply)
    {
        std::lock_guard lock(m_mutex);
        m_replies[target] = reply;
    }

    void ClearReplies()
    {
        std::lock_guard lock(m_mutex);
        m_replies.clear();
    }

    QList<QByteArray> Requests() const
    {
        std::lock_guard lock(m_mutex);
        return m_requests;
    }

    // The request targets, in the order they came.
    QList<QByteArray> Targets() const
    {
        QList<QByteArray> targets;
        for (const QByteArray &request : Requests())
            targets << TargetOf(request);
        return targets;
    }

    void ClearRequests()
    {
        std::lock_guard lock(m_mutex);
        m_requests.clear();
    }

    // A port on 127.0.0.1 that nothing listens on.
    static quint16 ClosedPort()
    {
        HttpTestServer probe;
        probe.m_stop = true;
        return probe.Port();
    }

private:
    static QByteArray TargetOf(const QByteArray &request)
    {
        const QList<QByteArray> words = request.left(request.indexOf("\r\n")).split(' ');
        return words.size() > 1 ? words[1] : QByteArray();
    }

    // Waits for the socket; false when the server is stopping or the time ran out.
    bool Wait(int fd, short events, int timeoutMs) const
    {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (!m_stop && std::chrono::steady_clock::now() < until) {
            pollfd entry{fd, events, 0};
            if (poll(&entry, 1, 20) > 0)
                return true;
        }
        return false;
    }

    bool Pause(int ms) const
    {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (!m_stop && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return !m_stop;
    }

    static bool SendAll(int fd, const QByteArray &data)
    {
        qsizetype sent = 0;
        while (sent < data.size()) {
            const ssize_t n = send(fd, data.constData() + sent,
                                   static_cast<size_t>(data.size() - sent), MSG_NOSIGNAL);
            if (n <= 0)
                return false;
            sent += n;
        }
        return true;
    }

    void Run()
    {
        while (!m_stop) {
            if (!Wait(m_listen, POLLIN, 100))
                continue;
            const int client = accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0)
                continue;
            Serve(client);
            close(client);
        }
    }

    void Serve(int client)
    {
        QByteArray request;
        while (!request.contains("\r\n\r\n") && request.size() < 65536) {
            if (!Wait(client, POLLIN, 5000))
                return;
            char buffer[4096];
            const ssize_t n = recv(client, buffer, sizeof buffer, 0);
            if (n <= 0)
                return;
            request.append(buffer, n);
        }
        HttpReply reply;
        reply.head = "HTTP/1.0 404 Not Found\r\n\r\n";
        {
            std::lock_guard lock(m_mutex);
            m_requests << request;
            reply = m_replies.value(TargetOf(request), reply);
        }
        if (!SendAll(client, reply.head))
            return;
        for (qsizetype i = 0; i < reply.blocks.size(); ++i) {
            if (i > 0 && !Pause(reply.pauseMs))
                return;
            if (!SendAll(client, reply.blocks[i]))
                return;
        }
        if (reply.stall) {
            // Silent until the client gives up and closes its end.
            while (Wait(client, POLLIN, 60000)) {
                char buffer[256];
                if (recv(client, buffer, sizeof buffer, 0) <= 0)
                    return;
            }
        }
    }

    int m_listen = -1;
    quint16 m_port = 0;
    std::atomic<bool> m_stop{false};
    mutable std::mutex m_mutex;
    QMap<QByteArray, HttpReply> m_replies;
    QList<QByteArray> m_requests;
    std::thread m_thread;
};

} // namespace corvelle::test
