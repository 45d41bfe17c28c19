#pragma once

#include <QChar>
#include <QString>

namespace corvelle {

// Whether a character typed into an amount field may reach it: backspace and
// tab, the digits, and "." while the field holds none (a "." inside the
// selection counts too). Everything else is discarded.
bool AmountCharPasses(QChar ch, const QString &fieldText);

// The character a number field takes for a typed one: the user's decimal
// separator, where it is not ".", is typed as the decimal point ".", the one
// point the fields hold. Every other character stays as it is.
QChar TypedDecimalPoint(QChar typed, QChar decimalSeparator);

// The stored form of a rate text: its digits and its first ".", nothing else.
QString FilterRateText(const QString &text);

// The character a caption marks with "&" as its accelerator ("&&" is a
// literal ampersand); a null character when it marks none.
QChar AcceleratorChar(const QString &caption);

} // namespace corvelle
