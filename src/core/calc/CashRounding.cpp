#include "core/calc/CashRounding.h"

#include <QStringView>

#include <algorithm>
#include <iterator>
#include <limits>

namespace corvelle {

// Whole units of one to three digits, then at most two decimals after a
// point ("0.05", "1", "1.0"), read by hand: the setting is read at every
// start, where no regular expression is compiled.
std::optional<qint64> CashStepCents(const QString &text)
{
    const QString trimmed = text.trimmed();
    const qsizetype point = trimmed.indexOf(u'.');
    const QStringView units = QStringView(trimmed).left(point < 0 ? trimmed.size() : point);
    const QStringView decimals =
        point < 0 ? QStringView() : QStringView(trimmed).mid(point + 1);
    const auto digits = [](QStringView part) {
        return std::all_of(part.begin(), part.end(),
                           [](QChar ch) { return ch >= u'0' && ch <= u'9'; });
    };
    if (units.isEmpty() || units.size() > 3 || !digits(units) ||
        (point >= 0 && (decimals.isEmpty() || decimals.size() > 2 || !digits(decimals))))
        return std::nullopt;
    const qint64 cents = units.toLongLong() * 100 + decimals.toString().leftJustified(2, u'0').toLongLong();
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
