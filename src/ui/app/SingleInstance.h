#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>

class QLocalServer;

namespace corvelle {

// One running program per user. The first start holds a lock file and
// listens on a local socket, both in the user's runtime folder; a later start
// finds the lock taken, asks the running program to come forward (or asks
// nothing, when it was started minimised) and ends. A lock left by a program
// that died is taken over.
class SingleInstance : public QObject
{
    Q_OBJECT
public:
    explicit SingleInstance(const QString &folder = RuntimeFolder(), QObject *parent = nullptr);
    ~SingleInstance() override;

    // Takes the lock; false when another start holds it (true also when no
    // lock file can be made at all: then nothing is coordinated).
    bool Claim();
    // The first start, once the application object exists: from now on later
    // starts reach it. False when the socket cannot be opened.
    bool Listen();
    // A later start: hands the running program the request (empty for none)
    // within `timeoutMs`. False when no running program answered.
    bool Tell(const QByteArray &request, int timeoutMs) const;

    static QString RuntimeFolder();
    QString SocketPath() const;

    static constexpr char RaiseRequest[] = "raise";

signals:
    // A later start asked the window to come forward.
    void raiseRequested();

private:
    void ReadRequest();

    QString m_folder;
    QLockFile m_lock;
    QLocalServer *m_server = nullptr;
};

} // namespace corvelle
