#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

#include <optional>
#include <string>
#include <string_view>

namespace corvelle {

// A number given on a command line or in a list: the whole text must be one,
// with nothing before or after it. The form is the window reader's, with
// `decimalSeparator` as the point: an optional "-" or "+", digits with at
// most one separator (digits on at least one side of it), and an optional
// exponent ("E" or "e", an optional sign, at least one digit). Returns the
// text rewritten with "." as the point, ready for ReadNumberText, or nothing
// when the text is not such a number.
std::optional<QString> StrictNumberText(QStringView text, QChar decimalSeparator);

// The same for UTF-8 text and a separator in UTF-8: the number rewritten is
// put in `number`; false when the text is not such a number.
bool StrictNumberText(std::string_view text, std::string_view decimalSeparator,
                      std::string &number);

} // namespace corvelle
