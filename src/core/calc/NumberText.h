#pragma once

#include <QChar>
#include <QString>

namespace corvelle {

// A plain number is how the program keeps one: "." before the decimals, no
// grouping, nothing else ("1234.5"). The history file, the saved rates and
// the calculations read numbers in that form; the fields and the results show
// them with the user's separators. These two are the only way between them.

// A number as shown or typed, `decimal` before its decimals and maybe grouped
// with `thousands` (none when null or the same as `decimal`), made plain.
// Nothing is trimmed: what is no part of the number stays.
QString PlainNumber(const QString &shown, QChar decimal, QChar thousands = QChar());

// A plain number as shown with `decimal` before its decimals, ungrouped.
QString LocalNumber(const QString &plain, QChar decimal);

} // namespace corvelle
