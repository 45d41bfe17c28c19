#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QLabel;
class QWidget;

namespace corvelle {

// A label named for its objectName, placed at `box` with its font.
QLabel *MakeLabel(const QString &name, const QString &caption, const QRect &box, const QFont &font,
                  QWidget *parent);

// Text of this colour, on labels and buttons alike.
void SetTextColour(QWidget *widget, const QColor &colour);

} // namespace corvelle
