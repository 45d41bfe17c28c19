/*
 * Writes dates by taking the locale's own pattern, rewriting it and formatting with the result.
 * Moments use the short pattern with a four-digit year; days use the long one, also stripped of
 * its weekday.
 */
#include "ui/history/TapeDates.h"

#include <QLocale>
#include <QRegularExpression>

namespace {

// Short forms give many locales two-digit years ("04.01.27").
QString WithFullYear(QString format)
{
    // A pattern that has "yyyy" must stay as it is, since each "yy" in it would be doubled;
    // "dd.MM.yy" becomes "dd.MM.yyyy".
    if (!format.contains(QStringLiteral("yyyy")))
        format.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    return format;
}

QString LongDayFormat()
{
    static const QRegularExpression weekday(QStringLiteral("\\s*,?\\s*dddd,?\\s*"));
    QString format = QLocale().dateFormat(QLocale::LongFormat);
    // The space keeps neighbours apart when the weekday stands mid-pattern.
    format.replace(weekday, QStringLiteral(" "));
    return WithFullYear(format.trimmed());
}

} // namespace

QString TapeDateTime(const QDateTime &local)
{
    return QLocale().toString(local, WithFullYear(QLocale().dateTimeFormat(QLocale::ShortFormat)));
}

QString TapeDay(QDate day)
{
    return QLocale().toString(day, LongDayFormat());
}

QString TapeDays(QDate first, QDate last)
{
    if (last < first)
        std::swap(first, last);
    if (first == last)
        return TapeDay(first);
    const QString format = LongDayFormat();
    // Days of one month share it where the form starts with the day:
    // "1 – 7 January 2027", "1. – 7. Januar 2027".
    static const QRegularExpression dayFirst(QStringLiteral("^(d{1,2}\\.?)\\s"));
    const QRegularExpressionMatch day = dayFirst.match(format);
    // "MMMM d, yyyy" does not match, so both days are then written in full.
    if (day.hasMatch() && first.year() == last.year() && first.month() == last.month())
        return QStringLiteral("%1 – %2").arg(QLocale().toString(first, day.captured(1)), TapeDay(last));
    return QStringLiteral("%1 – %2").arg(TapeDay(first), TapeDay(last));
}
