#include "core/calc/EntryRules.h"

namespace corvelle {

bool AmountCharPasses(QChar ch, const QString &fieldText)
{
    const char16_t c = ch.unicode();
    if (c == 8 || c == 9)
        return true;
    if (c >= u'0' && c <= u'9')
        return true;
    if (c == u'.')
        return !fieldText.contains(QLatin1Char('.'));
    return false;
}

QChar TypedDecimalPoint(QChar typed, QChar decimalSeparator)
{
    if (!decimalSeparator.isNull() && typed == decimalSeparator)
        return QLatin1Char('.');
    return typed;
}

QString FilterRateText(const QString &text)
{
    QString result;
    bool pointTaken = false;
    for (const QChar ch : text) {
        if (ch >= QLatin1Char('0') && ch <= QLatin1Char('9')) {
            result += ch;
        } else if (ch == QLatin1Char('.') && !pointTaken) {
            result += ch;
            pointTaken = true;
        }
    }
    return result;
}

QChar AcceleratorChar(const QString &caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&'))
            continue;
        if (caption[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return caption[i + 1];
    }
    return QChar();
}

} // namespace corvelle
