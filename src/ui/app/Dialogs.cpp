/*
 * Builds the program's modal message boxes and returns the button that closed them. MessageDlg and
 * ShowErrorBox each fill a MessageRequest and pass it to ShowMessageBox, which hands it to the
 * hook if one is set and otherwise runs a QMessageBox. ReportError turns an exception into text
 * for ShowErrorBox; Application::notify sends it what event handlers throw. The hook is one value
 * for the whole process.
 */
#include "ui/app/Dialogs.h"

#include "core/Version.h"
#include "core/calc/Errors.h"

#include <QCoreApplication>

namespace corvelle {

namespace {

// The static is made on the first call, so its use does not depend on initialisation order between
// source files.
MessageHook &Hook()
{
    static MessageHook hook;
    return hook;
}

} // namespace

void SetMessageHook(MessageHook hook)
{
    Hook() = std::move(hook);
}

QMessageBox::StandardButton ShowMessageBox(const MessageRequest &request)
{
    if (Hook())
        return Hook()(request);

    QMessageBox box;
    switch (request.kind) {
    case MessageKind::Error:
        box.setIcon(QMessageBox::Critical);
        break;
    case MessageKind::Warning:
        box.setIcon(QMessageBox::Warning);
        break;
    case MessageKind::Information:
        box.setIcon(QMessageBox::Information);
        break;
    }
    box.setWindowTitle(request.title);
    box.setText(request.text);
    // Qt would otherwise guess the format, and a message holding something like "<b>" could be
    // shown as markup.
    box.setTextFormat(Qt::PlainText);
    box.setStandardButtons(request.buttons);
    if (request.defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(request.defaultButton);
    if (request.escapeButton != QMessageBox::NoButton)
        box.setEscapeButton(request.escapeButton);
    // The main window stays on top of other programs; its boxes must not hide behind it.
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.exec();
    auto clicked = box.standardButton(box.clickedButton());
    // A box can close with no button clicked, which gives NoButton; the escape button then stands
    // as the answer. With Yes and No offered and No as escape, the caller gets No.
    if (clicked == QMessageBox::NoButton && request.escapeButton != QMessageBox::NoButton)
        clicked = request.escapeButton;
    return clicked;
}

QMessageBox::StandardButton MessageDlg(const QString &text, MessageKind kind,
                                       QMessageBox::StandardButtons buttons,
                                       QMessageBox::StandardButton defaultButton,
                                       QMessageBox::StandardButton escapeButton)
{
    MessageRequest request;
    request.kind = kind;
    switch (kind) {
    case MessageKind::Error:
        request.title = QCoreApplication::translate("corvelle::MessageDlg", "Error");
        break;
    case MessageKind::Warning:
        request.title = QCoreApplication::translate("corvelle::MessageDlg", "Warning");
        break;
    case MessageKind::Information:
        request.title = QCoreApplication::translate("corvelle::MessageDlg", "Information");
        break;
    }
    request.text = text;
    request.buttons = buttons;
    request.defaultButton = defaultButton;
    request.escapeButton = escapeButton;
    return ShowMessageBox(request);
}

void ShowErrorBox(const QString &message)
{
    MessageRequest request;
    request.kind = MessageKind::Error;
    request.title = ProgramTitle();
    request.text = WithFullStop(message);
    request.buttons = QMessageBox::Ok;
    request.defaultButton = QMessageBox::Ok;
    request.escapeButton = QMessageBox::Ok;
    ShowMessageBox(request);
}

void ReportError(const std::exception &error)
{
    // Error carries its message as a QString; other exceptions offer only bytes, read as UTF-8.
    if (const auto *own = dynamic_cast<const Error *>(&error))
        ShowErrorBox(own->message());
    else
        ShowErrorBox(QString::fromUtf8(error.what()));
}

} // namespace corvelle
