/*
 * Draws a label's text in a pixel size that fits the contents width. Each paint works the font out
 * afresh through DrawnFont, so no stored size can go stale.
 */
#include "ui/widgets/FitLabel.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>

FitLabel::FitLabel(QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
}

namespace {

bool Fits(const QFont &font, const QString &text, int room)
{
    const QFontMetrics metrics(font);
    // The ink can reach beyond the advance (a glyph's bearings), and either
    // would be cut at the edge.
    return metrics.horizontalAdvance(text) <= room && metrics.boundingRect(text).width() <= room;
}

} // namespace

QFont FitLabel::DrawnFont() const
{
    QFont drawn = font();
    const QString shown = text();
    const int room = contentsRect().width();
    if (shown.isEmpty() || room <= 0 || Fits(drawn, shown, room))
        return drawn;
    // QFontInfo gives pixels even for a font set in points. If 12 is too wide and 10 fits, the
    // loop tries 11, then 10; it stops at 1 even when that is still too wide.
    int pixels = QFontInfo(drawn).pixelSize();
    do {
        drawn.setPixelSize(--pixels);
    } while (pixels > 1 && !Fits(drawn, shown, room));
    return drawn;
}

void FitLabel::paintEvent(QPaintEvent *event)
{
    const QFont drawn = DrawnFont();
    if (drawn == font()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    painter.setFont(drawn);
    style()->drawItemText(&painter, contentsRect(),
                          QStyle::visualAlignment(layoutDirection(), alignment()), palette(),
                          isEnabled(), text(), foregroundRole());
}
