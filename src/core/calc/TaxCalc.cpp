#include "core/calc/TaxCalc.h"

#include <QCoreApplication>

namespace corvelle {

QString CaptionText(Caption caption)
{
    const char *source = "";
    switch (caption) {
    case Caption::PlusTax:
        source = QT_TRANSLATE_NOOP("corvelle::Caption", "Plus Tax");
        break;
    case Caption::MinusTax:
        source = QT_TRANSLATE_NOOP("corvelle::Caption", "Minus Tax");
        break;
    case Caption::SubTotal:
        source = QT_TRANSLATE_NOOP("corvelle::Caption", "Sub total");
        break;
    case Caption::GrandTotal:
        source = QT_TRANSLATE_NOOP("corvelle::Caption", "Grand total");
        break;
    }
    return QCoreApplication::translate("corvelle::Caption", source);
}

double AddTaxTax(double amount, double rate)
{
    return StoreDouble(static_cast<long double>(rate) * amount / 100 + TaxIncrement);
}

Currency AddTaxTotal(double amount, double tax)
{
    return ToCurrency(static_cast<long double>(tax) + amount);
}

double RemoveTaxNet(double amount, double rate)
{
    return StoreDouble(
        Divide(static_cast<long double>(amount) * 100, static_cast<long double>(rate) + 100));
}

Currency RemoveTaxTax(double amount, double net)
{
    return ToCurrency(static_cast<long double>(amount) - net);
}

double FindRateNet(double gross, double paid)
{
    return StoreDouble(static_cast<long double>(gross) - paid);
}

double FindRateRate(double paid, double net)
{
    return StoreDouble(Divide(paid, net) * 100 + TaxIncrement);
}

void AddTax(const QString &amountText, const QString &rateText, const NumberFormat &format,
            const QString &symbol, TaxDisplay &display)
{
    const double amount = StoreDouble(ReadNumberText(amountText));
    const double rate = StoreDouble(ReadNumberText(rateText));
    const double tax = AddTaxTax(amount, rate);
    display.SetCaptions(Caption::PlusTax, Caption::SubTotal, Caption::GrandTotal);
    display.ShowTaxRow(FormatMoney(static_cast<long double>(tax), format, symbol));
    const Currency total = AddTaxTotal(amount, tax);
    display.ShowTotalRow(FormatMoney(total, format, symbol));
}

void RemoveTax(const QString &amountText, const QString &rateText, const NumberFormat &format,
               const QString &symbol, TaxDisplay &display)
{
    const double amount = StoreDouble(ReadNumberText(amountText));
    const double rate = StoreDouble(ReadNumberText(rateText));
    const double net = RemoveTaxNet(amount, rate);
    display.SetCaptions(Caption::MinusTax, Caption::GrandTotal, Caption::SubTotal);
    display.ShowTotalRow(FormatMoney(static_cast<long double>(net), format, symbol));
    const Currency tax = RemoveTaxTax(amount, net);
    display.ShowTaxRow(FormatMoney(tax, format, symbol));
}

void FindRate(const QString &grossText, const QString &paidText, const NumberFormat &format,
              TaxDisplay &display)
{
    const double gross = StoreDouble(ReadNumberText(grossText));
    const double paid = StoreDouble(ReadNumberText(paidText));
    const double net = FindRateNet(gross, paid);
    const double rate = FindRateRate(paid, net);
    display.ShowTotalRow(QLatin1Char(' ') + FormatNumber(static_cast<long double>(rate), format));
}

} // namespace corvelle
