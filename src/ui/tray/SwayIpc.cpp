/*
 * Runs one command in sway over its socket and repeats it until sway reports success, the tries
 * run out or the socket fails. RunUntilDone stores the command and calls Send, which connects
 * first if need be; the connected signal then writes whatever command is stored by that time. Read
 * gathers the answer and either ends the run or hands over to Retry, which sends again after a
 * pause.
 */
#include "ui/tray/SwayIpc.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>
#include <QTimer>

#include <cstring>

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

} // namespace

SwayIpc::SwayIpc(QObject *parent) : QObject(parent), m_socket(new QLocalSocket(this))
{
    connect(m_socket, &QLocalSocket::connected, this, [this] {
        m_socket->write(Message(m_command));
    });
    connect(m_socket, &QLocalSocket::readyRead, this, &SwayIpc::Read);
    connect(m_socket, &QLocalSocket::errorOccurred, this, [this] {
        m_socket->abort();
        m_triesLeft = 0;
    });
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
    m_reply.clear();
    // While a connection is still being made neither branch applies: the connected handler writes
    // m_command once it is up.
    if (m_socket->state() == QLocalSocket::ConnectedState)
        m_socket->write(Message(m_command));
    else if (m_socket->state() == QLocalSocket::UnconnectedState)
        m_socket->connectToServer(qEnvironmentVariable("SWAYSOCK"));
}

void SwayIpc::Read()
{
    m_reply += m_socket->readAll();
    if (m_reply.size() < HeaderLength)
        return;
    quint32 length = 0;
    std::memcpy(&length, m_reply.constData() + MagicLength, sizeof(length));
    // An answer may come in pieces: a partial one stays in m_reply until the next readyRead
    // completes it.
    if (m_reply.size() < HeaderLength + qsizetype(length))
        return;
    const QJsonArray results =
        QJsonDocument::fromJson(m_reply.mid(HeaderLength, length)).array();
    m_reply.clear();
    // An empty answer, or one that is no JSON array, counts as a failure and is tried again.
    bool succeeded = !results.isEmpty();
    for (const QJsonValue &result : results)
        succeeded = succeeded && result.toObject().value(QLatin1String("success")).toBool();
    if (succeeded) {
        m_triesLeft = 0;
        return;
    }
    Retry();
}

void SwayIpc::Retry()
{
    // Counted down before the test, 50 tries mean the first send and at most 49 repeats, 20 ms
    // apart: about a second.
    if (--m_triesLeft <= 0)
        return;
    const QByteArray command = m_command;
    QTimer::singleShot(RetryMs, this, [this, command] {
        // Only if no newer command took its place meanwhile.
        if (m_triesLeft > 0 && m_command == command)
            Send();
    });
}
