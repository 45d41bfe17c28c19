#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

namespace corvelle {

// How a window writes numbers: the point its fields hold and the grouping
// separator its results show (null for none). `symbol` is the currency
// symbol it puts on its results, read like the menu's own when it is some
// other text.
struct EntryForm
{
    QChar decimalSeparator = QLatin1Char('.');
    QChar groupingSeparator = QLatin1Char(',');
    QString symbol;
};

// Why a text is no number for a field.
enum class EntryRefusal {
    None,
    Empty,      // nothing but blanks
    NotANumber, // not exactly one number in the window's form
    Negative,   // a number with a minus: the fields hold none
    TooLong,    // a number whose field text would not fit the field
};

// Which field a text is read for: the rate field takes a trailing "%", the
// amount fields a currency symbol or code and drop leading zeros as typing
// does.
enum class EntryField { Amount, Rate };

struct EnteredNumber
{
    EntryRefusal refusal = EntryRefusal::None;
    QString fieldText; // empty when refused
    bool accepted() const { return refusal == EntryRefusal::None; }
};

// A text that reaches a field without being typed (a paste, a saved rate, a
// history entry) read as a person reads it in the window's form, or refused.
// Accepted around the number: blanks and line ends; in an amount field one
// currency symbol or code before or after it, with or without a blank; in
// the rate field one "%" after it, with or without a blank. The number:
// ASCII digits with at most one decimal separator and digits on at least one
// side of it; its whole part may be grouped in threes (the first group of
// one to three digits, not starting with 0) by one kind of separator
// throughout: the form's, a blank, a no-break or narrow no-break space, a
// thin space or an apostrophe (' or U+2019). The field text is the number's
// digits with the form's point and no grouping, as long as `maxLength`
// allows (fraction zeros are dropped when that makes it fit).
EnteredNumber ReadEnteredNumber(QStringView text, const EntryForm &form, EntryField field,
                                qsizetype maxLength);

} // namespace corvelle
