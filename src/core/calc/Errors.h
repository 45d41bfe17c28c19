#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

namespace corvelle {

// Errors are exceptions that end the running handler; whatever a handler leaves
// unhandled reaches the standard error box with its message.
class Error : public std::exception
{
public:
    explicit Error(QString message);
    const QString &message() const noexcept { return m_message; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};

// The message with a full stop appended when its last character has a higher
// code than "." (so "...!" and "..." stay as they are), as error boxes and
// corvelle-calc show it.
QString WithFullStop(const QString &message);

} // namespace corvelle
