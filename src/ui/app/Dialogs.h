#pragma once

#include <QMessageBox>
#include <QString>

#include <exception>
#include <functional>

namespace corvelle {

enum class MessageKind { Error, Warning, Information };

// One modal message box as the program asks for it.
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

// While a hook is set, boxes are handed to it instead of being shown, and its
// answer is the button that closed them: tests answer boxes this way instead
// of a person. An empty hook shows them again.
using MessageHook = std::function<QMessageBox::StandardButton(const MessageRequest &)>;
void SetMessageHook(MessageHook hook);

// A box of one of the three kinds, titled "Error", "Warning" or "Information".
QMessageBox::StandardButton
MessageDlg(const QString &text, MessageKind kind,
           QMessageBox::StandardButtons buttons = QMessageBox::Ok,
           QMessageBox::StandardButton defaultButton = QMessageBox::NoButton,
           QMessageBox::StandardButton escapeButton = QMessageBox::NoButton);

// The standard error box: the program's title as caption, the error icon,
// one OK button, the message after WithFullStop.
void ShowErrorBox(const QString &message);

// Shows the standard error box for an error that reached the event loop, or
// that a handler left unhandled.
void ReportError(const std::exception &error);

} // namespace corvelle
