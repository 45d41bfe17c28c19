#pragma once

#include "core/history/History.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace corvelle {

// The periods the tape can show.
enum class TapePeriod { Today, ThisWeek, ThisMonth, ThisQuarter, ThisYear, All, SinceNewTape, Range };

// A span of time, from inclusive to exclusive; an invalid end is open.
struct TimeSpan
{
    QDateTime from;
    QDateTime to;
    bool Contains(const QDateTime &time) const
    {
        return (!from.isValid() || time >= from) && (!to.isValid() || time < to);
    }
};

// Where a period starts and ends for a user whose local time is `now` and
// whose weeks start on `firstDayOfWeek`. A range runs from the start of
// `rangeFrom` to the end of `rangeTo` (either way round); "since the last new
// tape" from `lastNewTape`, or from the start when there has been none.
TimeSpan PeriodSpan(TapePeriod period, const QDateTime &now, Qt::DayOfWeek firstDayOfWeek,
                    QDate rangeFrom = {}, QDate rangeTo = {}, const QDateTime &lastNewTape = {});

// A sum's money as the tape shows it, in cents: the net amount, the tax and
// the gross amount, whichever of them the sum was given or gave. Nothing for a
// find-rate sum or a tape marker, which take no part in the totals.
struct TapeLine
{
    Rate rate;
    qint64 net = 0;
    qint64 tax = 0;
    qint64 gross = 0;
};
std::optional<TapeLine> TapeLineOf(const HistoryEntry &entry);

// The totals of one rate: the sums of the lines as shown, and the tax that
// taxing the rate's total net once gives, where that is another figure.
// Totals are counted in 128 bits: the fields keep every sum under 10^17
// cents, and no tape holds more than kHistoryCap of them.
struct RateTotal
{
    Rate rate;
    int count = 0;
    __int128 net = 0;
    __int128 tax = 0;
    __int128 gross = 0;
    std::optional<__int128> taxOnTotalNet;
};

struct TapeTotals
{
    QList<RateTotal> rates; // highest rate first
    int count = 0;
    __int128 net = 0;
    __int128 tax = 0;
    __int128 gross = 0;
    int findRateRows = 0; // listed, and left out: they add no money
    bool RoundingDiffers() const;
};

// The totals of the given entries: every sum that adds or takes out tax;
// find-rate sums are counted apart, markers skipped.
TapeTotals TotalTape(const QList<const HistoryEntry *> &entries);

} // namespace corvelle
