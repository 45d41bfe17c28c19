#include "core/history/Tape.h"

#include "core/calc/TaxCalc.h"

#include <QTimeZone>

#include <algorithm>

namespace corvelle {

namespace {

QDateTime StartOf(QDate date, const QDateTime &now)
{
    return date.startOfDay(now.timeZone());
}

// The cents a plain number is shown with; nothing when it is none.
std::optional<qint64> CentsOf(const QString &plain)
{
    if (plain.isEmpty())
        return std::nullopt;
    try {
        return ShownCents(static_cast<long double>(StoreDouble(ReadNumberText(plain))));
    } catch (const FloatError &) {
        return std::nullopt;
    }
}

std::optional<qint64> TaxOnNet(qint64 netCents, const QString &rate)
{
    try {
        const double net = StoreDouble(static_cast<long double>(netCents) / 100);
        const double stored = StoreDouble(ReadNumberText(rate));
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
        const int back = (today.dayOfWeek() - firstDayOfWeek + 7) % 7;
        const QDate first = today.addDays(-back);
        return {StartOf(first, now), StartOf(first.addDays(7), now)};
    }
    case TapePeriod::ThisMonth: {
        const QDate first(today.year(), today.month(), 1);
        return {StartOf(first, now), StartOf(first.addMonths(1), now)};
    }
    case TapePeriod::ThisQuarter: {
        const QDate first(today.year(), (today.month() - 1) / 3 * 3 + 1, 1);
        return {StartOf(first, now), StartOf(first.addMonths(3), now)};
    }
    case TapePeriod::ThisYear: {
        const QDate first(today.year(), 1, 1);
        return {StartOf(first, now), StartOf(first.addYears(1), now)};
    }
    case TapePeriod::All:
        return {};
    case TapePeriod::SinceNewTape:
        return {lastNewTape, {}};
    case TapePeriod::Range:
        break;
    }
    if (rangeFrom.isValid() && rangeTo.isValid() && rangeTo < rangeFrom)
        std::swap(rangeFrom, rangeTo);
    return {rangeFrom.isValid() ? StartOf(rangeFrom, now) : QDateTime(),
            rangeTo.isValid() ? StartOf(rangeTo.addDays(1), now) : QDateTime()};
}

QString CanonicalRate(const QString &plainRate)
{
    QString rate = plainRate.trimmed();
    const qsizetype point = rate.indexOf(u'.');
    if (point >= 0) {
        while (rate.endsWith(u'0'))
            rate.chop(1);
        if (rate.endsWith(u'.'))
            rate.chop(1);
    }
    qsizetype lead = 0;
    while (lead + 1 < rate.size() && rate[lead] == u'0' && rate[lead + 1] != u'.')
        ++lead;
    rate.remove(0, lead);
    if (rate.startsWith(u'.'))
        rate.prepend(u'0');
    return rate.isEmpty() ? QStringLiteral("0") : rate;
}

std::optional<TapeLine> TapeLineOf(const HistoryEntry &entry)
{
    std::optional<qint64> net;
    std::optional<qint64> gross;
    const std::optional<qint64> tax = CentsOf(entry.taxPlain);
    switch (entry.operation) {
    case HistoryEntry::Operation::AddTax:
        net = CentsOf(entry.amount);
        gross = CentsOf(entry.totalPlain);
        break;
    case HistoryEntry::Operation::RemoveTax:
        net = CentsOf(entry.totalPlain);
        gross = CentsOf(entry.amount);
        break;
    default:
        return std::nullopt;
    }
    if (!net || !tax || !gross)
        return std::nullopt;
    return TapeLine{CanonicalRate(entry.rate), *net, *tax, *gross};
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
        const std::optional<TapeLine> line = TapeLineOf(*entry);
        if (!line)
            continue;
        auto it = std::find_if(totals.rates.begin(), totals.rates.end(),
                               [&](const RateTotal &r) { return r.rate == line->rate; });
        if (it == totals.rates.end()) {
            RateTotal fresh;
            fresh.rate = line->rate;
            totals.rates.append(fresh);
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
    for (RateTotal &rate : totals.rates) {
        const std::optional<qint64> once = TaxOnNet(rate.net, rate.rate);
        if (once && *once != rate.tax)
            rate.taxOnTotalNet = once;
    }
    std::sort(totals.rates.begin(), totals.rates.end(), [](const RateTotal &a, const RateTotal &b) {
        return ReadNumberText(a.rate) > ReadNumberText(b.rate);
    });
    return totals;
}

QByteArray TapeTotalsCsv(const TapeTotals &totals)
{
    const auto plain = [](qint64 cents) {
        const qint64 magnitude = cents < 0 ? -cents : cents;
        return QByteArray(cents < 0 ? "-" : "") + QByteArray::number(magnitude / 100) + '.' +
               QByteArray::number(magnitude % 100).rightJustified(2, '0');
    };
    QByteArray csv = "\r\nrate,sums,net,tax,tax on total net,gross\r\n";
    for (const RateTotal &rate : totals.rates) {
        csv += rate.rate.toUtf8() + ',' + QByteArray::number(rate.count) + ',' + plain(rate.net) +
               ',' + plain(rate.tax) + ',' +
               (rate.taxOnTotalNet ? plain(*rate.taxOnTotalNet) : QByteArray()) + ',' +
               plain(rate.gross) + "\r\n";
    }
    csv += "together," + QByteArray::number(totals.count) + ',' + plain(totals.net) + ',' +
           plain(totals.tax) + ",," + plain(totals.gross) + "\r\n";
    return csv;
}

} // namespace corvelle
