// The currency's cash step from the system's ICU, which the system's Qt
// links already.
#include "core/calc/CashRounding.h"

#include <unicode/ucurr.h>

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
    // Both calls share one status: ICU does nothing when it already holds a failure, so the single
    // check after them covers both.
    const double increment = ucurr_getRoundingIncrementForUsage(code, UCURR_USAGE_CASH, &status);
    const int digits = ucurr_getDefaultFractionDigitsForUsage(code, UCURR_USAGE_CASH, &status);
    if (U_FAILURE(status))
        return std::nullopt;
    // An increment of 0 means no special rounding: a currency without decimals then steps by 100
    // cents, others by 1, which kCashSteps lacks. 0.05 becomes 5.
    const qint64 cents =
        increment > 0 ? qint64(std::llround(increment * 100)) : digits == 0 ? 100 : 1;
    if (std::find(std::begin(kCashSteps), std::end(kCashSteps), cents) == std::end(kCashSteps))
        return std::nullopt;
    return cents;
}

} // namespace corvelle
