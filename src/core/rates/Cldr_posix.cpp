// The system's ICU, which the system's Qt links already.
#include "core/rates/Cldr.h"

#include "core/calc/CashRounding.h"

#include <unicode/ucurr.h>
#include <unicode/uloc.h>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace corvelle {

std::optional<qint64> CurrencyCashStep(const QString &currency)
{
    if (currency.size() != 3)
        return std::nullopt;
    const UChar code[4] = {currency[0].unicode(), currency[1].unicode(), currency[2].unicode(), 0};
    UErrorCode status = U_ZERO_ERROR;
    const double increment = ucurr_getRoundingIncrementForUsage(code, UCURR_USAGE_CASH, &status);
    const int digits = ucurr_getDefaultFractionDigitsForUsage(code, UCURR_USAGE_CASH, &status);
    if (U_FAILURE(status))
        return std::nullopt;
    const qint64 cents = increment > 0 ? qint64(std::llround(increment * 100))
                         : digits == 0 ? 100
                                       : 1;
    if (std::find(std::begin(kCashSteps), std::end(kCashSteps), cents) == std::end(kCashSteps))
        return std::nullopt;
    return cents;
}

QString CountryName(const QString &country, const QString &localeName)
{
    const QByteArray locale = localeName.toLatin1();
    const QByteArray region = QByteArrayLiteral("und_") + country.toLatin1();
    UChar name[128];
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length =
        uloc_getDisplayCountry(region.constData(), locale.constData(), name, 128, &status);
    // ICU gives the code back when it has no name; a language it has no
    // names in gets its root names (English).
    if (U_FAILURE(status) || length <= 0 || length > 128)
        return QString();
    const QString shown = QString::fromUtf16(reinterpret_cast<const char16_t *>(name), length);
    return shown == country ? QString() : shown;
}

} // namespace corvelle
