#pragma once

#include "core/calc/Errors.h"

#include <QChar>
#include <QString>
#include <QtGlobal>

#include <optional>
#include <string>
#include <string_view>

namespace corvelle {

// Money in fixed point: a signed 64-bit count of ten-thousandths of a unit.
struct Currency
{
    qint64 value = 0;
    friend bool operator==(Currency, Currency) = default;
};

// A count of cents too large for any one sum: a tape's totals.
struct WideCents
{
    __int128 value = 0;
};

// The separators results are shown with. A null thousands separator means none.
// Money shows its symbol before the number unless symbolAfter says otherwise.
struct NumberFormat
{
    QChar decimalSeparator = QLatin1Char('.');
    QChar thousandsSeparator = QLatin1Char(',');
    bool symbolAfter = false;
    friend bool operator==(const NumberFormat &, const NumberFormat &) = default;
};

// One of the three floating-point errors that abort a calculation.
class FloatError : public Error
{
public:
    enum class Kind { InvalidOperation, DivisionByZero, Overflow };
    explicit FloatError(Kind kind);
    Kind kind() const noexcept { return m_kind; }

private:
    Kind m_kind;
};

// The value nearest to 1/10000 in the 80-bit format, added to taxes and rates
// so that a result sitting just below a half cent still rounds up.
inline constexpr long double TaxIncrement = 0.0001L;

// A field's text as a number: see TaxMath.cpp for the accepted form. Never throws.
long double ReadNumberText(const QString &text);
// The same for text as UTF-8 bytes.
long double ReadNumberUtf8(std::string_view text);

// digits x 10^-decimals, as ReadNumberText reads a number written with them.
long double DigitsValue(qint64 digits, int decimals);

// Rounds an 80-bit value to the double it is stored as; throws Overflow when
// it lies beyond the double range.
double StoreDouble(long double value);

// Divides in extended precision; throws DivisionByZero (or InvalidOperation
// for 0/0) when the divisor is zero.
long double Divide(long double dividend, long double divisor);

// value x 10000 rounded to the nearest whole number, ties to even; throws
// InvalidOperation when that does not fit a signed 64-bit integer.
Currency ToCurrency(long double value);

// Two decimals, grouped thousands. The extended form rounds the value to 18
// significant digits, then to two decimals with halves up; the Currency form
// rounds the exact four decimals to two, ties to even. Extended values with
// more than 18 digits before the point are written in scientific form.
QString FormatNumber(long double value, const NumberFormat &format);
QString FormatNumber(Currency value, const NumberFormat &format);
// Cents as money is shown: two decimals, grouped thousands.
QString FormatNumber(WideCents value, const NumberFormat &format);

// The cents FormatNumber shows for a value (the same rounding), as a count;
// nothing for a value shown in scientific form or not a number.
std::optional<qint64> ShownCents(long double value);
std::optional<qint64> ShownCents(Currency value);

// A NumberFormat's separators as UTF-8, for text written as bytes.
struct Utf8NumberFormat
{
    explicit Utf8NumberFormat(const NumberFormat &format);
    std::string decimalSeparator;
    std::string thousandsSeparator; // empty for none
};

// FormatNumber's text appended to `text` in UTF-8, without a QString between.
void AppendNumber(std::string &text, long double value, const Utf8NumberFormat &format);
void AppendNumber(std::string &text, Currency value, const Utf8NumberFormat &format);

// The currency symbol, one space, then FormatNumber; with symbolAfter, FormatNumber,
// one space, then the symbol.
QString FormatMoney(long double value, const NumberFormat &format, const QString &symbol);
QString FormatMoney(Currency value, const NumberFormat &format, const QString &symbol);
QString FormatMoney(WideCents value, const NumberFormat &format, const QString &symbol);

} // namespace corvelle
