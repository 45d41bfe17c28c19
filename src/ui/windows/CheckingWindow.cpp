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

    messagePanel = new QLabel(this);
    messagePanel->setObjectName(QStringLiteral("messagePanel"));
    messagePanel->setGeometry(0, 0, 247, 58);
    messagePanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    messagePanel->setLineWidth(1);
    messagePanel->setAlignment(Qt::AlignCenter);
    messagePanel->setForegroundRole(QPalette::WindowText);
    messagePanel->setFont(corvelle::UiFont(13, true));
}

void CheckingWindow::SetMessage(const QString &text)
{
    messagePanel->setText(text);
}

void CheckingWindow::showEvent(QShowEvent *event)
{
    // Centred on the screen each time it appears.
    if (const QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    QWidget::showEvent(event);
}
