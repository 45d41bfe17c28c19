#include "ui/app/SingleInstance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

namespace corvelle {

SingleInstance::SingleInstance(const QString &folder, QObject *parent)
    : QObject(parent), m_folder(folder), m_lock(folder + QStringLiteral("/corvelle.lock"))
{
    // Age never makes the lock stale, since the program may run for weeks; a
    // lock whose program is gone is taken over all the same.
    m_lock.setStaleLockTime(0);
}

SingleInstance::~SingleInstance()
{
    if (m_server)
        m_server->close();
}

QString SingleInstance::RuntimeFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return folder.isEmpty() ? QDir::tempPath() : folder;
}

QString SingleInstance::SocketPath() const
{
    return m_folder + QStringLiteral("/corvelle.socket");
}

bool SingleInstance::Claim()
{
    QDir().mkpath(m_folder);
    if (m_lock.tryLock(0))
        return true;
    // Without a lock file that can be made there is no one to defer to.
    return m_lock.error() != QLockFile::LockFailedError;
}

bool SingleInstance::Listen()
{
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // Holding the lock, this start owns the socket: one left by a program
    // that died is in the way and goes.
    QLocalServer::removeServer(SocketPath());
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = m_server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                if (socket->canReadLine()) {
                    const QByteArray request = socket->readLine().trimmed();
                    socket->disconnectFromServer();
                    if (request == RaiseRequest)
                        emit raiseRequested();
                }
            });
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
    return m_server->listen(SocketPath());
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

} // namespace corvelle
