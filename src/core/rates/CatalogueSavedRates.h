#pragma once

#include "core/calc/Decimal.h"
#include "core/rates/RateCatalogue.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace corvelle {

// Where a saved rate came from: a country's rate of a kind in the catalogue.
// Kept in the "RateOrigins" setting by plain rate, as the rates' names are
// ("24=EE:standard"); rates the user typed have none.
struct RateOrigin
{
    QString country;
    QString kind;
    bool operator==(const RateOrigin &) const = default;
};
std::optional<RateOrigin> ParseRateOrigin(const QString &text);
QString RateOriginText(const RateOrigin &origin);

// What the program takes as today: the computer's clock, or another day
// (a test's).
using TodayFunction = std::function<QDate()>;

// A rate of the catalogue to be saved, with the name it is saved under.
struct CatalogueChoice
{
    Rate rate;
    QString name;
    RateOrigin origin;
};

// The saved rates, their names and their origins, as a change leaves them.
struct SavedRatesState
{
    QList<Rate> rates;
    QMap<Rate, QString> names;
    QMap<Rate, QString> origins; // rate -> RateOriginText
    int saved = 0;               // of the choices
    int notFitted = 0;
};

// The choices saved in place of the saved rates (`replace`) or added to
// them: a rate saved already takes the new name and origin; a rate past the
// ninth is not saved and counted. Two choices of one rate save it once.
SavedRatesState SaveCatalogueRates(const SavedRatesState &current,
                                   const QList<CatalogueChoice> &choices, bool replace);

// A saved rate whose country's rate of that kind is another one today.
struct OutdatedRate
{
    Rate savedRate;
    RateOrigin origin;
    KindRate current;
};
// The saved rates from the catalogue that it says are out of date on the
// day; none before the catalogue's first day or for typed rates.
QList<OutdatedRate> OutdatedRates(const RateCatalogue &catalogue, const SavedRatesState &saved,
                                  const QDate &today);
// Each outdated rate replaced by today's, in its place and with its name;
// one already saved is not saved twice.
SavedRatesState UpdateOutdatedRates(const SavedRatesState &current,
                                    const QList<OutdatedRate> &outdated);

} // namespace corvelle
