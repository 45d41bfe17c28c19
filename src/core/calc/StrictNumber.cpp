#include "core/calc/StrictNumber.h"

namespace corvelle {

namespace {

bool IsDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

} // namespace

std::optional<QString> StrictNumberText(QStringView text, QChar decimalSeparator)
{
    const qsizetype size = text.size();
    qsizetype i = 0;
    if (i < size && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+')))
        ++i;

    qsizetype digits = 0;
    while (i < size && IsDigit(text[i])) {
        ++i;
        ++digits;
    }
    qsizetype point = -1;
    if (i < size && text[i] == decimalSeparator) {
        point = i++;
        while (i < size && IsDigit(text[i])) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0)
        return std::nullopt;

    if (i < size && (text[i] == QLatin1Char('E') || text[i] == QLatin1Char('e'))) {
        ++i;
        if (i < size && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+')))
            ++i;
        qsizetype exponentDigits = 0;
        while (i < size && IsDigit(text[i])) {
            ++i;
            ++exponentDigits;
        }
        if (exponentDigits == 0)
            return std::nullopt;
    }
    if (i != size)
        return std::nullopt;

    QString result = text.toString();
    if (point >= 0)
        result[point] = QLatin1Char('.');
    return result;
}

} // namespace corvelle
