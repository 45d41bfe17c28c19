/*
 * Builds placed labels, owned by the parent passed in, and recolours widget text.
 */
#include "ui/widgets/WidgetHelpers.h"

#include <QLabel>
#include <QPalette>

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

void SetTextColour(QWidget *widget, const QColor &colour)
{
    // Starting from the widget's current palette keeps its other colours; labels draw with
    // WindowText, buttons with ButtonText.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::ButtonText, colour);
    widget->setPalette(palette);
}

} // namespace corvelle
