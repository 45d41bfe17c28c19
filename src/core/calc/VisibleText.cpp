/*
 * Walks a UTF-16 text one code point at a time, swaps those whose Unicode category marks them as
 * hard to see for a bracketed hex code, and stops early once a length limit would be passed.
 */
#include "core/calc/VisibleText.h"

#include <QChar>

namespace corvelle {

namespace {

bool ShownByCode(char32_t code)
{
    // The plain blank is itself in Separator_Space, so it must leave before the switch or each one
    // would be written as a code.
    if (code == u' ')
        return false;
    switch (QChar::category(code)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_PrivateUse:
    case QChar::Other_NotAssigned:
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
    case QChar::Mark_NonSpacing:
    case QChar::Mark_Enclosing:
        return true;
    default:
        return false;
    }
}

} // namespace

QString VisibleText(QStringView text, qsizetype maxLength)
{
    const QChar ellipsis(0x2026);
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        char32_t code = text[i].unicode();
        qsizetype units = 1;
        // An unpaired surrogate fails this test, stays a single unit and reaches ShownByCode as
        // Other_Surrogate.
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            code = QChar::surrogateToUcs4(text[i], text[i + 1]);
            units = 2;
        }
        const QString piece =
            ShownByCode(code)
                ? QStringLiteral("<U+%1>").arg(uint(code), 4, 16, QLatin1Char('0')).toUpper()
                : text.mid(i, units).toString();
        i += units;
        // The ellipsis takes a place of its own unless this is the end.
        const qsizetype room = i < text.size() ? maxLength - 1 : maxLength;
        // With maxLength 3, "abc" fits whole, but "abcd" stops at "c" (2 + 1 > 2) and gives "ab…".
        if (maxLength >= 0 && shown.size() + piece.size() > room) {
            if (maxLength > 0)
                shown += ellipsis;
            return shown;
        }
        shown += piece;
    }
    return shown;
}

} // namespace corvelle
