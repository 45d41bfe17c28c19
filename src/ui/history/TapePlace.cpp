/*
 * Tries five spots around the calculator in a fixed order, moves each onto the room and scores it
 * by the area it would hide. The frame is cut to the room's size first, because the clamping
 * relies on it.
 */
#include "ui/history/TapePlace.h"

#include <QList>

#include <algorithm>

namespace {

// Multiplied in 64 bits; rectangles that do not meet give 0.
qint64 Area(const QRect &rect)
{
    return rect.isEmpty() ? 0 : qint64(rect.width()) * rect.height();
}

// Needs a place no larger than the room, or std::clamp's bounds would cross. QRect's right() is
// left + width - 1, hence the + 1: in a room 1920 wide from 0, a frame 400 wide starts at 1520 at
// most.
QRect OnRoom(QRect place, const QRect &room)
{
    place.moveLeft(std::clamp(place.left(), room.left(), room.right() + 1 - place.width()));
    place.moveTop(std::clamp(place.top(), room.top(), room.bottom() + 1 - place.height()));
    return place;
}

} // namespace

QRect TapePlace(const QRect &calculator, const QRect &keypad, QSize frame, const QRect &room)
{
    if (!room.isValid())
        return QRect(calculator.topRight() + QPoint(1, 0), frame);
    frame = frame.boundedTo(room.size());
    const int w = frame.width();
    const int h = frame.height();
    const QRect &c = calculator;
    // Over the calculator on the side away from the keypad: from just past
    // the keypad outwards.
    const bool keypadLeft = keypad.center().x() <= c.center().x();
    const QPoint overFarSide = keypadLeft ? QPoint(keypad.right() + 1, c.top())
                                          : QPoint(keypad.left() - w, c.top());
    const QList<QPoint> tries = {
        {c.right() + 1, c.top()},  // right
        {c.left() - w, c.top()},   // left
        {c.left(), c.bottom() + 1}, // below
        {c.left(), c.top() - h},   // above
        overFarSide,
    };
    QRect best;
    qint64 bestCalc = -1;
    qint64 bestKeys = -1;
    for (const QPoint &at : tries) {
        const QRect place = OnRoom(QRect(at, frame), room);
        const qint64 calc = Area(place.intersected(c));
        const qint64 keys = Area(place.intersected(keypad));
        // Strictly less, so an earlier spot wins a tie.
        if (bestCalc < 0 || calc < bestCalc || (calc == bestCalc && keys < bestKeys)) {
            best = place;
            bestCalc = calc;
            bestKeys = keys;
        }
    }
    return best;
}
