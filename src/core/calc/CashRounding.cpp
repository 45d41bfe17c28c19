#include "core/calc/CashRounding.h"

#include <QRegularExpression>

#include <algorithm>
#include <iterator>
#include <limits>

namespace corvelle {

std::optional<qint64> CashStepCents(const QString &text)
{
    static const QRegularExpression step(QStringLiteral("^([0-9]+)(\\.([0-9]{1,2}))?$"));
    const QRegularExpressionMatch match = step.match(text.trimmed());
    if (!match.hasMatch() || match.captured(1).size() > 3)
        return std::nullopt;
    const QString decimals = match.captured(3).leftJustified(2, u'0');
    const qint64 cents = match.captured(1).toLongLong() * 100 + decimals.toLongLong();
    if (std::find(std::begin(kCashSteps), std::end(kCashSteps), cents) == std::end(kCashSteps))
        return std::nullopt;
    return cents;
}

QString CashStepText(qint64 cents)
{
    if (cents % 100 == 0)
        return QString::number(cents / 100);
    return QStringLiteral("%1.%2").arg(cents / 100).arg(cents % 100, 2, 10, QLatin1Char('0'));
}

qint64 RoundToStep(qint64 cents, qint64 stepCents)
{
    const qint64 magnitude = cents < 0 ? -cents : cents;
    const qint64 remainder = magnitude % stepCents;
    qint64 rounded = magnitude - remainder;
    if (2 * remainder >= stepCents)
        rounded += stepCents;
    return cents < 0 ? -rounded : rounded;
}

std::optional<Currency> CashTotal(const RowValue &gross, qint64 stepCents)
{
    const std::optional<qint64> cents = gross.kind == RowValue::Kind::MoneyCurrency
                                            ? ShownCents(gross.currency)
                                            : ShownCents(gross.extended);
    // Currency counts ten-thousandths: a shown amount near the type's limit
    // has no cash total that fits.
    constexpr qint64 kLimit = std::numeric_limits<qint64>::max() / 100 - 100;
    if (!cents || *cents > kLimit || *cents < -kLimit)
        return std::nullopt;
    return Currency{RoundToStep(*cents, stepCents) * 100};
}

} // namespace corvelle
