#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

class QSocketNotifier;

// Commands to sway through its IPC socket (SWAYSOCK), where sway runs the
// desktop. A Wayland client cannot place its own windows; sway can be asked.
// (A plain socket: Qt Network stays unloaded until an update check.)
class SwayIpc : public QObject
{
    Q_OBJECT
public:
    explicit SwayIpc(QObject *parent);
    ~SwayIpc() override;

    // Whether sway's socket is named in the environment.
    static bool Available();

    // Runs COMMAND, asked again every few milliseconds for up to a second
    // while sway answers that it failed: a window just shown is known to
    // sway only once its first picture reaches it, which the program cannot
    // see. An earlier command still being tried is dropped.
    void RunUntilDone(const QString &command);

private:
    void Send();
    void Read();
    void Close();

    int m_socket = -1;
    QSocketNotifier *m_reader = nullptr;
    QByteArray m_command;
    QByteArray m_reply;
    int m_triesLeft = 0;
};
