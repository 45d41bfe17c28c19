#pragma once

#include "core/calc/TaxMath.h"

#include <QString>

class QLocale;

namespace corvelle {

// The separators of the default locale (the user's regional settings unless a
// program pinned another): the first character of each symbol, "." and ","
// when a symbol cannot be read. An empty grouping symbol means no separator.
NumberFormat CurrentNumberFormat();

// Whether the locale writes a currency symbol after the amount ("117,50 €")
// rather than before it ("€ 117,50").
bool SymbolAfterAmount(const QLocale &locale);

// The same rule applied to two symbol texts.
NumberFormat NumberFormatFrom(const QString &decimalSymbol, const QString &groupingSymbol);

} // namespace corvelle
