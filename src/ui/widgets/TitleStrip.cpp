#include "ui/widgets/TitleStrip.h"

#include "ui/app/DesktopIdentity.h"

#include <QEvent>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <QWindow>

namespace corvelle {

TitleStrip::TitleStrip(QWidget *window) : QWidget(window)
{
    setObjectName(QStringLiteral("TitleStrip"));
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
    setAttribute(Qt::WA_OpaquePaintEvent);
    window->installEventFilter(this);
}

void TitleStrip::AddWhereTheDesktopDrawsNone(QWidget *window)
{
    constexpr Qt::WindowFlags Buttons = Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint;
    const Qt::WindowFlags flags = window->windowFlags();
    if (!(flags & Qt::CustomizeWindowHint) || (flags & Buttons) || !(flags & Qt::WindowTitleHint) ||
        !ProgramDrawsTitleBars())
        return;
    auto *strip = new TitleStrip(window);
    const int height = strip->sizeHint().height();
    if (flags & Qt::WindowCloseButtonHint) {
        // A window that asks for a close gets one, at the strip's end.
        auto *close = new QToolButton(strip);
        close->setObjectName(QStringLiteral("TitleClose"));
        close->setText(QStringLiteral("\u2715"));
        close->setAccessibleName(tr("Close"));
        close->setToolTip(tr("Close"));
        close->setAutoRaise(true);
        close->setFocusPolicy(Qt::NoFocus);
        close->setFixedSize(height, height);
        connect(close, &QToolButton::clicked, window, &QWidget::close);
    }
    // Qt keeps a frame on a window that asks for a close of the toolkit's:
    // the strip's close stands for it.
    window->setWindowFlags((flags & ~(Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint)) |
                           Qt::FramelessWindowHint);
    if (window->layout()) {
        // A window laid out (the main window's menu bar, client area and
        // status bar) is laid out below the strip.
        QMargins margins = window->contentsMargins();
        margins.setTop(margins.top() + height);
        window->setContentsMargins(margins);
    } else {
        // Controls at their own places move down, and the fixed size grows.
        for (QWidget *child : window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (child != strip && !child->isWindow())
                child->move(child->pos() + QPoint(0, height));
        }
        if (window->minimumSize() == window->maximumSize())
            window->setFixedSize(window->minimumSize() + QSize(0, height));
    }
    strip->setGeometry(0, 0, window->width(), height);
    if (auto *close = strip->findChild<QToolButton *>(QStringLiteral("TitleClose")))
        close->move(strip->width() - close->width(), 0);
    strip->raise();
}

QSize TitleStrip::sizeHint() const
{
    return {200, fontMetrics().height() + 10};
}

bool TitleStrip::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget()) {
        if (event->type() == QEvent::Resize) {
            setGeometry(0, 0, parentWidget()->width(), height());
            if (auto *close = findChild<QToolButton *>(QStringLiteral("TitleClose")))
                close->move(width() - close->width(), 0);
        }
        else if (event->type() == QEvent::WindowTitleChange ||
                 event->type() == QEvent::ActivationChange)
            update();
    }
    return QWidget::eventFilter(watched, event);
}

void TitleStrip::mousePressEvent(QMouseEvent *event)
{
    // The compositor moves the window: a Wayland client cannot place it.
    if (event->button() == Qt::LeftButton && window()->windowHandle())
        window()->windowHandle()->startSystemMove();
}

void TitleStrip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const bool active = window()->isActiveWindow();
    const QPalette::ColorGroup group = active ? QPalette::Active : QPalette::Inactive;
    painter.fillRect(rect(), palette().color(group, QPalette::Highlight));
    painter.setPen(palette().color(group, QPalette::HighlightedText));
    painter.drawText(
        rect().adjusted(8, 0, -8, 0), Qt::AlignVCenter | Qt::AlignLeft,
        fontMetrics().elidedText(window()->windowTitle(), Qt::ElideRight, width() - 16 - height()));
}

} // namespace corvelle
