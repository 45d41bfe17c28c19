/*
 * Works out the tax sums and turns their rows into text. AddTax, RemoveTax and FindRate first
 * store their inputs as doubles, then run the small step functions in order, each result being
 * stored before the next step uses it. Rows go out through TaxRows as soon as they are known, so a
 * step that throws leaves the earlier rows sent. RowText and RowNumber later write such a row with
 * or without its symbol.
 */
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
    // The lookup runs on each call, so the words follow the translation loaded at that moment.
    return QCoreApplication::translate("corvelle::Caption", source);
}

double AddTaxTax(double amount, double rate)
{
    // The product stays in extended precision and is rounded to double once, after the increment
    // is added.
    return StoreDouble(static_cast<long double>(rate) * amount / 100 + TaxIncrement);
}

Currency AddTaxTotal(double amount, double tax)
{
    return ToCurrency(static_cast<long double>(tax) + amount);
}

double RemoveTaxNet(double amount, double rate)
{
    // An amount of 117.5 at 17.5 % gives 11750 / 117.5 = 100. A rate of -100 makes the divisor
    // zero, and Divide throws.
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
    // A gross of 117.5 with 17.5 paid has a net of 100, hence 17.5 %. Equal gross and paid leave a
    // net of zero, which throws.
    return StoreDouble(Divide(paid, net) * 100 + TaxIncrement);
}

void AddTax(long double amount, long double rate, TaxRows &rows)
{
    const double storedAmount = StoreDouble(amount);
    const double storedRate = StoreDouble(rate);
    const double tax = AddTaxTax(storedAmount, storedRate);
    rows.SetCaptions(Caption::PlusTax, Caption::SubTotal, Caption::GrandTotal);
    rows.TaxRow({RowValue::Kind::Money, static_cast<long double>(tax), {}});
    const Currency total = AddTaxTotal(storedAmount, tax);
    rows.TotalRow({RowValue::Kind::MoneyCurrency, 0, total});
}

void RemoveTax(long double amount, long double rate, TaxRows &rows)
{
    const double storedAmount = StoreDouble(amount);
    const double storedRate = StoreDouble(rate);
    const double net = RemoveTaxNet(storedAmount, storedRate);
    // The total row holds the net here, so the last two captions swap places compared with AddTax.
    rows.SetCaptions(Caption::MinusTax, Caption::GrandTotal, Caption::SubTotal);
    rows.TotalRow({RowValue::Kind::Money, static_cast<long double>(net), {}});
    const Currency tax = RemoveTaxTax(storedAmount, net);
    rows.TaxRow({RowValue::Kind::MoneyCurrency, 0, tax});
}

void FindRate(long double gross, long double paid, TaxRows &rows)
{
    const double storedGross = StoreDouble(gross);
    const double storedPaid = StoreDouble(paid);
    const double net = FindRateNet(storedGross, storedPaid);
    const double rate = FindRateRate(storedPaid, net);
    // Only this row is sent; the captions and the tax row are left alone.
    rows.TotalRow({RowValue::Kind::Rate, static_cast<long double>(rate), {}});
}

QString RowText(const RowValue &row, const NumberFormat &format, const QString &symbol)
{
    switch (row.kind) {
    case RowValue::Kind::Money:
        return FormatMoney(row.extended, format, symbol);
    case RowValue::Kind::MoneyCurrency:
        return FormatMoney(row.currency, format, symbol);
    case RowValue::Kind::Rate:
        break;
    }
    return QLatin1Char(' ') + FormatNumber(row.extended, format);
}

QString RowNumber(const RowValue &row)
{
    const NumberFormat plain{QLatin1Char('.'), QChar()};
    // A MoneyCurrency row carries its amount in the currency member, and the sums here set its
    // extended value to 0.
    if (row.kind == RowValue::Kind::MoneyCurrency)
        return FormatNumber(row.currency, plain);
    return FormatNumber(row.extended, plain);
}

} // namespace corvelle
