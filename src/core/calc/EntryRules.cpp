/*
 * Checks and rewrites the text of number fields, one character or one string at a time. The
 * functions keep no state, so a caller passes in the field's text and its point each time.
 */
#include "core/calc/EntryRules.h"

#include "core/calc/NumberText.h"

namespace corvelle {

bool AmountCharPasses(QChar ch, const QString &fieldText, QChar point)
{
    const char16_t c = ch.unicode();
    if (c == 8 || c == 9)
        return true;
    if (c >= u'0' && c <= u'9')
        return true;
    if (ch == point)
        return !fieldText.contains(point);
    return false;
}

QChar TypedDecimalPoint(QChar typed, QChar decimalSeparator, QChar point)
{
    // Without the null check, a typed null character would match a missing separator and become
    // the point.
    if ((!decimalSeparator.isNull() && typed == decimalSeparator) || typed == QLatin1Char('.'))
        return point;
    return typed;
}

QString FieldNumberText(const QString &fieldText, QChar point)
{
    return PlainNumber(fieldText, point);
}

QString FilterRateText(const QString &text)
{
    QString result;
    bool pointTaken = false;
    // Later points are dropped but their digits stay, so "1.2.5%" gives "1.25".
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
        // Both ampersands are skipped, or the second would count as a marker: "A&&B&C" gives "C".
        if (caption[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return caption[i + 1];
    }
    return QChar();
}

} // namespace corvelle
