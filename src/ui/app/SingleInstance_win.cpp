#include "ui/app/SingleInstance.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QThread>

namespace corvelle {

struct SingleInstance::Lock
{
    explicit Lock(const QString &path) : file(path)
    {
        // Age never makes the lock stale, since the program may run for
        // weeks; a lock whose program is gone is taken over all the same.
        file.setStaleLockTime(0);
    }
    QLockFile file;
};

QString SingleInstance::RuntimeFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return folder.isEmpty() ? QDir::tempPath() : folder;
}

SingleInstance::SingleInstance(const QString &folder, QObject *parent)
    : QObject(parent), m_folder(folder)
{}

SingleInstance::~SingleInstance()
{
    Close();
}

namespace {

// Windows reuses process ids, so a lock left by a program that was killed
// may name the id this start now has (under Wine the first process of a
// session always gets the same one). No other process can have it, and a
// lock this process holds is open and cannot be removed: only one left over
// goes.
bool TakenWithOwnId(QLockFile &file)
{
    qint64 pid = 0;
    QString host;
    return file.getLockInfo(&pid, &host, nullptr) && pid == QCoreApplication::applicationPid() &&
           host == qEnvironmentVariable("COMPUTERNAME") && // as QLockFile names the host
           file.removeStaleLockFile() && file.tryLock(0);
}

} // namespace

bool SingleInstance::Claim()
{
    QDir().mkpath(m_folder);
    auto lock = std::make_unique<Lock>(m_folder + QStringLiteral("/corvelle.lock"));
    if (lock->file.tryLock(0) || TakenWithOwnId(lock->file)) {
        m_lock = std::move(lock);
        return true;
    }
    // Without a lock file that can be made there is no one to defer to.
    return lock->file.error() != QLockFile::LockFailedError;
}

bool SingleInstance::Listen()
{
    auto *server = new QLocalServer(this);
    m_listener = server;
    server->setSocketOptions(QLocalServer::UserAccessOption);
    // Holding the lock, this start owns the socket: one left by a program
    // that died is in the way and goes.
    QLocalServer::removeServer(SocketPath());
    connect(server, &QLocalServer::newConnection, this, [this, server] {
        while (QLocalSocket *socket = server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                if (socket->canReadLine()) {
                    const QByteArray request = socket->readLine().trimmed();
                    socket->disconnectFromServer();
                    if (request == RaiseRequest)
                        emit raiseRequested();
                    else if (request == HistoryRequest)
                        emit historyRequested();
                }
            });
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
    return server->listen(SocketPath());
}

bool SingleInstance::Tell(const QByteArray &request, int timeoutMs) const
{
    // The running program may still be starting, between taking the lock and
    // listening: try again until the time is up.
    const QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        QLocalSocket socket;
        socket.connectToServer(SocketPath());
        if (socket.waitForConnected(int(std::max<qint64>(deadline.remainingTime(), 1)))) {
            socket.write(request + '\n');
            const bool written = socket.waitForBytesWritten(2000);
            socket.disconnectFromServer();
            if (socket.state() != QLocalSocket::UnconnectedState)
                socket.waitForDisconnected(1000);
            return written;
        }
        QThread::msleep(50);
    }
    return false;
}

void SingleInstance::Close()
{
    if (auto *server = qobject_cast<QLocalServer *>(m_listener))
        server->close();
}

} // namespace corvelle
