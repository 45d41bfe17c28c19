#pragma once

#include <QObject>
#include <QString>

#include <memory>

namespace corvelle {

// One running program per user. The first start holds a lock and listens on
// a local socket, both in the user's runtime folder; a later start finds the
// lock taken, asks the running program to come forward (or asks nothing, when
// it was started minimised; or to open its History) and ends. A lock left by a program that died is
// taken over. The lock and the socket are made in SingleInstance_posix.cpp
// and SingleInstance_win.cpp.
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
    static constexpr char HistoryRequest[] = "history";

signals:
    // A later start asked the window to come forward.
    void raiseRequested();
    // A later start asked for the window with its History open.
    void historyRequested();

private:
    void Close();

    struct Lock;

    QString m_folder;
    std::unique_ptr<Lock> m_lock;  // null until claimed
    QObject *m_listener = nullptr; // listens for later starts; null before Listen
};

} // namespace corvelle
