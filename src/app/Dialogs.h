#pragma once

#include <QMessageBox>
#include <QString>

namespace corvelle {

enum class MessageKind { Error, Warning, Information };

// One modal message box as the program asks for it. Tests answer these through
// Application::setMessageHook instead of a person.
struct MessageRequest
{
    MessageKind kind = MessageKind::Information;
    QString title;
    QString text;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    QMessageBox::StandardButton escapeButton = QMessageBox::NoButton;
};

// Shows the box modally and returns the button that closed it.
QMessageBox::StandardButton ShowMessageBox(const MessageRequest &request);

// A box of one of the three kinds, titled "Error", "Warning" or "Information".
QMessageBox::StandardButton
MessageDlg(const QString &text, MessageKind kind,
           QMessageBox::StandardButtons buttons = QMessageBox::Ok,
           QMessageBox::StandardButton defaultButton = QMessageBox::NoButton,
           QMessageBox::StandardButton escapeButton = QMessageBox::NoButton);

// The message with a full stop appended when its last character has a higher
// code than "." (so "...!" and "..." stay as they are).
QString WithFullStop(const QString &message);

// The standard error box: the application title as caption, the error icon,
// one OK button, the message after WithFullStop.
void ShowErrorBox(const QString &message);

} // namespace corvelle
