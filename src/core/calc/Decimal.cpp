/*
 * Turns plain number text into exact values and back, and orders rates without going through
 * floating point. A Decimal packs its digits into one integer beside the counts and flags that
 * rebuild the text as written. A Rate keeps the text itself and derives from it a canonical
 * string, on which equality and order rest, so its length has no limit here. Floating values come
 * from DigitsValue and ReadNumberText.
 */
#include "core/calc/Decimal.h"

#include "core/calc/TaxMath.h"

#include <algorithm>
#include <limits>

namespace corvelle {

namespace {

// Holds up to an exponent of 18; 10 to the 19th would overflow qint64. kMaxDigits keeps the
// callers within that.
constexpr qint64 PowerOfTen(int exponent)
{
    qint64 result = 1;
    for (int i = 0; i < exponent; ++i)
        result *= 10;
    return result;
}

} // namespace

// "-007.50" is held as digits 750, two decimals, a whole width of 3 and both flags set.
std::optional<Decimal> Decimal::FromPlain(QStringView text)
{
    Decimal d;
    qsizetype i = 0;
    if (i < text.size() && text[i] == u'-') {
        d.m_negative = true;
        ++i;
    }
    int digits = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c == u'.' && !d.m_point) {
            d.m_point = true;
            continue;
        }
        // A second point ends up here and is refused. Leading zeros count towards the limit too,
        // which keeps m_digits below 10 to the 18th.
        if (c < u'0' || c > u'9' || ++digits > kMaxDigits)
            return std::nullopt;
        d.m_digits = d.m_digits * 10 + (c - u'0');
        if (d.m_point)
            ++d.m_decimals;
        else
            ++d.m_wholeWidth;
    }
    return d;
}

QString Decimal::Plain() const
{
    QString text;
    if (m_negative)
        text += u'-';
    // With 750 and two decimals the unit is 100: 7 is padded back to "007" and the remainder 50
    // follows the point.
    const qint64 unit = PowerOfTen(m_decimals);
    if (m_wholeWidth > 0)
        text += QString::number(m_digits / unit).rightJustified(m_wholeWidth, u'0');
    if (m_point)
        text += u'.';
    if (m_decimals > 0)
        text += QString::number(m_digits % unit).rightJustified(m_decimals, u'0');
    return text;
}

long double Decimal::Value() const
{
    const long double value = DigitsValue(m_digits, m_decimals);
    return m_negative ? -value : value;
}

std::optional<qint64> Decimal::Cents() const
{
    if (m_decimals <= 2) {
        // 17.5 is 175 with one decimal, so the scale is 10 and the result 1750 cents. The division
        // tests the limit before the product could overflow.
        const qint64 scale = PowerOfTen(2 - m_decimals);
        // Eighteen whole digits are more cents than 64 bits hold: no sum the
        // fields allow comes near.
        if (m_digits > std::numeric_limits<qint64>::max() / scale)
            return std::nullopt;
        const qint64 cents = m_digits * scale;
        return m_negative ? -cents : cents;
    }
    // Past the cents: rounded as a result is when it is shown.
    return ShownCents(static_cast<long double>(StoreDouble(Value())));
}

std::optional<Rate> Rate::FromPlain(QStringView text)
{
    const bool negative = text.startsWith(u'-');
    const QStringView digits = text.sliced(negative ? 1 : 0);
    // Only the first point splits the text; another one stays in the fraction and fails the digit
    // check.
    const qsizetype point = digits.indexOf(u'.');
    QStringView whole = point < 0 ? digits : digits.first(point);
    QStringView fraction = point < 0 ? QStringView() : digits.sliced(point + 1);
    const auto allDigits = [](QStringView part) {
        return std::all_of(part.begin(), part.end(),
                           [](QChar c) { return c >= u'0' && c <= u'9'; });
    };
    if (!allDigits(whole) || !allDigits(fraction))
        return std::nullopt;
    while (!whole.isEmpty() && whole.front() == u'0')
        whole = whole.sliced(1);
    while (!fraction.isEmpty() && fraction.back() == u'0')
        fraction.chop(1);
    Rate rate;
    rate.m_plain = text.toString();
    // A zero loses its sign, so "-0.0" and "0" are the same rate, while "-020.50" becomes "-20.5".
    rate.m_canonical = negative && !(whole.isEmpty() && fraction.isEmpty()) ? QStringLiteral("-")
                                                                            : QString();
    rate.m_canonical += whole.isEmpty() ? QStringLiteral("0") : whole.toString();
    if (!fraction.isEmpty())
        rate.m_canonical += u'.' + fraction.toString();
    rate.m_value = ReadNumberText(rate.m_plain);
    return rate;
}

std::strong_ordering operator<=>(const Rate &a, const Rate &b)
{
    const bool negative = a.m_canonical.startsWith(u'-');
    if (negative != b.m_canonical.startsWith(u'-'))
        return negative ? std::strong_ordering::less : std::strong_ordering::greater;
    // The magnitudes: the longer whole part is the larger, then digit by
    // digit (the fractions have no trailing zeros, so a prefix is smaller).
    const auto parts = [negative](const QString &canonical) {
        const QStringView magnitude = QStringView(canonical).sliced(negative ? 1 : 0);
        const qsizetype point = magnitude.indexOf(u'.');
        return std::pair(point < 0 ? magnitude : magnitude.first(point),
                         point < 0 ? QStringView() : magnitude.sliced(point + 1));
    };
    const auto [wholeA, fractionA] = parts(a.m_canonical);
    const auto [wholeB, fractionB] = parts(b.m_canonical);
    // Length decides first because plain text order would put "100" before "20".
    std::strong_ordering order = wholeA.size() <=> wholeB.size();
    if (order == 0)
        order = wholeA.compare(wholeB) <=> 0;
    if (order == 0)
        order = fractionA.compare(fractionB) <=> 0;
    if (!negative)
        return order;
    // Below zero the larger magnitude is the smaller rate: 20 exceeds 5, so -20 comes before -5.
    return order == std::strong_ordering::less      ? std::strong_ordering::greater
           : order == std::strong_ordering::greater ? std::strong_ordering::less
                                                    : order;
}

} // namespace corvelle
