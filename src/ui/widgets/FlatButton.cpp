#include "ui/widgets/FlatButton.h"

#include "ui/widgets/WidgetHelpers.h"

#include <QIcon>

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
    QIcon icon;
    icon.addFile(picture, QSize(16, 16), QIcon::Normal);
    icon.addFile(disabledPicture, QSize(16, 16), QIcon::Disabled);
    // Drawn anew at twice the size, for screens scaled 1.5x and more.
    icon.addFile(corvelle::PictureAt2x(picture), QSize(32, 32), QIcon::Normal);
    icon.addFile(corvelle::PictureAt2x(disabledPicture), QSize(32, 32), QIcon::Disabled);
    setIcon(icon);
    setIconSize(QSize(16, 16));
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
}
