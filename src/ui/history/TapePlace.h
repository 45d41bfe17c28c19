#pragma once

#include <QRect>

// Where the History window opens: of the places beside the calculator
// (right, left), below, above it, and over its side away from the keypad,
// each moved wholly onto `room` (the calculator's screen), the one that
// covers least of the calculator, then least of its keypad; the first of
// those in that order on a tie. `frame` is the window's size with its frame;
// a window larger than the screen is made to fit. Gives the frame's rect.
QRect TapePlace(const QRect &calculator, const QRect &keypad, QSize frame, const QRect &room);
