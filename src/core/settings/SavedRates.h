#pragma once

#include "core/calc/Decimal.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

namespace corvelle {

// The rates the user saved, at most this many, in the order saved.
inline constexpr int kSavedRatesMax = 9;

// The "Rates" setting: plain rates ("." before the decimals) separated by
// ";". Reading skips what is no rate, repeats ("20.0" after "20" too) and
// anything past the ninth; each rate is written back as it was read.
QList<Rate> ParseSavedRates(const QString &setting);
QString JoinSavedRates(const QList<Rate> &rates);

// The names the user gave saved rates ("Standard", "Reduced"), by the plain
// rate as saved: the "RateNames" setting, "20=Standard;5=Reduced", with a backslash,
// ";" and "=" inside a name escaped by a backslash. Reading skips what
// cannot be read, names of rates that are not saved, and empty names.
inline constexpr int kRateNameMax = 40;
QMap<Rate, QString> ParseRateNames(const QString &setting, const QList<Rate> &savedRates);
QString JoinRateNames(const QMap<Rate, QString> &names);
// A name as the user typed it, made fit to keep: trimmed, control characters
// dropped, at most kRateNameMax characters.
QString CleanRateName(const QString &typed);

// How the user left the History window: its period (a TapePeriod) and range,
// the column it is sorted by and the order, its place and size on the screen
// (empty: none yet), whether exports carry the totals and whether they are
// plain CSV rather than the spreadsheet's. The "TapeView"
// setting, its values separated by ";"; what cannot be read keeps its default.
struct TapeView
{
    int period = 5; // All
    QString rangeFrom; // ISO dates
    QString rangeTo;
    int sortColumn = 0;
    bool newestFirst = true;
    int x = 0, y = 0, width = 0, height = 0;
    bool exportTotals = false;
    bool plainCsv = false;
    bool operator==(const TapeView &) const = default;
};
TapeView ParseTapeView(const QString &setting);
QString JoinTapeView(const TapeView &view);

// A rate as the rate field holds it, made plain for the list; nothing when
// it is no number at all.
std::optional<Rate> PlainRate(const QString &fieldText, QChar decimalSeparator);

} // namespace corvelle
