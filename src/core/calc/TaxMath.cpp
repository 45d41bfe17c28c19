#include "core/calc/TaxMath.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

// How the arithmetic is done. All intermediate values are long double, which
// on x86-64 is the x87 80-bit format with a 64-bit significand; the x87 unit
// runs at that precision, rounding to nearest even, by default, and the build
// forbids contraction and fast-math so every operation rounds once, in source
// order. Values are rounded to double only in StoreDouble. The three
// floating-point errors are not taken from the hardware's flags or traps (the
// compiler may move or fold operations around those) but detected explicitly
// where they can arise with double operands: a division by zero (Divide), a
// store beyond the double range (StoreDouble) and an out-of-range Currency
// conversion (ToCurrency). Products and quotients of doubles cannot overflow
// the 80-bit range, so no other operation of the calculations can fail.
//
// Powers of ten are applied from tables of correctly rounded 80-bit
// constants: one multiplication or division for powers below 32 in magnitude
// (exact up to 10^27), and beyond that one step per power-of-two block of 32,
// each step rounding. The reader clamps the power to +-20000: with at most
// 10^4933 as the whole number, anything past that is infinite or zero. So a
// power of 5120 or more gives infinity for any non-zero digits (an overflow
// once the value is stored) and zero, or the tiny value the steps reach, for a
// negative one. More than about 4932 digits read as infinity too.
//
// Whole numbers are rounded with rint, in the default rounding mode: the same
// result as nearbyint, without saving and restoring the floating-point
// environment around it, since no flag is read.

namespace corvelle {

namespace {

constexpr std::array<long double, 32> SmallPowers = {
    1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,  1e10L,
    1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L, 1e20L, 1e21L,
    1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L, 1e28L, 1e29L, 1e30L, 1e31L};

// 10^(32 * 2^k) for k = 0..7.
constexpr std::array<long double, 8> LargePowers = {1e32L,  1e64L,   1e128L,  1e256L,
                                                    1e512L, 1e1024L, 1e2048L, 1e4096L};

constexpr long long PowerClamp = 20000;

long double ApplyPower(long double value, long double power, bool multiply)
{
    return multiply ? value * power : value / power;
}

// value x 10^power, rounding at each step.
long double ScaleByPowerOfTen(long double value, long long power)
{
    const bool multiply = power >= 0;
    unsigned long long magnitude =
        static_cast<unsigned long long>(std::min(power < 0 ? -power : power, PowerClamp));
    value = ApplyPower(value, SmallPowers[magnitude % 32], multiply);
    unsigned long long blocks = magnitude / 32;
    // 10^4096 is the largest table entry; repeat it while more is left.
    while (blocks >= 128 && value != 0 && std::isfinite(value)) {
        value = ApplyPower(value, LargePowers[7], multiply);
        blocks -= 128;
    }
    for (int k = 0; k < 7 && blocks != 0; ++k, blocks >>= 1) {
        if (blocks & 1)
            value = ApplyPower(value, LargePowers[k], multiply);
    }
    return value;
}

// One code unit of a number's text: a QChar's, or a byte of UTF-8.
constexpr char16_t Unit(char16_t c)
{
    return c;
}

constexpr char16_t Unit(char c)
{
    return static_cast<unsigned char>(c);
}

template <typename Char> bool IsDigit(Char c)
{
    return Unit(c) >= u'0' && Unit(c) <= u'9';
}

template <typename Char> int DigitValue(Char c)
{
    return Unit(c) - u'0';
}

constexpr quint64 PowerOfTen(int exponent)
{
    quint64 result = 1;
    for (int i = 0; i < exponent; ++i)
        result *= 10;
    return result;
}

// 18 significant digits of a positive finite value: value ~ digits x 10^(exponent - 17)
// with 10^17 <= digits < 10^18, the scaled value rounded to a whole number ties to even.
struct SignificantDigits
{
    quint64 digits;
    int exponent;
};

SignificantDigits EighteenDigits(long double magnitude)
{
    // The logarithm may be one off near powers of ten; compare to settle it.
    int exponent = static_cast<int>(std::floor(std::log10(magnitude)));
    while (magnitude >= ScaleByPowerOfTen(1, exponent + 1))
        ++exponent;
    while (magnitude < ScaleByPowerOfTen(1, exponent))
        --exponent;
    const long double scaled = std::rint(ScaleByPowerOfTen(magnitude, 17 - exponent));
    if (scaled >= 1e18L)
        return {PowerOfTen(17), exponent + 1};
    return {static_cast<quint64>(std::max(scaled, 1e17L)), exponent};
}

// What a formatted number shows, worked out once for every kind of text.
struct Shown
{
    enum Kind { NotANumber, Infinite, Fixed, Scientific } kind = Fixed;
    bool negative = false;
    quint64 whole = 0;
    quint64 cents = 0;
    SignificantDigits significant{0, 0};
};

Shown ShownExtended(long double value)
{
    if (std::isnan(value))
        return {Shown::NotANumber};
    if (std::isinf(value))
        return {Shown::Infinite, value < 0};

    const bool negative = std::signbit(value);
    const long double magnitude = std::fabs(value);
    // Below 10^-20 even 18 significant digits stay far from half a cent.
    if (magnitude < 1e-20L)
        return {Shown::Fixed, false};

    const SignificantDigits significant = EighteenDigits(magnitude);
    if (significant.exponent >= 18)
        return {Shown::Scientific, negative, 0, 0, significant};

    // Decimals among the 18 digits.
    const int decimals = 17 - significant.exponent;
    quint64 whole = 0;
    quint64 cents = 0;
    if (decimals <= 2) {
        const quint64 unit = PowerOfTen(decimals);
        whole = significant.digits / unit;
        cents = significant.digits % unit * PowerOfTen(2 - decimals);
    } else if (decimals <= 20) {
        // Three decimals kept, the third rounding the second half up.
        const quint64 mills = significant.digits / PowerOfTen(decimals - 3);
        const quint64 rounded = mills / 10 + (mills % 10 >= 5 ? 1 : 0);
        whole = rounded / 100;
        cents = rounded % 100;
    }
    return {Shown::Fixed, negative, whole, cents};
}

Shown ShownCurrency(Currency value)
{
    const bool negative = value.value < 0;
    // The magnitude as unsigned, so the most negative value has one too.
    const quint64 magnitude =
        negative ? 0 - static_cast<quint64>(value.value) : static_cast<quint64>(value.value);
    quint64 cents = magnitude / 100;
    const quint64 rest = magnitude % 100;
    if (rest > 50 || (rest == 50 && cents % 2 == 1))
        ++cents;
    return {Shown::Fixed, negative, cents / 100, cents % 100};
}

// The decimal digits of `value` at the end of `buffer`; returns the first.
char *Digits(quint64 value, char *end)
{
    do {
        *--end = char('0' + value % 10);
        value /= 10;
    } while (value != 0);
    return end;
}

// Writes what is shown through `out`, which takes ASCII text and the
// separators in its own encoding.
template <typename Out> void Write(Out &out, const Shown &shown)
{
    char buffer[24];
    char *const end = buffer + sizeof buffer;
    switch (shown.kind) {
    case Shown::NotANumber:
        out.Ascii("NAN");
        return;
    case Shown::Infinite:
        out.Ascii(shown.negative ? "-INF" : "INF");
        return;
    case Shown::Scientific: {
        const char *first = Digits(shown.significant.digits, end);
        const char *last = end;
        while (last - first > 1 && last[-1] == '0')
            --last;
        if (shown.negative)
            out.Ascii("-");
        out.Ascii(std::string_view(first, 1));
        if (last - first > 1) {
            out.Decimal();
            out.Ascii(std::string_view(first + 1, size_t(last - first - 1)));
        }
        out.Ascii("E");
        const int exponent = shown.significant.exponent;
        if (exponent < 0)
            out.Ascii("-");
        const char *power = Digits(quint64(exponent < 0 ? -qint64(exponent) : exponent), end);
        out.Ascii(std::string_view(power, size_t(end - power)));
        return;
    }
    case Shown::Fixed:
        break;
    }
    if (shown.negative && (shown.whole != 0 || shown.cents != 0))
        out.Ascii("-");
    const char *whole = Digits(shown.whole, end);
    const size_t count = size_t(end - whole);
    if (!out.HasThousands()) {
        out.Ascii(std::string_view(whole, count));
    } else {
        // Groups of three from the right; the first may be shorter.
        size_t group = count % 3 == 0 ? 3 : count % 3;
        for (size_t i = 0; i < count; i += group, group = 3) {
            if (i > 0)
                out.Thousands();
            out.Ascii(std::string_view(whole + i, group));
        }
    }
    out.Decimal();
    const char cents[2] = {char('0' + shown.cents / 10), char('0' + shown.cents % 10)};
    out.Ascii(std::string_view(cents, 2));
}

struct QStringOut
{
    QString &text;
    const NumberFormat &format;
    void Ascii(std::string_view ascii)
    {
        text += QLatin1StringView(ascii.data(), qsizetype(ascii.size()));
    }
    void Decimal() { text += format.decimalSeparator; }
    bool HasThousands() const { return !format.thousandsSeparator.isNull(); }
    void Thousands() { text += format.thousandsSeparator; }
};

struct Utf8Out
{
    std::string &text;
    const Utf8NumberFormat &format;
    void Ascii(std::string_view ascii) { text += ascii; }
    void Decimal() { text += format.decimalSeparator; }
    bool HasThousands() const { return !format.thousandsSeparator.empty(); }
    void Thousands() { text += format.thousandsSeparator; }
};

QString Text(const Shown &shown, const NumberFormat &format)
{
    QString text;
    QStringOut out{text, format};
    Write(out, shown);
    return text;
}

void Append(std::string &text, const Shown &shown, const Utf8NumberFormat &format)
{
    Utf8Out out{text, format};
    Write(out, shown);
}

} // namespace

namespace {

ErrorId IdOf(FloatError::Kind kind)
{
    switch (kind) {
    case FloatError::Kind::InvalidOperation:
        return ErrorId::InvalidOperation;
    case FloatError::Kind::DivisionByZero:
        return ErrorId::DivisionByZero;
    case FloatError::Kind::Overflow:
        break;
    }
    return ErrorId::Overflow;
}

} // namespace

FloatError::FloatError(Kind kind) : Error(IdOf(kind)), m_kind(kind) {}

// The form read: blanks, an optional sign, digits with at most one ".", and an
// optional exponent ("E" or "e", optional sign, at least one digit). Text that
// breaks the form reads as the whole number of the digits read so far, with
// neither the point nor the sign applied.
namespace {

template <typename Char> long double ReadNumber(std::basic_string_view<Char> text)
{
    const size_t size = text.size();
    size_t i = 0;
    while (i < size && Unit(text[i]) == u' ')
        ++i;

    bool negative = false;
    if (i < size && (Unit(text[i]) == u'-' || Unit(text[i]) == u'+')) {
        negative = Unit(text[i]) == u'-';
        if (++i == size)
            return 0;
    }

    long double whole = 0;
    long long fractionDigits = 0;
    while (i < size && IsDigit(text[i]))
        whole = whole * 10 + DigitValue(text[i++]);
    if (i < size && Unit(text[i]) == u'.') {
        ++i;
        while (i < size && IsDigit(text[i])) {
            whole = whole * 10 + DigitValue(text[i++]);
            ++fractionDigits;
        }
    }

    long long exponent = 0;
    if (i < size && (Unit(text[i]) == u'E' || Unit(text[i]) == u'e')) {
        if (++i == size)
            return whole;
        bool exponentNegative = false;
        if (Unit(text[i]) == u'-' || Unit(text[i]) == u'+') {
            exponentNegative = Unit(text[i]) == u'-';
            if (++i == size)
                return whole;
        }
        if (!IsDigit(text[i]))
            return whole;
        while (i < size && IsDigit(text[i]))
            exponent = std::min(exponent * 10 + DigitValue(text[i++]), PowerClamp);
        if (exponentNegative)
            exponent = -exponent;
    }
    if (i < size)
        return whole;

    const long long power = std::clamp(exponent - fractionDigits, -PowerClamp, PowerClamp);
    const long double value = whole == 0 ? whole : ScaleByPowerOfTen(whole, power);
    return negative ? -value : value;
}

} // namespace

long double ReadNumberText(const QString &text)
{
    const QStringView view(text);
    return ReadNumber(std::u16string_view(view.utf16(), size_t(view.size())));
}

long double ReadNumberUtf8(std::string_view text)
{
    return ReadNumber(text);
}

long double DigitsValue(qint64 digits, int decimals)
{
    const long double whole = static_cast<long double>(digits);
    return digits == 0 ? whole : ScaleByPowerOfTen(whole, -decimals);
}

double StoreDouble(long double value)
{
    if (std::isnan(value))
        throw FloatError(FloatError::Kind::InvalidOperation);
    const double stored = static_cast<double>(value);
    if (std::isinf(stored))
        throw FloatError(FloatError::Kind::Overflow);
    return stored;
}

long double Divide(long double dividend, long double divisor)
{
    if (divisor == 0) {
        throw FloatError(dividend == 0 || std::isnan(dividend) ? FloatError::Kind::InvalidOperation
                                                               : FloatError::Kind::DivisionByZero);
    }
    return dividend / divisor;
}

Currency ToCurrency(long double value)
{
    const long double rounded = std::rint(value * 10000.0L);
    // Both bounds are exact in the 80-bit format; NaN fails the test too.
    if (!(rounded >= -9223372036854775808.0L && rounded < 9223372036854775808.0L))
        throw FloatError(FloatError::Kind::InvalidOperation);
    return Currency{static_cast<qint64>(rounded)};
}

QString FormatNumber(long double value, const NumberFormat &format)
{
    return Text(ShownExtended(value), format);
}

QString FormatNumber(Currency value, const NumberFormat &format)
{
    return Text(ShownCurrency(value), format);
}

namespace {

std::optional<qint64> CentsOf(const Shown &shown)
{
    // Whole units beyond this would overflow a count of cents.
    constexpr quint64 kMaxWhole = 92233720368547757ULL;
    if (shown.kind != Shown::Fixed || shown.whole >= kMaxWhole)
        return std::nullopt;
    const qint64 cents = static_cast<qint64>(shown.whole * 100 + shown.cents);
    return shown.negative ? -cents : cents;
}

} // namespace

std::optional<qint64> ShownCents(long double value)
{
    return CentsOf(ShownExtended(value));
}

std::optional<qint64> ShownCents(Currency value)
{
    return CentsOf(ShownCurrency(value));
}

QString FormatNumber(WideCents value, const NumberFormat &format)
{
    const bool negative = value.value < 0;
    const unsigned __int128 magnitude = negative ? 0 - static_cast<unsigned __int128>(value.value)
                                                 : static_cast<unsigned __int128>(value.value);
    // Whole units past 64 bits are far beyond anything summed.
    return Text({Shown::Fixed, negative, static_cast<quint64>(magnitude / 100),
                 static_cast<quint64>(magnitude % 100)},
                format);
}

Utf8NumberFormat::Utf8NumberFormat(const NumberFormat &format)
    : decimalSeparator(QString(format.decimalSeparator).toStdString()),
      thousandsSeparator(format.thousandsSeparator.isNull()
                             ? std::string()
                             : QString(format.thousandsSeparator).toStdString())
{}

void AppendNumber(std::string &text, long double value, const Utf8NumberFormat &format)
{
    Append(text, ShownExtended(value), format);
}

void AppendNumber(std::string &text, Currency value, const Utf8NumberFormat &format)
{
    Append(text, ShownCurrency(value), format);
}

namespace {

QString PlaceSymbol(const QString &number, const NumberFormat &format, const QString &symbol)
{
    if (format.symbolAfter)
        return number + QLatin1Char(' ') + symbol;
    return symbol + QLatin1Char(' ') + number;
}

} // namespace

QString FormatMoney(long double value, const NumberFormat &format, const QString &symbol)
{
    return PlaceSymbol(FormatNumber(value, format), format, symbol);
}

QString FormatMoney(Currency value, const NumberFormat &format, const QString &symbol)
{
    return PlaceSymbol(FormatNumber(value, format), format, symbol);
}

QString FormatMoney(WideCents value, const NumberFormat &format, const QString &symbol)
{
    return PlaceSymbol(FormatNumber(value, format), format, symbol);
}

} // namespace corvelle
