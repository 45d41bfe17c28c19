#include "ui/widgets/FlatButton.h"

#include "ui/widgets/PictureFileIcon.h"
#include "ui/widgets/WidgetHelpers.h"

#include <QIcon>
#include <QStyle>

#include <algorithm>

FlatButton::FlatButton(const QString &objectName, QWidget *parent) : QToolButton(parent)
{
    setObjectName(objectName);
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    // An auto-raised tool button paints no background until it is hovered, so
    // a flat button lying over others (the find-rate button over the two tax
    // buttons) would let their captions show through. The fill is the window's
    // own button-face colour, so a lone button looks no different.
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
}

void FlatButton::SetCaption(const QString &caption)
{
    setText(caption);
    setShortcut(QKeySequence());
}

void FlatButton::SetGlyph(const QString &picture, const QString &disabledPicture)
{
    // Drawn anew at twice the size, for screens scaled 1.5x and more.
    setIcon(PictureFileIcon({{picture, QSize(16, 16), QIcon::Normal},
                             {disabledPicture, QSize(16, 16), QIcon::Disabled},
                             {corvelle::PictureAt2x(picture), QSize(32, 32), QIcon::Normal},
                             {corvelle::PictureAt2x(disabledPicture), QSize(32, 32),
                              QIcon::Disabled}}));
    setIconSize(QSize(16, 16));
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
}

void FlatButton::WidenToFit(int right)
{
    // What the style lays out: the frame on both sides, the picture with its
    // gap, then the caption.
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    int needed = fontMetrics().horizontalAdvance(QString(text()).remove(QLatin1Char('&'))) +
                 2 * std::max(frame, 2);
    if (!icon().isNull())
        needed += iconSize().width() + 4;
    if (needed > width())
        resize(std::min(needed, right - x()), height());
}

FlatButton *FlatButton::Make(const QString &objectName, const QRect &box, const QString &caption,
                             const QString &hint, const QFont &font, QWidget *parent)
{
    auto *button = new FlatButton(objectName, parent);
    button->SetCaption(caption);
    button->setStatusTip(hint);
    button->setAccessibleDescription(hint);
    button->setFont(font);
    button->setGeometry(box);
    return button;
}
