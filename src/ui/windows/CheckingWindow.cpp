#include "ui/windows/CheckingWindow.h"

#include "ui/app/Fonts.h"

#include <QLabel>
#include <QScreen>

CheckingWindow::CheckingWindow(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("checkingWindow"));
    setFixedSize(247, 58);
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);

    panel_message = new QLabel(this);
    panel_message->setObjectName(QStringLiteral("panel_message"));
    panel_message->setGeometry(0, 0, 247, 58);
    panel_message->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel_message->setLineWidth(1);
    panel_message->setAlignment(Qt::AlignCenter);
    panel_message->setForegroundRole(QPalette::WindowText);
    panel_message->setFont(corvelle::UiFont(13, true));
}

void CheckingWindow::SetMessage(const QString &text)
{
    panel_message->setText(text);
}

void CheckingWindow::showEvent(QShowEvent *event)
{
    // Centred on the screen each time it appears.
    if (const QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    QWidget::showEvent(event);
}
