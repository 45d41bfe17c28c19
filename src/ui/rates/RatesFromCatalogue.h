#pragma once

#include "core/rates/CatalogueSavedRates.h"
#include "core/rates/RateCatalogue.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <optional>

namespace corvelle {
class Preferences;
}
class CountryRatesWindow;
class QWidget;

// The saved rates' side of the rate catalogue for the main window: the
// Rates of a Country window and what it saves, the notice at start when a
// saved rate from the catalogue is out of date, and the update of such
// rates. The catalogue is read when first needed, never before the window is
// painted. Its object name is "RatesFromCatalogue"; tests set the day it
// takes as today through SetToday.
class RatesFromCatalogue : public QObject
{
    Q_OBJECT
public:
    RatesFromCatalogue(corvelle::Preferences &prefs, QWidget *window);

    void SetToday(corvelle::TodayFunction today);

    // Opens the window (or brings it forward).
    void ShowCountryRates();
    // Once a day: says what saved rates are out of date, if any.
    void CheckAtStart();
    // Replaces the saved rates that are out of date by today's.
    void UpdateOutdated();
    // Whether a saved rate is out of date today.
    bool AnyOutdated();
    // The step cash is rounded to in the user's country (by the locale) in
    // cents, 0 for none, and the country's name.
    std::pair<qint64, QString> CountryCashStep();
    // A saved rate gone: it has no origin any more.
    void ForgetOrigin(const corvelle::Rate &rate);

signals:
    // A notice for the status bar.
    void notice(const QString &text);
    // The saved rates, their names or origins changed.
    void savedRatesChanged();
    // Whether a saved rate is out of date, found at start and after changes.
    void outdatedFound(bool any);

private:
    const corvelle::RateCatalogue &Catalogue();
    corvelle::SavedRatesState Saved() const;
    void Store(const corvelle::SavedRatesState &state);
    void Save(const QList<corvelle::CatalogueChoice> &choices, bool replace);

    corvelle::Preferences &m_prefs;
    QWidget *m_window;
    corvelle::TodayFunction m_today;
    std::optional<corvelle::RateCatalogue> m_catalogue;
    QPointer<CountryRatesWindow> m_ratesWindow;
};
