#pragma once

#include "core/calc/TaxMath.h"

#include <QString>

namespace corvelle {

// The captions a calculation gives the rows of the display.
enum class Caption { PlusTax, MinusTax, SubTotal, GrandTotal };
// A caption's words in the user's language (English when no translation is loaded).
QString CaptionText(Caption caption);

// Where a calculation writes what it shows: the three captions and the two
// result rows. Each call happens as the step that shows it runs, so after a
// failed step the display keeps what earlier steps wrote.
class TaxDisplay
{
public:
    virtual ~TaxDisplay() = default;
    virtual void SetCaptions(Caption vatCaption, Caption netAmountCaption,
                             Caption totalCaption) = 0;
    virtual void ShowTaxRow(const QString &text) = 0;
    virtual void ShowTotalRow(const QString &text) = 0;
};

// The stored results of each calculation's arithmetic steps.
double AddTaxTax(double amount, double rate);
Currency AddTaxTotal(double amount, double tax);
double RemoveTaxNet(double amount, double rate);
Currency RemoveTaxTax(double amount, double net);
double FindRateNet(double gross, double paid);
double FindRateRate(double paid, double net);

// The three calculations, step by step, money shown after `symbol` (a rate
// has none). They throw FloatError from the step that fails; the calculation
// cue is the caller's business.
void AddTax(const QString &amountText, const QString &rateText, const NumberFormat &format,
            const QString &symbol, TaxDisplay &display);
void RemoveTax(const QString &amountText, const QString &rateText, const NumberFormat &format,
               const QString &symbol, TaxDisplay &display);
void FindRate(const QString &grossText, const QString &paidText, const NumberFormat &format,
              TaxDisplay &display);

} // namespace corvelle
