#include "core/calc/PriceMath.h"

namespace corvelle {

namespace {

// The rows of one tax sum, kept to become the price's.
class KeptRows : public TaxRows
{
public:
    void SetCaptions(Caption, Caption, Caption) override {}
    void TaxRow(const RowValue &row) override { tax = row; }
    void TotalRow(const RowValue &row) override { total = row; }
    RowValue tax;
    RowValue total;
};

RowValue Money(long double value)
{
    return {RowValue::Kind::Money, value, {}};
}

// A count of cents as the number reader gives "12.34": the same value, so
// that the sums on it are those on the price typed.
long double FromCents(qint64 cents)
{
    return static_cast<long double>(cents) / 100;
}

// The cents a value shows; one too large to be shown as cents cannot be a
// price any more than it can be a Currency.
qint64 Cents(std::optional<qint64> cents)
{
    if (!cents)
        throw FloatError(FloatError::Kind::InvalidOperation);
    return *cents;
}

// A price worked out, rounded to the cent as a tax is: stored with the
// increment that lets a result just below half a cent round up.
qint64 FoundCents(long double value)
{
    return Cents(ShownCents(static_cast<long double>(StoreDouble(value + TaxIncrement))));
}

// A price given, to the cent as it is shown.
qint64 GivenCents(long double value)
{
    return Cents(ShownCents(static_cast<long double>(StoreDouble(value))));
}

// A percentage of a base, as the rate finder works one out.
RowValue Percent(long double profit, double base)
{
    return {RowValue::Kind::Rate,
            static_cast<long double>(StoreDouble(Divide(profit, base) * 100 + TaxIncrement)),
            {}};
}

// The profit, margin and mark-up of a net price in cents on a cost.
void Earned(PriceFigures &figures, qint64 netCents, double cost)
{
    const double net = StoreDouble(FromCents(netCents));
    const long double profit = static_cast<long double>(net) - cost;
    figures.profit = {RowValue::Kind::MoneyCurrency, 0, ToCurrency(profit)};
    figures.margin = Percent(profit, net);
    figures.markup = Percent(profit, cost);
}

// Every figure from the cost and the net price in cents.
PriceOutcome Priced(double cost, qint64 netCents, long double rate)
{
    if (netCents <= 0)
        return {PriceRefusal::NoNetPrice, {}};
    PriceOutcome outcome;
    PriceFigures &figures = outcome.figures;
    const long double net = FromCents(netCents);
    KeptRows rows;
    AddTax(net, rate, rows);
    figures.cost = Money(cost);
    figures.net = Money(net);
    figures.tax = rows.tax;
    figures.gross = rows.total;
    Earned(figures, netCents, cost);
    return outcome;
}

} // namespace

PriceOutcome PriceFromCost(long double cost, PriceShare share, long double percent,
                           long double rate)
{
    const double storedCost = StoreDouble(cost);
    const long double storedPercent = StoreDouble(percent);
    if (!(storedCost > 0))
        return {PriceRefusal::NoCost, {}};
    long double net = 0;
    if (share == PriceShare::Margin) {
        if (storedPercent >= 100)
            return {PriceRefusal::MarginTooHigh, {}};
        net = Divide(static_cast<long double>(storedCost) * 100, 100 - storedPercent);
    } else {
        net = storedCost * (100 + storedPercent) / 100;
    }
    return Priced(storedCost, FoundCents(net), rate);
}

PriceOutcome PriceFromNet(long double cost, long double net, long double rate)
{
    const double storedCost = StoreDouble(cost);
    if (!(storedCost > 0))
        return {PriceRefusal::NoCost, {}};
    return Priced(storedCost, GivenCents(net), rate);
}

PriceOutcome CostFromNet(long double net, PriceShare share, long double percent,
                         long double rate)
{
    const qint64 netCents = GivenCents(net);
    const long double storedPercent = StoreDouble(percent);
    if (netCents <= 0)
        return {PriceRefusal::NoNetPrice, {}};
    const long double price = FromCents(netCents);
    long double cost = 0;
    if (share == PriceShare::Margin) {
        if (storedPercent >= 100)
            return {PriceRefusal::MarginTooHigh, {}};
        cost = price * (100 - storedPercent) / 100;
    } else {
        // A mark-up of -100 % or less leaves no cost that it is a mark-up on.
        if (100 + storedPercent <= 0)
            return {PriceRefusal::NoCost, {}};
        cost = Divide(price * 100, 100 + storedPercent);
    }
    const qint64 costCents = FoundCents(cost);
    if (costCents <= 0)
        return {PriceRefusal::NoCost, {}};
    return Priced(StoreDouble(FromCents(costCents)), netCents, rate);
}

PriceOutcome EarnedFromGross(long double gross, long double cost, long double rate)
{
    const double storedCost = StoreDouble(cost);
    if (!(storedCost > 0))
        return {PriceRefusal::NoCost, {}};
    KeptRows rows;
    RemoveTax(gross, rate, rows);
    const qint64 netCents = Cents(ShownCents(rows.total.extended));
    if (netCents <= 0)
        return {PriceRefusal::NoNetPrice, {}};
    PriceOutcome outcome;
    PriceFigures &figures = outcome.figures;
    figures.cost = Money(storedCost);
    figures.net = rows.total;
    figures.tax = rows.tax;
    figures.gross = Money(StoreDouble(gross));
    Earned(figures, netCents, storedCost);
    return outcome;
}

} // namespace corvelle
