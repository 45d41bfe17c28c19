/*
 * Loads the preferences from the settings store into memory and writes changes back. Read fills
 * the members in a fixed order from one store, which it keeps for the first SetTaxRate. The other
 * setters each open a store of their own and write before they change the member, so a write that
 * throws leaves the old value in memory. The sound switch and money symbol are public and have no
 * setter; StoreAtExit writes them together with the window position.
 */
#include "core/settings/Preferences.h"

#include "core/calc/CashRounding.h"
#include "core/settings/SavedRates.h"
#include "core/settings/SettingNames.h"
#include "core/settings/SettingsStore.h"

namespace corvelle {

// These members are defined here because the header just declares SettingsStore, and a unique_ptr
// needs the complete type to delete it.
Preferences::StartStore::StartStore() = default;
// The copy starts without a store even when the source holds one, as a unique_ptr cannot be
// shared.
Preferences::StartStore::StartStore(const StartStore &) {}
Preferences::StartStore &Preferences::StartStore::operator=(const StartStore &other)
{
    // The store held here read the values that are being replaced, so it is dropped. Assigning an
    // object to itself keeps it.
    if (this != &other)
        store.reset();
    return *this;
}
Preferences::StartStore::~StartStore() = default;

void Preferences::Read(const QPoint &defaultPosition)
{
    m_position = defaultPosition;
    // All of them from one reading of the file, which the rate stored back
    // at start uses too.
    m_startStore.store = std::make_unique<SettingsStore>(SettingsStore::Reading::Once);
    SettingsStore &store = *m_startStore.store;
    // Whatever happens below, the user is told of a file moved aside.
    struct NoteMovedAside
    {
        Preferences &prefs;
        SettingsStore &store;
        // A destructor does this because it runs on a throw as well as on a normal return. It has
        // to be declared before the first read to cover that one too.
        ~NoteMovedAside() { prefs.m_movedAside = store.MovedAsideTo(); }
    } note{*this, store};
    m_taxRate = store.ReadSettingText(setting::Section, setting::TaxRate, QStringLiteral("17.5"));
    // Reached only if the read above did not throw, which is how TaxRateRead can tell a stored or
    // default rate from a failed reading.
    m_taxRateRead = true;
    // The default position set above is the fallback, for each coordinate by itself.
    m_position.setX(store.ReadSettingNumber(setting::Section, setting::Left, m_position.x()));
    m_position.setY(store.ReadSettingNumber(setting::Section, setting::Top, m_position.y()));
    SoundSetting = store.ReadSettingNumber(setting::Section, setting::Sound, 0);
    MoneySymbol = store.ReadSettingText(setting::Section, setting::MoneySym, QString());
    // Has to come before the names and the origins: ParseRateNames drops entries whose rate is not
    // in this list.
    m_savedRates = ParseSavedRates(store.ReadSettingText(setting::Section, setting::Rates, {}));
    m_keepHistory = store.ReadSettingNumber(setting::Section, setting::KeepHistory, 1) != 0;
    m_rateNames = ParseRateNames(store.ReadSettingText(setting::Section, setting::RateNames, {}),
                                 m_savedRates);
    m_tapeView = ParseTapeView(store.ReadSettingText(setting::Section, setting::TapeView, {}));
    m_rateOrigins = ParseRateNames(
        store.ReadSettingText(setting::Section, setting::RateOrigins, {}), m_savedRates);
    m_rateNoticeDay = QDate::fromString(
        store.ReadSettingText(setting::Section, setting::RateNoticeDay, {}), Qt::ISODate);
    m_cashStep =
        CashStepCents(store.ReadSettingText(setting::Section, setting::CashStep, {})).value_or(0);
    // Just 1 means mark-up; any other number reads as margin.
    m_priceShare = store.ReadSettingNumber(setting::Section, setting::PriceShare, 0) == 1
                       ? PriceShare::Markup
                       : PriceShare::Margin;
}

void Preferences::SetPriceShare(corvelle::PriceShare share)
{
    SettingsStore store;
    store.WriteSettingNumber(setting::Section, setting::PriceShare,
                             share == PriceShare::Markup ? 1 : 0);
    m_priceShare = share;
}

void Preferences::SetCashStep(qint64 cents)
{
    SettingsStore store;
    store.WriteSettingText(setting::Section, setting::CashStep,
                           cents == 0 ? QString() : CashStepText(cents));
    m_cashStep = cents;
}

void Preferences::SetRateOrigins(const QMap<Rate, QString> &origins)
{
    SettingsStore store;
    store.WriteSettingText(setting::Section, setting::RateOrigins, JoinRateNames(origins));
    m_rateOrigins = origins;
}

void Preferences::SetRateNoticeDay(const QDate &day)
{
    SettingsStore store;
    // An invalid day is written as empty text, which Read turns back into an invalid day.
    store.WriteSettingText(setting::Section, setting::RateNoticeDay, day.toString(Qt::ISODate));
    m_rateNoticeDay = day;
}

void Preferences::SetTapeView(const corvelle::TapeView &view)
{
    // An unchanged view returns before a store is opened, so it costs no write.
    if (view == m_tapeView)
        return;
    SettingsStore store;
    store.WriteSettingText(setting::Section, setting::TapeView, JoinTapeView(view));
    m_tapeView = view;
}

void Preferences::SetRateNames(const QMap<Rate, QString> &names)
{
    SettingsStore store;
    store.WriteSettingText(setting::Section, setting::RateNames, JoinRateNames(names));
    m_rateNames = names;
}

// Names and origins are left as they are. Those of a rate no longer saved are dropped at the next
// Read, not here.
void Preferences::SetSavedRates(const QList<Rate> &rates)
{
    SettingsStore store;
    store.WriteSettingText(setting::Section, setting::Rates, JoinSavedRates(rates));
    m_savedRates = rates;
}

void Preferences::SetKeepHistory(bool keep)
{
    SettingsStore store;
    store.WriteSettingNumber(setting::Section, setting::KeepHistory, keep ? 1 : 0);
    m_keepHistory = keep;
}

void Preferences::SetTaxRate(const QString &rate)
{
    // The first store of the rate (the one at start) goes through the store
    // that read the file, which need not read it again.
    const std::unique_ptr<SettingsStore> store =
        m_startStore.store ? std::move(m_startStore.store) : std::make_unique<SettingsStore>();
    store->WriteSettingText(setting::Section, setting::TaxRate, rate);
    m_taxRate = rate;
}

void Preferences::StoreAtExit(const QPoint &position)
{
    // One save: a program stopped during Exit never leaves the new Left with
    // the old Top.
    SettingsStore store;
    // The numbers are passed as text because this call takes texts for all four values. m_position
    // changes after it, so a failed save leaves the old position here.
    store.WriteSettingTexts(setting::Section, {{setting::Left, QString::number(position.x())},
                                               {setting::Top, QString::number(position.y())},
                                               {setting::Sound, QString::number(SoundSetting)},
                                               {setting::MoneySym, MoneySymbol}});
    m_position = position;
}

} // namespace corvelle
