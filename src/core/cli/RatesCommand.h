#pragma once

#include "core/rates/RateCatalogue.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

namespace corvelle {

// corvelle-calc rates [COUNTRY]: the catalogue's rates on `day`, one a line,
// "COUNTRY<tab>KIND<tab>RATE<tab>SINCE" (SINCE an ISO date, or "-" when the
// rate is older than the catalogue's dated changes). Returns the exit status.
int RunRatesCommand(const QStringList &countries, const QDate &day);

// A rate written as the catalogue's: "DE:standard", "de:reduced@2020-08-15".
// `reference` is false for any other text (a number is read as one);
// otherwise `rate` is the plain rate, or `error` says in one line why there
// is none.
struct CatalogueRateText
{
    bool reference = false;
    std::optional<QString> rate;
    QString error;
};
// Reads such rates from the built-in catalogue, read itself at the first.
class CatalogueRates
{
public:
    CatalogueRateText Read(QStringView text, const QDate &day);

private:
    std::optional<RateCatalogue> m_catalogue;
};

// A day written YYYY-MM-DD; nothing for any other text.
std::optional<QDate> ReadIsoDay(const QString &text);
// Why a --date was refused, in one line.
QString BadDayMessage(const QString &text);

// The lines --help adds for the catalogue and cash totals, in the user's
// language.
QString RatesHelpText();

} // namespace corvelle
