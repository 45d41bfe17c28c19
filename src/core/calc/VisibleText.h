#pragma once

#include <QString>
#include <QStringView>

namespace corvelle {

// A text as a refusal shows it: every character that cannot be seen or
// cannot be told from another (a control character, a zero-width space, a
// direction mark, a blank other than the plain one, a combining mark, a
// lone surrogate) is written as its code, "<U+200B>", so that the person
// sees what was there. With `maxLength` of 0 or more the result is cut to at
// most that many characters, ending in "…", never inside a code.
QString VisibleText(QStringView text, qsizetype maxLength = -1);

} // namespace corvelle
