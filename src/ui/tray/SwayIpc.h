#pragma once

#include <QByteArray>
#include <QObject>
#include <QRect>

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

    // Moves the program's one floating window shown to the pointer, kept
    // clear of the bars (inside its workspace's area). Each step is asked
    // again every few milliseconds, for up to a second, until sway shows it
    // done: a window just shown is known to sway only once its first
    // picture reaches it, and a move shows in sway's tree only once sway
    // has carried it out, neither of which the program can see. A move
    // still being tried is dropped.
    void MoveToPointer();

private:
    enum class Step { Idle, FindWindow, ToPointer, ReadTree, IntoWorkspace };

    void Begin(Step step);
    void Send(quint32 type, const QByteArray &payload);
    void Read();
    void Answered(const QByteArray &payload);
    // The same step once more, a little later, while tries are left.
    void Again();
    void Close();

    int m_socket = -1;
    QSocketNotifier *m_reader = nullptr;
    Step m_step = Step::Idle;
    // Where the window was before the move.
    QRect m_before;
    QByteArray m_reply;
    int m_triesLeft = 0;
};
