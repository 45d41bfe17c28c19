/*
 * A small frameless window, kept above others, that shows a message in a raised panel. It opens
 * with no text until SetMessage gives it some, and showEvent places it, so a caller need not
 * position it.
 */
#include "ui/windows/CheckingWindow.h"

#include "ui/app/Fonts.h"

#include <QLabel>
#include <QScreen>

CheckingWindow::CheckingWindow(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    auto &c = m_controls;
    setObjectName(QStringLiteral("checkingWindow"));
    setFixedSize(247, 58);
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);

    c.messagePanel = new QLabel(this);
    c.messagePanel->setObjectName(QStringLiteral("messagePanel"));
    // The panel covers the whole window, so this size and the fixed size above must change
    // together.
    c.messagePanel->setGeometry(0, 0, 247, 58);
    c.messagePanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    c.messagePanel->setLineWidth(1);
    c.messagePanel->setAlignment(Qt::AlignCenter);
    c.messagePanel->setForegroundRole(QPalette::WindowText);
    c.messagePanel->setFont(corvelle::UiFont(13, true));
}

void CheckingWindow::SetMessage(const QString &text)
{
    m_controls.messagePanel->setText(text);
}

void CheckingWindow::showEvent(QShowEvent *event)
{
    // Centred on the screen each time it appears.
    if (const QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    QWidget::showEvent(event);
}
