#include "core/calc/RegionalFormat.h"

#include <QLocale>

namespace corvelle {

namespace {

// A symbol whose first character is half of a surrogate pair cannot stand as
// one character; it counts as unreadable.
bool Readable(QChar c)
{
    return !c.isSurrogate();
}

} // namespace

NumberFormat NumberFormatFrom(const QString &decimalSymbol, const QString &groupingSymbol)
{
    NumberFormat format;
    if (!decimalSymbol.isEmpty() && Readable(decimalSymbol.front()))
        format.decimalSeparator = decimalSymbol.front();
    if (groupingSymbol.isEmpty())
        format.thousandsSeparator = QChar();
    else if (Readable(groupingSymbol.front()))
        format.thousandsSeparator = groupingSymbol.front();
    return format;
}

bool SymbolAfterAmount(const QLocale &locale)
{
    // The locale's own pattern, with a symbol no locale writes itself.
    const QString symbol = QStringLiteral("\u00a4");
    const QString written = locale.toCurrencyString(1.0, symbol);
    return written.endsWith(symbol) && !written.startsWith(symbol);
}

NumberFormat CurrentNumberFormat()
{
    const QLocale locale;
    return NumberFormatFrom(locale.decimalPoint(), locale.groupSeparator());
}

} // namespace corvelle
