#pragma once

#include "core/calc/TaxCalc.h"

namespace corvelle {

// The share of a price that is profit, as a percentage: the margin is the
// profit over the net selling price, the mark-up the profit over the cost.
// A 20 % margin is a 25 % mark-up.
enum class PriceShare { Margin, Markup };

// Why a price sum cannot be made.
enum class PriceRefusal {
    None,
    NoCost,        // the cost, given or found, is empty, zero or less
    MarginTooHigh, // a margin of 100 % or more: no price earns it
    NoNetPrice,    // the net selling price, given or found, is zero or less
};

// The figures of a price sum as result rows, each shown as the tax sums show
// theirs: the money after the symbol, the margin and mark-up as rates.
struct PriceFigures
{
    RowValue cost;
    RowValue net;   // the net selling price
    RowValue tax;   // on the net price, as adding the tax gives it
    RowValue gross; // the net price with the tax
    RowValue profit;
    RowValue margin; // per cent of the net price
    RowValue markup; // per cent of the cost
};

struct PriceOutcome
{
    PriceRefusal refusal = PriceRefusal::None;
    PriceFigures figures; // when not refused
    bool accepted() const { return refusal == PriceRefusal::None; }
};

// The price sums, on numbers as ReadNumberText gives them. A price that is
// found (the net price, or the cost) is rounded to the cent as the tax sums
// round a tax; a given one is taken to the cent as it is shown. The tax and
// the gross price are those of adding the tax to the net price, and the
// margin and mark-up those that the net price and the cost earn, negative
// for a price under the cost. They throw FloatError from the step that
// fails, as the tax sums do.

// From the cost and a margin or mark-up: the net selling price and the rest.
PriceOutcome PriceFromCost(long double cost, PriceShare share, long double percent,
                           long double rate);
// From the cost and the net selling price: the margin and the mark-up.
PriceOutcome PriceFromNet(long double cost, long double net, long double rate);
// From the net selling price and a margin or mark-up: the cost.
PriceOutcome CostFromNet(long double net, PriceShare share, long double percent,
                         long double rate);
// From a gross shelf price and the cost: the tax taken out of the gross as
// removing the tax does, then the margin and mark-up earned on the net price.
PriceOutcome EarnedFromGross(long double gross, long double cost, long double rate);

} // namespace corvelle
