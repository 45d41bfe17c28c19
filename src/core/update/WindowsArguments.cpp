#include "core/update/WindowsArguments.h"

#include <QRegularExpression>

namespace corvelle::update {

namespace {

QString Quoted(const QString &argument)
{
    if (!argument.isEmpty() &&
        !argument.contains(QRegularExpression(QStringLiteral("[ \t\n\v\"]"))))
        return argument;
    QString quoted = QStringLiteral("\"");
    qsizetype backslashes = 0;
    for (const QChar c : argument) {
        if (c == QLatin1Char('\\')) {
            ++backslashes;
            continue;
        }
        // Backslashes count as escapes only before a quote: there they are
        // doubled, and the quote itself escaped.
        if (c == QLatin1Char('"'))
            quoted += QString(backslashes * 2 + 1, QLatin1Char('\\'));
        else
            quoted += QString(backslashes, QLatin1Char('\\'));
        backslashes = 0;
        quoted += c;
    }
    // Before the closing quote they are doubled too.
    quoted += QString(backslashes * 2, QLatin1Char('\\'));
    quoted += QLatin1Char('"');
    return quoted;
}

} // namespace

QString WindowsCommandLine(const QStringList &arguments)
{
    QStringList quoted;
    for (const QString &argument : arguments)
        quoted << Quoted(argument);
    return quoted.join(QLatin1Char(' '));
}

} // namespace corvelle::update
