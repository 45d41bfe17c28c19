/*
 * Checks that a whole text is one number and rewrites its separator as ".". One template scans
 * both UTF-16 and UTF-8 text and reports where the separator stands; the two StrictNumberText
 * overloads then do the rewriting in their own string type.
 */
#include "core/calc/StrictNumber.h"

namespace corvelle {

namespace {

// Only the ASCII digits count, so digits of other scripts end the number.
template <typename Char> bool IsDigit(Char c)
{
    return c >= Char('0') && c <= Char('9');
}

// Where the separator stands in a strict number: its position, `npos` for a
// number without one, or nothing when the text is no number. The separator
// is a sequence, so a character of several UTF-8 bytes matches as a whole.
template <typename Char>
std::optional<size_t> StrictNumberPoint(std::basic_string_view<Char> text,
                                        std::basic_string_view<Char> separator)
{
    const size_t size = text.size();
    size_t i = 0;
    if (i < size && (text[i] == Char('-') || text[i] == Char('+')))
        ++i;

    size_t digits = 0;
    while (i < size && IsDigit(text[i])) {
        ++i;
        ++digits;
    }
    size_t point = std::basic_string_view<Char>::npos;
    // At the end of the text i equals size, which substr allows; it returns an empty view that
    // cannot match.
    if (!separator.empty() && text.substr(i, separator.size()) == separator) {
        point = i;
        i += separator.size();
        while (i < size && IsDigit(text[i])) {
            ++i;
            ++digits;
        }
    }
    // Digits on both sides share one count, so "5," and ",5" pass with "," as separator while ","
    // alone fails.
    if (digits == 0)
        return std::nullopt;

    if (i < size && (text[i] == Char('E') || text[i] == Char('e'))) {
        ++i;
        if (i < size && (text[i] == Char('-') || text[i] == Char('+')))
            ++i;
        size_t exponentDigits = 0;
        while (i < size && IsDigit(text[i])) {
            ++i;
            ++exponentDigits;
        }
        if (exponentDigits == 0)
            return std::nullopt;
    }
    // Anything left over rejects the text, such as a trailing space or a second separator.
    if (i != size)
        return std::nullopt;
    return point;
}

} // namespace

std::optional<QString> StrictNumberText(QStringView text, QChar decimalSeparator)
{
    const char16_t separator = decimalSeparator.unicode();
    const std::optional<size_t> point = StrictNumberPoint(
        std::u16string_view(text.utf16(), size_t(text.size())), std::u16string_view(&separator, 1));
    if (!point)
        return std::nullopt;
    QString result = text.toString();
    // The separator is one UTF-16 unit here, so it can be overwritten in place: "-1,5" has its
    // point at index 2 and becomes "-1.5".
    if (*point != std::u16string_view::npos)
        result[qsizetype(*point)] = QLatin1Char('.');
    return result;
}

bool StrictNumberText(std::string_view text, std::string_view decimalSeparator, std::string &number)
{
    const std::optional<size_t> point = StrictNumberPoint(text, decimalSeparator);
    if (!point)
        return false;
    // The number is rebuilt from the parts around the separator, as that may be several bytes
    // long. The text must not be a view into `number`, which is overwritten before the tail is
    // read.
    if (*point == std::string_view::npos) {
        number.assign(text);
    } else {
        number.assign(text.substr(0, *point));
        number += '.';
        number += text.substr(*point + decimalSeparator.size());
    }
    return true;
}

} // namespace corvelle
