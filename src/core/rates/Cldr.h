#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// What the Unicode CLDR data of the system (ICU) says of countries and
// currencies.
namespace corvelle {

// The step the country's coins round cash to for the currency (ISO 4217,
// "CHF"); nothing when cash is paid to the cent or the step is none of
// kCashSteps (CashRounding.h).
std::optional<qint64> CurrencyCashStep(const QString &currency);

// The country's name (ISO 3166 code, "DE") in the language of the locale
// ("de_AT"); empty when there is none.
QString CountryName(const QString &country, const QString &localeName);

} // namespace corvelle
