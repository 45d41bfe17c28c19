#pragma once

#include "core/rates/CatalogueSavedRates.h"

#include <QCoreApplication>
#include <QString>

// The words the windows give the catalogue's identifiers: countries' names
// in the user's language, kinds of rate, the names rates are saved under and
// the out-of-date notice.
class RateWords
{
    Q_DECLARE_TR_FUNCTIONS(RateWords)
public:
    // The country's name in the user's language; its code when there is none.
    static QString CountryName(const QString &country);
    // A day as "1 July 2025".
    static QString Day(const QDate &day);
    // "standard", "reduced" (for reduced1 and reduced2 as well), ...
    static QString KindName(const QString &kind);
    // "Germany standard": the name a rate is saved under.
    static QString SavedName(const QString &country, const QString &kind);
    // "Estonia's standard rate is 24 % since 1 July 2025; your saved rate is 22 %."
    static QString Notice(const corvelle::OutdatedRate &outdated);
};
