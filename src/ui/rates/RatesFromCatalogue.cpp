/*
 * Links the rate catalogue with the saved rates in the preferences. Saved gathers rates, names and
 * origins into one state, functions from the catalogue's side work out a new state, and Store
 * writes it back and signals the change. Save and UpdateOutdated both take that path. The day
 * comes from m_today throughout, so SetToday must be called before the work it is to affect.
 */
#include "ui/rates/RatesFromCatalogue.h"

#include "core/settings/Preferences.h"
#include "ui/rates/CountryRatesWindow.h"
#include "ui/rates/RateWords.h"

#include "core/calc/CashRounding.h"
#include "core/rates/Cldr.h"

#include <QLocale>
#include <QWidget>

RatesFromCatalogue::RatesFromCatalogue(corvelle::Preferences &prefs, QWidget *window)
    : QObject(window), m_prefs(prefs), m_window(window),
      m_today([] { return QDate::currentDate(); })
{
    setObjectName(QStringLiteral("RatesFromCatalogue"));
}

void RatesFromCatalogue::SetToday(corvelle::TodayFunction today)
{
    m_today = std::move(today);
}

const corvelle::RateCatalogue &RatesFromCatalogue::Catalogue()
{
    // Read at the first call and kept. The rates window holds a reference to this object, so it
    // must not be replaced while that window is open.
    if (!m_catalogue)
        m_catalogue = corvelle::RateCatalogue::Read(corvelle::BuiltInCatalogueName());
    return *m_catalogue;
}

corvelle::SavedRatesState RatesFromCatalogue::Saved() const
{
    corvelle::SavedRatesState state;
    state.rates = m_prefs.SavedRates();
    state.names = m_prefs.RateNames();
    state.origins = m_prefs.RateOrigins();
    return state;
}

// All three parts are written before the signals go out, so a receiver that reads the preferences
// finds rates, names and origins that belong together.
void RatesFromCatalogue::Store(const corvelle::SavedRatesState &state)
{
    m_prefs.SetSavedRates(state.rates);
    m_prefs.SetRateNames(state.names);
    m_prefs.SetRateOrigins(state.origins);
    emit savedRatesChanged();
    emit outdatedFound(AnyOutdated());
}

void RatesFromCatalogue::ShowCountryRates()
{
    // The window deletes itself on closing, which sets the QPointer to null. The next call then
    // builds a new one with that day's date; an open one is only brought forward.
    if (!m_ratesWindow) {
        m_ratesWindow = new CountryRatesWindow(Catalogue(), m_today(), m_window);
        m_ratesWindow->setAttribute(Qt::WA_DeleteOnClose);
        connect(m_ratesWindow, &CountryRatesWindow::saveRequested, this, &RatesFromCatalogue::Save);
    }
    m_ratesWindow->show();
    m_ratesWindow->raise();
    m_ratesWindow->activateWindow();
}

void RatesFromCatalogue::Save(const QList<corvelle::CatalogueChoice> &choices, bool replace)
{
    const corvelle::SavedRatesState next = corvelle::SaveCatalogueRates(Saved(), choices, replace);
    Store(next);
    if (m_ratesWindow)
        m_ratesWindow->ShowSaved(next.saved, next.notFitted);
}

void RatesFromCatalogue::CheckAtStart()
{
    // Typed rates have no origin: with none from the catalogue, it is not read.
    if (m_prefs.RateOrigins().isEmpty()) {
        emit outdatedFound(false);
        return;
    }
    const QDate today = m_today();
    const QList<corvelle::OutdatedRate> outdated =
        corvelle::OutdatedRates(Catalogue(), Saved(), today);
    emit outdatedFound(!outdated.isEmpty());
    // The signal above goes out at every start, but the notice only once a day: the day it was
    // given is stored below.
    if (outdated.isEmpty() || m_prefs.RateNoticeDay() == today)
        return;
    QStringList sentences;
    for (const corvelle::OutdatedRate &rate : outdated)
        sentences << RateWords::Notice(rate);
    m_prefs.SetRateNoticeDay(today);
    emit notice(sentences.join(u' '));
}

bool RatesFromCatalogue::AnyOutdated()
{
    // The origins are tested first, so that the catalogue is not read when no saved rate came from
    // it.
    return !m_prefs.RateOrigins().isEmpty() &&
           !corvelle::OutdatedRates(Catalogue(), Saved(), m_today()).isEmpty();
}

void RatesFromCatalogue::UpdateOutdated()
{
    const QList<corvelle::OutdatedRate> outdated =
        corvelle::OutdatedRates(Catalogue(), Saved(), m_today());
    // With nothing outdated the preferences stay untouched and no signal is sent.
    if (outdated.isEmpty())
        return;
    Store(corvelle::UpdateOutdatedRates(Saved(), outdated));
}

std::pair<qint64, QString> RatesFromCatalogue::CountryCashStep()
{
    const QLocale locale;
    const QString country = QLocale::territoryToCode(locale.territory());
    const QString currency = locale.currencySymbol(QLocale::CurrencyIsoCode);
    // The euro's coins are the same everywhere; some countries' law rounds cash.
    const std::optional<qint64> step =
        currency == QLatin1String("EUR")
            ? corvelle::CashStepCents(Catalogue().CashStep(country, m_today()))
            : corvelle::CurrencyCashStep(currency);
    // A step of 0 with an empty name tells the caller that there is no country to put first.
    if (!step || country.isEmpty())
        return {0, QString()};
    return {*step, RateWords::CountryName(country)};
}

void RatesFromCatalogue::ForgetOrigin(const corvelle::Rate &rate)
{
    QMap<corvelle::Rate, QString> origins = m_prefs.RateOrigins();
    // Written back only if the rate had an origin; a typed rate has none.
    if (origins.remove(rate) > 0)
        m_prefs.SetRateOrigins(origins);
}
