/*
 * Small helpers for building windows: they make placed labels, find the button an Alt key means,
 * load pictures to suit the screen and colour text. MakePlainLabel builds on MakeLabel, and
 * Picture gets its finer file's path from PictureAt2x.
 */
#include "ui/widgets/WidgetHelpers.h"

#include "core/calc/EntryRules.h"

#include <QAbstractButton>
#include <QFile>
#include <QLabel>
#include <QPalette>
#include <QPixmap>

namespace corvelle {

QLabel *MakeLabel(const QString &name, const QString &caption, const QRect &box, const QFont &font,
                  QWidget *parent)
{
    auto *label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->setGeometry(box);
    label->setFont(font);
    return label;
}

QLabel *MakePlainLabel(const QString &name, const QString &caption, const QRect &box,
                       const QFont &font, QWidget *parent)
{
    QLabel *label = MakeLabel(name, caption, box, font, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QAbstractButton *MarkedButton(const QList<QAbstractButton *> &buttons, QChar ch)
{
    if (ch.isNull())
        return nullptr;
    for (QAbstractButton *button : buttons) {
        const QChar marked = AcceleratorChar(button->text());
        // isHidden tells the button's own state, so one out of sight only because its window was
        // hidden still counts. Where two buttons mark the same letter, the earlier in the list
        // wins.
        if (!marked.isNull() && marked.toCaseFolded() == ch.toCaseFolded() && !button->isHidden())
            return button;
    }
    return nullptr;
}

QString PictureAt2x(const QString &path)
{
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? path + QStringLiteral("@2x")
                   : path.left(dot) + QStringLiteral("@2x") + path.mid(dot);
}

QPixmap Picture(const QString &path, qreal devicePixelRatio)
{
    const QString fine = PictureAt2x(path);
    if (devicePixelRatio > 1.0 && QFile::exists(fine)) {
        QPixmap pixmap(fine);
        // Marked with ratio 2, a picture 64 pixels wide takes up 32 in the layout, even on a
        // screen of ratio 1.5.
        pixmap.setDevicePixelRatio(2.0);
        return pixmap;
    }
    return QPixmap(path);
}

void SetTextColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::ButtonText, colour);
    widget->setPalette(palette);
}

} // namespace corvelle
