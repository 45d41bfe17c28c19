// The ICU that Windows 10 (1903) and later carry as icu.dll; without it,
// no cash steps, and Qt's English names of countries.
#include "core/rates/Cldr.h"

#include "core/calc/CashRounding.h"

#include <QLocale>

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
using DisplayCountry = int(__cdecl *)(const char *, const char *, char16_t *, int, int *);
constexpr int kCashUsage = 1;

} // namespace

// Nothing comes back when the code is not three characters long, icu.dll or one of its two
// functions is absent, ICU reports a failure, or the step is not in kCashSteps.
std::optional<qint64> CurrencyCashStep(const QString &currency)
{
    if (currency.size() != 3)
        return std::nullopt;
    // The flag limits the search to System32, so a DLL of the same name beside the program is not
    // loaded.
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
        // Both calls share one status. An ICU function returns at once when it is handed a
        // failure, so the single test below covers both.
        const double value = increment(code, kCashUsage, &status);
        const int places = digits(code, kCashUsage, &status);
        // The step is in hundredths of the currency unit: an increment of 0.05 gives 5. Without an
        // increment, a currency with no decimals in cash gives 100, a whole unit, and the others
        // give 1.
        const qint64 cents = value > 0 ? qint64(std::llround(value * 100)) : places == 0 ? 100 : 1;
        if (status <= 0 &&
            std::find(std::begin(kCashSteps), std::end(kCashSteps), cents) != std::end(kCashSteps))
            step = cents;
    }
    // The two function pointers are dead from here on; the step is a plain number and outlives the
    // library.
    FreeLibrary(icu);
    return step;
}

QString CountryName(const QString &country, const QString &localeName)
{
    QString shown;
    if (const HMODULE icu = LoadLibraryExW(L"icu.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32)) {
        const auto display = reinterpret_cast<DisplayCountry>(
            reinterpret_cast<void *>(GetProcAddress(icu, "uloc_getDisplayCountry")));
        char16_t name[128];
        int status = 0;
        // ICU wants a locale, not a bare country, so "DE" is passed as "und_DE". The temporary
        // byte arrays live until the call has returned, which keeps both pointers valid.
        const int length = display
                               ? display((QStringLiteral("und_") + country).toLatin1().constData(),
                                         localeName.toLatin1().constData(), name, 128, &status)
                               : 0;
        // A name of exactly 128 units fills the buffer without a closing NUL and sets only a
        // warning, below 0, so the text is built from the length.
        if (status <= 0 && length > 0 && length <= 128)
            shown = QString::fromUtf16(name, length);
        FreeLibrary(icu);
    }
    if (shown.isEmpty() || shown == country)
        shown = QLocale::territoryToString(QLocale::codeToTerritory(country));
    return shown == country ? QString() : shown;
}

} // namespace corvelle
