#pragma once

#include "core/calc/TaxMath.h"

#include <QString>

namespace corvelle {

// The captions a calculation gives the rows of the display.
enum class Caption { PlusTax, MinusTax, SubTotal, GrandTotal };
// A caption's words in the user's language (English when no translation is loaded).
QString CaptionText(Caption caption);

// The stored results of each calculation's arithmetic steps.
double AddTaxTax(double amount, double rate);
Currency AddTaxTotal(double amount, double tax);
double RemoveTaxNet(double amount, double rate);
Currency RemoveTaxTax(double amount, double net);
double FindRateNet(double gross, double paid);
double FindRateRate(double paid, double net);

// A result row before it is written as text: money (after the currency
// symbol) rounded from the extended value or from a Currency, or a rate.
struct RowValue
{
    enum class Kind { Money, MoneyCurrency, Rate };
    Kind kind = Kind::Money;
    long double extended = 0;
    Currency currency;
};

// The row's text as the display shows it: money after `symbol` (or before
// it, as the format says), a rate after a blank.
QString RowText(const RowValue &row, const NumberFormat &format, const QString &symbol);
// The row's number alone, plain: "." before the decimals, no grouping, no
// symbol (see NumberText.h).
QString RowNumber(const RowValue &row);

// Where a calculation sends what it shows: the three captions and the two
// result rows, as values. Each call happens as the step that shows it runs,
// so after a failed step the caller keeps what earlier steps sent.
class TaxRows
{
public:
    virtual ~TaxRows() = default;
    virtual void SetCaptions(Caption vatCaption, Caption netAmountCaption,
                             Caption totalCaption) = 0;
    virtual void TaxRow(const RowValue &row) = 0;
    virtual void TotalRow(const RowValue &row) = 0;
};

// The three calculations on numbers as ReadNumberText gives them. They throw
// FloatError from the step that fails; the calculation cue is the caller's
// business.
void AddTax(long double amount, long double rate, TaxRows &rows);
void RemoveTax(long double amount, long double rate, TaxRows &rows);
void FindRate(long double gross, long double paid, TaxRows &rows);

} // namespace corvelle
