/*
 * Turns a tape period into a span of local time, and history entries into net, tax and gross cents
 * with their totals. TotalTape passes each entry through TapeLineOf, adds the lines it gets to
 * their rate's total and to the grand total, then compares each rate's summed tax with the tax on
 * its summed net. RoundingDiffers reads the result of that comparison, so it tells something only
 * once TotalTape is done. No state is kept between calls.
 */
#include "core/history/Tape.h"

#include "core/calc/TaxCalc.h"

#include <QTimeZone>

#include <algorithm>

namespace corvelle {

namespace {

QDateTime StartOf(QDate date, const QDateTime &now)
{
    // The day starts in the zone of `now`; where a clock change skips midnight, startOfDay gives
    // the first moment that exists.
    return date.startOfDay(now.timeZone());
}

// Cents become whole units for AddTaxTax, and its result becomes cents again; a FloatError on the
// way gives nothing instead of leaving this function.
std::optional<qint64> TaxOnNet(__int128 netCents, const Rate &rate)
{
    try {
        const double net = StoreDouble(static_cast<long double>(netCents) / 100);
        const double stored = StoreDouble(rate.Value());
        return ShownCents(static_cast<long double>(AddTaxTax(net, stored)));
    } catch (const FloatError &) {
        return std::nullopt;
    }
}

} // namespace

TimeSpan PeriodSpan(TapePeriod period, const QDateTime &now, Qt::DayOfWeek firstDayOfWeek,
                    QDate rangeFrom, QDate rangeTo, const QDateTime &lastNewTape)
{
    const QDate today = now.date();
    switch (period) {
    case TapePeriod::Today:
        return {StartOf(today, now), StartOf(today.addDays(1), now)};
    case TapePeriod::ThisWeek: {
        // Adding 7 keeps the remainder from going negative: with weeks starting on Sunday (7), a
        // Wednesday (3) gives (3 - 7 + 7) % 7 = 3 days back.
        const int back = (today.dayOfWeek() - firstDayOfWeek + 7) % 7;
        const QDate first = today.addDays(-back);
        return {StartOf(first, now), StartOf(first.addDays(7), now)};
    }
    case TapePeriod::ThisMonth: {
        const QDate first(today.year(), today.month(), 1);
        return {StartOf(first, now), StartOf(first.addMonths(1), now)};
    }
    case TapePeriod::ThisQuarter: {
        // Whole division finds the quarter's first month: August gives (8 - 1) / 3 * 3 + 1 = 7,
        // July.
        const QDate first(today.year(), (today.month() - 1) / 3 * 3 + 1, 1);
        return {StartOf(first, now), StartOf(first.addMonths(3), now)};
    }
    case TapePeriod::ThisYear: {
        const QDate first(today.year(), 1, 1);
        return {StartOf(first, now), StartOf(first.addYears(1), now)};
    }
    case TapePeriod::All:
        // Both ends stay invalid, which TimeSpan::Contains takes as open.
        return {};
    case TapePeriod::SinceNewTape:
        return {lastNewTape, {}};
    case TapePeriod::Range:
        break;
    }
    if (rangeFrom.isValid() && rangeTo.isValid() && rangeTo < rangeFrom)
        std::swap(rangeFrom, rangeTo);
    // The end is exclusive, so a range up to 5 May ends where 6 May starts. A date that is not
    // valid leaves its side open.
    return {rangeFrom.isValid() ? StartOf(rangeFrom, now) : QDateTime(),
            rangeTo.isValid() ? StartOf(rangeTo.addDays(1), now) : QDateTime()};
}

std::optional<TapeLine> TapeLineOf(const HistoryEntry &entry)
{
    std::optional<qint64> net;
    std::optional<qint64> gross;
    // An amount left empty was read as nothing by the calculation; a result
    // left empty is no money.
    const auto result = [](const Decimal &number) {
        return number.IsEmpty() ? std::nullopt : number.Cents();
    };
    const std::optional<qint64> tax = result(entry.tax);
    // The entry's amount is the net when tax was added and the gross when it was removed; the
    // total is the other one.
    switch (entry.operation) {
    case HistoryEntry::Operation::AddTax:
        net = entry.amount.Cents();
        gross = result(entry.total);
        break;
    case HistoryEntry::Operation::RemoveTax:
        net = result(entry.total);
        gross = entry.amount.Cents();
        break;
    default:
        return std::nullopt;
    }
    // One missing figure drops the whole line, so that the three sums always cover the same
    // entries.
    if (!net || !tax || !gross)
        return std::nullopt;
    return TapeLine{entry.rate, *net, *tax, *gross};
}

bool TapeTotals::RoundingDiffers() const
{
    return std::any_of(rates.cbegin(), rates.cend(),
                       [](const RateTotal &r) { return r.taxOnTotalNet.has_value(); });
}

TapeTotals TotalTape(const QList<const HistoryEntry *> &entries)
{
    TapeTotals totals;
    for (const HistoryEntry *entry : entries) {
        if (entry->operation == HistoryEntry::Operation::FindRate)
            ++totals.findRateRows;
        const std::optional<TapeLine> line = TapeLineOf(*entry);
        if (!line)
            continue;
        auto it = std::find_if(totals.rates.begin(), totals.rates.end(),
                               [&](const RateTotal &r) { return r.rate == line->rate; });
        if (it == totals.rates.end()) {
            RateTotal fresh;
            fresh.rate = line->rate;
            totals.rates.append(fresh);
            // Appending may move the list's storage, so the iterator is taken anew.
            it = totals.rates.end() - 1;
        }
        ++it->count;
        it->net += line->net;
        it->tax += line->tax;
        it->gross += line->gross;
        ++totals.count;
        totals.net += line->net;
        totals.tax += line->tax;
        totals.gross += line->gross;
    }
    // This needs the finished sums. Three lines with a tax of 2 cents each add up to 6; if taxing
    // their total net once gives 7, then 7 is kept. An equal figure, or none, leaves the field
    // empty.
    for (RateTotal &rate : totals.rates) {
        const std::optional<__int128> once = TaxOnNet(rate.net, rate.rate);
        if (once && *once != rate.tax)
            rate.taxOnTotalNet = once;
    }
    std::sort(totals.rates.begin(), totals.rates.end(), [](const RateTotal &a, const RateTotal &b) {
        return a.rate > b.rate;
    });
    return totals;
}

} // namespace corvelle
