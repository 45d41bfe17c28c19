#include "core/settings/SavedRates.h"

#include "core/calc/NumberText.h"

#include <QRegularExpression>

namespace corvelle {

namespace {

bool IsRate(const QString &text)
{
    static const QRegularExpression rate(QStringLiteral("^([0-9]+(\\.[0-9]*)?|\\.[0-9]+)$"));
    return rate.match(text).hasMatch();
}

} // namespace

QStringList ParseSavedRates(const QString &setting)
{
    QStringList rates;
    for (const QString &part : setting.split(u';')) {
        const QString rate = part.trimmed();
        if (IsRate(rate) && !rates.contains(rate) && rates.size() < kSavedRatesMax)
            rates << rate;
    }
    return rates;
}

QString JoinSavedRates(const QStringList &rates)
{
    return rates.join(u';');
}

QString PlainRate(const QString &fieldText, QChar decimalSeparator)
{
    const QString plain = PlainNumber(fieldText.trimmed(), decimalSeparator);
    return IsRate(plain) ? plain : QString();
}

} // namespace corvelle
