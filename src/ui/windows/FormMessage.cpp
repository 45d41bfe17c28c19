/*
 * Shows one line of text in a frameless, always-on-top window of fixed size: a single label covers
 * the whole area, SetMessage replaces its text, and each showing first puts the window in the
 * middle of its screen.
 */
#include "ui/windows/FormMessage.h"

#include "ui/app/Fonts.h"

#include <QLabel>
#include <QScreen>

Tform_Message::Tform_Message(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("form_Message"));
    setFixedSize(247, 58);
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);

    panel_message = new QLabel(this);
    panel_message->setObjectName(QStringLiteral("panel_message"));
    panel_message->setGeometry(0, 0, 247, 58);
    // The window has no frame, so the label's raised edge is the border the user sees.
    panel_message->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel_message->setLineWidth(1);
    panel_message->setAlignment(Qt::AlignCenter);
    panel_message->setForegroundRole(QPalette::WindowText);
    panel_message->setFont(corvelle::UiFont(13, true));
}

void Tform_Message::SetMessage(const QString &text)
{
    panel_message->setText(text);
}

void Tform_Message::showEvent(QShowEvent *event)
{
    // Centred on the screen each time it appears.
    if (const QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    QWidget::showEvent(event);
}
