// The number reader, formatting and the three calculations.
// The input's first line is an amount, its second a rate (or the tax paid);
// its first 10 bytes also give a raw double scaled by a power of two, and a
// raw Currency. Calculations throw FloatError by design; anything else
// escaping them, or a result that reads back wrongly, is a fault.

#include "FuzzCheck.h"

#include "core/calc/TaxCalc.h"
#include "core/calc/TaxMath.h"

#include <QByteArray>
#include <QList>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

using namespace corvelle;

namespace {

// Writes each row as the window shows it.
struct Display : TaxRows
{
    Display(const NumberFormat &format, const QString &symbol) : format(format), symbol(symbol) {}
    void SetCaptions(Caption, Caption, Caption) override {}
    void TaxRow(const RowValue &row) override { Write(row); }
    void TotalRow(const RowValue &row) override { Write(row); }
    void Write(const RowValue &row)
    {
        rows += RowText(row, format, symbol);
        rows += RowNumber(row);
    }
    NumberFormat format;
    QString symbol;
    QString rows;
};

const NumberFormat Plain{QLatin1Char('.'), QChar()};

// A formatted number (two decimals, no grouping) is within half a cent of
// the value it shows, give or take the 18 significant digits it starts from.
void CheckShows(long double value)
{
    if (!std::isfinite(value) || std::fabs(value) >= 1e15L)
        return;
    const QString text = FormatNumber(value, Plain);
    const long double shown = ReadNumberText(text);
    FUZZ_CHECK(std::fabs(shown - value) <= 0.005L + std::fabs(value) * 1e-16L);
}

void Calculate(const QString &a, const QString &b, const NumberFormat &format)
{
    Display money(format, QStringLiteral("£"));
    Display rate(format, QString());
    const long double first = ReadNumberText(a);
    const long double second = ReadNumberText(b);
    try {
        AddTax(first, second, money);
    } catch (const FloatError &) {
    }
    try {
        RemoveTax(first, second, money);
    } catch (const FloatError &) {
    }
    try {
        FindRate(first, second, rate);
    } catch (const FloatError &) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QList<QByteArray> lines = bytes.split('\n');
    const QString first = QString::fromUtf8(lines.value(0));
    const QString second = QString::fromUtf8(lines.value(1));

    const long double read = ReadNumberText(first);
    CheckShows(read);
    CheckShows(ReadNumberText(second));
    FormatNumber(read, NumberFormat{});
    try {
        const double stored = StoreDouble(read);
        FUZZ_CHECK(std::isfinite(stored));
        const Currency money = ToCurrency(stored);
        FormatMoney(money, NumberFormat{}, QStringLiteral("$"));
    } catch (const FloatError &) {
    }

    if (size >= 10) {
        double raw;
        std::memcpy(&raw, data, sizeof raw);
        std::int16_t power;
        std::memcpy(&power, data + 8, sizeof power);
        const long double scaled = std::ldexp(static_cast<long double>(raw), power);
        FormatNumber(scaled, NumberFormat{});
        CheckShows(scaled);

        std::int64_t units;
        std::memcpy(&units, data, sizeof units);
        const QString money = FormatNumber(Currency{units}, Plain);
        // Exact four decimals shown as two, ties to even, and read back.
        if (units > -1000000000000000LL && units < 1000000000000000LL) {
            std::int64_t cents = units / 100;
            const std::int64_t rest = units % 100;
            if (rest > 50 || (rest == 50 && cents % 2 != 0))
                ++cents;
            else if (rest < -50 || (rest == -50 && cents % 2 != 0))
                --cents;
            FUZZ_CHECK(ToCurrency(ReadNumberText(money)) == Currency{cents * 100});
        }
    }

    const NumberFormat format{QChar(bytes.isEmpty() ? u',' : char16_t(bytes.back())), QChar()};
    Calculate(first, second, NumberFormat{});
    Calculate(second, first, format);
    return 0;
}
