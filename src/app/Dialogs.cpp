/*
 * Builds the program's modal boxes from a MessageRequest and reports which button closed them.
 * MessageDlg and ShowErrorBox only fill in a request; both end in ShowMessageBox, the one place
 * where a box is created and run. That single path lets a message hook on the Application answer
 * every request made here.
 */
#include "app/Dialogs.h"

#include "app/Application.h"

namespace corvelle {

QMessageBox::StandardButton ShowMessageBox(const MessageRequest &request)
{
    // The hook is tried before any QMessageBox exists, so with a hook set no window is created and
    // its answer is returned unchanged. Without an Application the real box is used.
    if (auto *app = Application::instance(); app && app->messageHook())
        return app->messageHook()(request);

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
    box.setTextFormat(Qt::PlainText);
    box.setStandardButtons(request.buttons);
    // NoButton means the caller has no preference, so the choice of default is left to
    // QMessageBox; the escape button below follows the same rule.
    if (request.defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(request.defaultButton);
    if (request.escapeButton != QMessageBox::NoButton)
        box.setEscapeButton(request.escapeButton);
    // The main window stays on top of other programs; its boxes must not hide behind it.
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.exec();
    auto clicked = box.standardButton(box.clickedButton());
    // A box closed without a click on a standard button yields NoButton. The caller then gets the
    // escape button it named, so closing the window counts as cancelling; if it named none,
    // NoButton is returned.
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
        request.title = QStringLiteral("Error");
        break;
    case MessageKind::Warning:
        request.title = QStringLiteral("Warning");
        break;
    case MessageKind::Information:
        request.title = QStringLiteral("Information");
        break;
    }
    request.text = text;
    request.buttons = buttons;
    request.defaultButton = defaultButton;
    request.escapeButton = escapeButton;
    return ShowMessageBox(request);
}

QString WithFullStop(const QString &message)
{
    // The comparison is by character code: "s" (115) is above "." (46) and gains a full stop,
    // while "!" (33) and "." itself do not. The empty test comes first because back() needs at
    // least one character.
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

void ShowErrorBox(const QString &message)
{
    MessageRequest request;
    request.kind = MessageKind::Error;
    // An error can be shown while no Application exists; the title is then empty.
    request.title = Application::instance() ? Application::instance()->Title() : QString();
    request.text = WithFullStop(message);
    request.buttons = QMessageBox::Ok;
    request.defaultButton = QMessageBox::Ok;
    request.escapeButton = QMessageBox::Ok;
    ShowMessageBox(request);
}

} // namespace corvelle
