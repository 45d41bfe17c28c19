#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QRect>
#include <QString>

class QAbstractButton;
class QLabel;
class QPixmap;
class QWidget;

namespace corvelle {

// A label named for its objectName, placed at `box` with its font.
QLabel *MakeLabel(const QString &name, const QString &caption, const QRect &box, const QFont &font,
                  QWidget *parent);
// The same with its caption as plain text: a symbol such as "<b>" is shown
// as it is.
QLabel *MakePlainLabel(const QString &name, const QString &caption, const QRect &box,
                       const QFont &font, QWidget *parent);

// A picture of the program's resources as a widget on a screen of this
// pixel ratio shows it: its twice-as-fine drawing ("NAME@2x.png") where the
// screen has more than one device pixel to a pixel.
QPixmap Picture(const QString &path, qreal devicePixelRatio);
// The path of a picture's twice-as-fine drawing.
QString PictureAt2x(const QString &path);

// The first shown button of `buttons` whose caption marks `ch` for Alt
// (in any case), or none.
QAbstractButton *MarkedButton(const QList<QAbstractButton *> &buttons, QChar ch);

// Text of this colour, on labels and buttons alike.
void SetTextColour(QWidget *widget, const QColor &colour);

} // namespace corvelle
