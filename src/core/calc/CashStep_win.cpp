// The currency's cash step from the ICU that Windows 10 (1903) and later
// carry as icu.dll; without it, none.
#include "core/calc/CashRounding.h"

#include <windows.h>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace corvelle {

namespace {

// icu.dll's C functions, unversioned; 1 is UCURR_USAGE_CASH and a status
// above 0 a failure.
using RoundingIncrement = double(__cdecl *)(const char16_t *, int, int *);
using FractionDigits = int(__cdecl *)(const char16_t *, int, int *);
constexpr int kCashUsage = 1;

} // namespace

std::optional<qint64> CurrencyCashStep(const QString &currency)
{
    if (currency.size() != 3)
        return std::nullopt;
    const HMODULE icu = LoadLibraryExW(L"icu.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (!icu)
        return std::nullopt;
    const auto increment = reinterpret_cast<RoundingIncrement>(
        reinterpret_cast<void *>(GetProcAddress(icu, "ucurr_getRoundingIncrementForUsage")));
    const auto digits = reinterpret_cast<FractionDigits>(
        reinterpret_cast<void *>(GetProcAddress(icu, "ucurr_getDefaultFractionDigitsForUsage")));
    std::optional<qint64> step;
    if (increment && digits) {
        const char16_t code[4] = {currency[0].unicode(), currency[1].unicode(),
                                  currency[2].unicode(), 0};
        int status = 0;
        const double value = increment(code, kCashUsage, &status);
        const int places = digits(code, kCashUsage, &status);
        const qint64 cents = value > 0 ? qint64(std::llround(value * 100)) : places == 0 ? 100 : 1;
        if (status <= 0 &&
            std::find(std::begin(kCashSteps), std::end(kCashSteps), cents) != std::end(kCashSteps))
            step = cents;
    }
    FreeLibrary(icu);
    return step;
}

} // namespace corvelle
