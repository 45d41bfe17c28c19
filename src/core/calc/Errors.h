#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

namespace corvelle {

// What went wrong, as the program tells it apart; the words for each are
// looked up in the user's language only when the error is shown.
enum class ErrorId {
    InvalidOperation, // "Invalid floating point operation"
    DivisionByZero,   // "Floating point division by zero"
    Overflow,         // "Floating point overflow"
    InvalidDataType,  // "Invalid data type for 'NAME'"
    CreateKeyFailed,  // "Failed to create key SECTION"
    SetDataFailed,    // "Failed to set data for 'NAME'"
};

// Errors are exceptions that end the running handler; whatever a handler leaves
// unhandled reaches the standard error box with its message.
class Error : public std::exception
{
public:
    // `argument` fills the name or section in the message, where it has one.
    explicit Error(ErrorId id, QString argument = QString());
    ErrorId id() const noexcept { return m_id; }
    const QString &argument() const noexcept { return m_argument; }
    // The message in the user's language (English when no translation is loaded).
    QString message() const;
    // The English message, for logs and debuggers.
    const char *what() const noexcept override { return m_english.constData(); }

private:
    ErrorId m_id;
    QString m_argument;
    QByteArray m_english;
};

// The message with a full stop appended when its last character has a higher
// code than "." (so "...!" and "..." stay as they are), as error boxes and
// corvelle-calc show it.
QString WithFullStop(const QString &message);

} // namespace corvelle
