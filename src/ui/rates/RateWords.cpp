/*
 * Turns the catalogue's country codes, rate kinds and days into text in the user's language.
 * Notice builds on CountryName and Day to make a full sentence about one outdated rate, and
 * SavedName builds on CountryName. The functions keep no state and take the default QLocale at
 * each call.
 */
#include "ui/rates/RateWords.h"

#include "core/calc/NumberText.h"
#include "core/rates/Cldr.h"

#include <QLocale>
#include <QRegularExpression>

QString RateWords::CountryName(const QString &country)
{
    const QString name = corvelle::CountryName(country, QLocale().name());
    return name.isEmpty() ? country : name;
}

QString RateWords::Day(const QDate &day)
{
    // The long form without the weekday: "1 July 2025", "1. Juli 2025".
    const QLocale locale;
    QString form = locale.dateFormat(QLocale::LongFormat);
    // Drops the weekday with the comma or full stop after it: "dddd, d MMMM yyyy" becomes "d MMMM
    // yyyy". Where the weekday stands last, trimmed() below removes the space left before it.
    form.remove(QRegularExpression(QStringLiteral("dddd[,.]?\\s*")));
    return locale.toString(day, form.trimmed());
}

QString RateWords::KindName(const QString &kind)
{
    if (kind == QLatin1String("standard"))
        return tr("standard");
    if (kind == QLatin1String("super-reduced"))
        return tr("super-reduced");
    if (kind == QLatin1String("parking"))
        return tr("parking");
    // Any other kind ends here, so reduced1 and reduced2 both read "reduced".
    return tr("reduced");
}

QString RateWords::SavedName(const QString &country, const QString &kind)
{
    const QString name = CountryName(country);
    // Each kind has a whole phrase of its own rather than KindName's word added on, so a
    // translation can order and inflect it freely.
    if (kind == QLatin1String("standard"))
        return tr("%1 standard").arg(name);
    if (kind == QLatin1String("super-reduced"))
        return tr("%1 super-reduced").arg(name);
    if (kind == QLatin1String("parking"))
        return tr("%1 parking").arg(name);
    return tr("%1 reduced").arg(name);
}

QString RateWords::Notice(const corvelle::OutdatedRate &outdated)
{
    const QLocale locale;
    const QString country = CountryName(outdated.origin.country);
    const QString now = corvelle::LocalNumber(outdated.current.rate, locale.decimalPoint().front());
    const QString since = Day(outdated.current.since);
    const QString saved = corvelle::LocalNumber(outdated.savedRate.Plain(), locale.decimalPoint().front());
    const QString &kind = outdated.origin.kind;
    // All four texts go in through one arg call, so a "%" and digit inside one of them is not
    // taken for a place marker.
    if (kind == QLatin1String("standard"))
        return tr("%1's standard rate is %2 % since %3; your saved rate is %4 %.")
            .arg(country, now, since, saved);
    if (kind == QLatin1String("super-reduced"))
        return tr("%1's super-reduced rate is %2 % since %3; your saved rate is %4 %.")
            .arg(country, now, since, saved);
    if (kind == QLatin1String("parking"))
        return tr("%1's parking rate is %2 % since %3; your saved rate is %4 %.")
            .arg(country, now, since, saved);
    return tr("%1's reduced rate is %2 % since %3; your saved rate is %4 %.")
        .arg(country, now, since, saved);
}
