#include "core/calc/EnteredNumber.h"

#include <array>

namespace corvelle {

namespace {

bool IsDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// What may stand around the whole text without being read: blanks, line
// ends, and the invisible marks a web page or a right-to-left text leaves.
bool IsOuter(QChar c)
{
    switch (c.unicode()) {
    case 0x200b: // zero width space
    case 0x200e: // left-to-right mark
    case 0x200f: // right-to-left mark
    case 0x2060: // word joiner
    case 0xfeff: // byte order mark
        return true;
    default:
        return c.isSpace();
    }
}

// A blank within the text: between a symbol and the number, before "%".
bool IsBlank(QChar c)
{
    return c == u'\t' || c.category() == QChar::Separator_Space;
}

bool IsMinus(QChar c)
{
    return c == u'-' || c == u'\u2212';
}

// The menu's symbols and the forms they are also written in, the symbols of
// the currencies where the program's languages are spoken that the menu has
// not, and the common currency codes.
constexpr std::array<const char16_t *, 12> Symbols = {
    u"\u00a3", u"$",   u"\u20ac", u"Fr",     u"\u00a5",  u"Bs",
    u"Fr.",    u"Bs.", u"US$",    u"\uffe5", u"z\u0142", u"R$",
};
constexpr std::array<const char16_t *, 44> CurrencyCodes = {
    u"EUR", u"GBP", u"USD", u"CHF", u"JPY", u"CAD", u"AUD", u"NZD", u"SEK", u"NOK", u"DKK",
    u"ISK", u"PLN", u"CZK", u"HUF", u"RON", u"BGN", u"RSD", u"TRY", u"RUB", u"UAH", u"CNY",
    u"HKD", u"SGD", u"TWD", u"INR", u"KRW", u"THB", u"MYR", u"IDR", u"PHP", u"ZAR", u"ILS",
    u"AED", u"SAR", u"BRL", u"MXN", u"ARS", u"CLP", u"COP", u"PEN", u"VES", u"VEF", u"BOB",
};

// A window's own symbol counts when it cannot be taken for part of a number.
bool UsableSymbol(const QString &symbol)
{
    bool marked = false;
    for (const QChar c : symbol) {
        if (c.isDigit() || c.isSpace() || c == u'+' || IsMinus(c) || c == u'%')
            return false;
        marked = marked || c.isLetter() || c.isSymbol();
    }
    return marked;
}

// The length of the longest symbol that `text` starts with, 0 for none.
// Letters match in either case: "eur", "fr".
qsizetype SymbolAt(QStringView text, const QString &own)
{
    qsizetype longest = 0;
    auto consider = [&](QStringView symbol) {
        if (symbol.size() > longest && text.size() >= symbol.size() &&
            text.left(symbol.size()).compare(symbol, Qt::CaseInsensitive) == 0)
            longest = symbol.size();
    };
    for (const char16_t *symbol : Symbols)
        consider(QStringView(symbol));
    for (const char16_t *code : CurrencyCodes)
        consider(QStringView(code));
    if (UsableSymbol(own))
        consider(own);
    return longest;
}

// The number itself, as found in the text.
struct Digits
{
    QString wholeDigits; // without grouping
    QStringView fraction;
    bool parsed = false;
};

// Reads the number at `pos`, moving `pos` past it.
Digits ReadDigits(QStringView s, qsizetype &pos, const EntryForm &form)
{
    const QChar point = form.decimalSeparator;
    const QChar own = form.groupingSeparator;
    const bool ownGroups = !own.isNull() && own != point && !own.isDigit() && !IsMinus(own) &&
                           own != u'+' && !IsOuter(own);
    auto groups = [&](QChar c) {
        if (c == point)
            return false;
        if (ownGroups && c == own)
            return true;
        switch (c.unicode()) {
        case u' ':
        case 0x00a0: // no-break space
        case 0x202f: // narrow no-break space
        case 0x2009: // thin space
        case u'\'':
        case 0x2019: // right single quotation mark, the Swiss apostrophe
            return true;
        default:
            return false;
        }
    };

    Digits d;
    const qsizetype start = pos;
    qsizetype i = pos;
    while (i < s.size() && IsDigit(s[i]))
        ++i;
    d.wholeDigits = s.mid(start, i - start).toString();
    // Groups of exactly three after a first group of one to three digits
    // that does not begin with 0 ("0,5" is a decimal comma, not grouping);
    // one separator throughout.
    if (i - start >= 1 && i - start <= 3 && s[start] != u'0') {
        QChar separator;
        while (i + 3 < s.size() && groups(s[i]) && (separator.isNull() || s[i] == separator) &&
               IsDigit(s[i + 1]) && IsDigit(s[i + 2]) && IsDigit(s[i + 3]) &&
               (i + 4 == s.size() || !IsDigit(s[i + 4]))) {
            separator = s[i];
            d.wholeDigits += s.mid(i + 1, 3);
            i += 4;
        }
    }
    if (i < s.size() && s[i] == point) {
        ++i;
        const qsizetype fractionStart = i;
        while (i < s.size() && IsDigit(s[i]))
            ++i;
        d.fraction = s.mid(fractionStart, i - fractionStart);
    }
    d.parsed = !d.wholeDigits.isEmpty() || !d.fraction.isEmpty();
    pos = i;
    return d;
}

// The field text of a number: its digits and the point, leading zeros
// dropped as the amount fields drop them (0.5 shows as .5) or, in the rate
// field, down to one.
QString FieldText(const QString &wholeDigits, QStringView fraction, QChar point, EntryField field)
{
    QString whole = wholeDigits;
    if (field == EntryField::Rate) {
        qsizetype zeros = 0;
        while (zeros + 1 < whole.size() && whole[zeros] == u'0')
            ++zeros;
        whole.remove(0, zeros);
    }
    QString text = whole;
    if (!fraction.isEmpty())
        text += point + fraction.toString();
    if (text.isEmpty())
        return QStringLiteral("0");
    if (field == EntryField::Amount) {
        qsizetype zeros = 0;
        while (zeros + 1 < text.size() && text[zeros] == u'0')
            ++zeros;
        text.remove(0, zeros);
    }
    return text;
}

} // namespace

EnteredNumber ReadEnteredNumber(QStringView text, const EntryForm &form, EntryField field,
                                qsizetype maxLength)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && IsOuter(text[begin]))
        ++begin;
    while (end > begin && IsOuter(text[end - 1]))
        --end;
    const QStringView s = text.mid(begin, end - begin);
    if (s.isEmpty())
        return {EntryRefusal::Empty, {}};

    const EnteredNumber notANumber{EntryRefusal::NotANumber, {}};
    auto skipBlanks = [&s](qsizetype &pos) {
        while (pos < s.size() && IsBlank(s[pos]))
            ++pos;
    };
    qsizetype pos = 0;
    bool negative = false;
    auto takeMinus = [&] {
        if (!negative && pos < s.size() && IsMinus(s[pos])) {
            negative = true;
            ++pos;
        }
    };

    // A minus may stand before the symbol or after it: "-€5", "€-5".
    takeMinus();
    bool symbolBefore = false;
    if (field == EntryField::Amount) {
        if (const qsizetype length = SymbolAt(s.mid(pos), form.symbol)) {
            pos += length;
            symbolBefore = true;
            skipBlanks(pos);
            takeMinus();
        }
    }
    const Digits digits = ReadDigits(s, pos, form);
    if (!digits.parsed)
        return notANumber;
    if (pos < s.size()) {
        skipBlanks(pos);
        if (field == EntryField::Rate) {
            if (pos < s.size() && s[pos] == u'%')
                ++pos;
        } else if (!symbolBefore) {
            const QStringView rest = s.mid(pos);
            if (SymbolAt(rest, form.symbol) == rest.size())
                pos = s.size();
        }
    }
    if (pos != s.size())
        return notANumber;
    if (negative)
        return {EntryRefusal::Negative, {}};

    const QChar point = form.decimalSeparator;
    QString fieldText = FieldText(digits.wholeDigits, digits.fraction, point, field);
    if (fieldText.size() > maxLength) {
        // Zeros at the end of the fraction say nothing of the number.
        QStringView fraction = digits.fraction;
        while (!fraction.isEmpty() && fraction.back() == u'0')
            fraction.chop(1);
        fieldText = FieldText(digits.wholeDigits, fraction, point, field);
        if (fieldText.size() > maxLength)
            return {EntryRefusal::TooLong, {}};
    }
    return {EntryRefusal::None, fieldText};
}

} // namespace corvelle
