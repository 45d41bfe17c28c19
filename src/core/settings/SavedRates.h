#pragma once

#include <QString>
#include <QStringList>

namespace corvelle {

// The rates the user saved, at most this many, in the order saved.
inline constexpr int kSavedRatesMax = 9;

// The "Rates" setting: plain rates ("." before the decimals) separated by
// ";". Reading skips what is no rate, repeats and anything past the ninth.
QStringList ParseSavedRates(const QString &setting);
QString JoinSavedRates(const QStringList &rates);

// A rate as the rate field holds it, made plain for the list; empty when it
// is no number at all.
QString PlainRate(const QString &fieldText, QChar decimalSeparator);

} // namespace corvelle
