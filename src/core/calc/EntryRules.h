#pragma once

#include <QChar>
#include <QString>

namespace corvelle {

// Whether a character typed into an amount field may reach it: backspace and
// tab, the digits, and the field's decimal point while the field holds none (a
// point inside the selection counts too). Everything else is discarded.
bool AmountCharPasses(QChar ch, const QString &fieldText, QChar point = QLatin1Char('.'));

// The character a number field takes for a typed one: the user's decimal
// separator and "." are both typed as the one point the fields hold, "." unless
// `point` names another. Every other character stays as it is.
QChar TypedDecimalPoint(QChar typed, QChar decimalSeparator, QChar point = QLatin1Char('.'));

// A field's number as the calculations read it: the field's point written as ".".
QString FieldNumberText(const QString &fieldText, QChar point);

// The stored form of a rate text: its digits and its first ".", nothing else.
QString FilterRateText(const QString &text);

// The character a caption marks with "&" as its accelerator ("&&" is a
// literal ampersand); a null character when it marks none.
QChar AcceleratorChar(const QString &caption);

} // namespace corvelle
