#include "ui/widgets/FlatButton.h"

#include <QIcon>

FlatButton::FlatButton(const QString &objectName, QWidget *parent) : QToolButton(parent)
{
    setObjectName(objectName);
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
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
    setIcon(icon);
    setIconSize(QSize(16, 16));
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
}
