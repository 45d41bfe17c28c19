/*
 * Converts numbers between the plain and the shown form by swapping separators.
 */
#include "core/calc/NumberText.h"

namespace corvelle {

QString PlainNumber(const QString &shown, QChar decimal, QChar thousands)
{
    QString plain = shown;
    // Grouping goes first: with "," as decimal, "1.234,5" would otherwise lose its new point too.
    if (!thousands.isNull() && thousands != decimal)
        plain.remove(thousands);
    if (decimal != u'.')
        plain.replace(decimal, u'.');
    return plain;
}

QString LocalNumber(const QString &plain, QChar decimal)
{
    QString local = plain;
    if (decimal != u'.')
        local.replace(u'.', decimal);
    return local;
}

} // namespace corvelle
