#include "core/settings/Preferences.h"

#include "core/settings/SettingNames.h"
#include "core/settings/SettingsStore.h"

namespace corvelle {

void Preferences::Read(const QPoint &defaultPosition)
{
    m_position = defaultPosition;
    SettingsStore store;
    // Whatever happens below, the user is told of a file moved aside.
    struct NoteMovedAside
    {
        Preferences &prefs;
        SettingsStore &store;
        ~NoteMovedAside() { prefs.m_movedAside = store.MovedAsideTo(); }
    } note{*this, store};
    // A rate that is not stored yet is the default one, stored at its first
    // showing as any other change of the field; a stored one is not written
    // back. A non-character tells the two apart.
    const QString absent(QChar(0xFFFF));
    const QString stored = store.ReadSettingText(setting::Section, setting::TaxRate, absent);
    m_taxRateStored = stored != absent;
    m_taxRate = m_taxRateStored ? stored : QStringLiteral("17.5");
    m_taxRateRead = true;
    m_position.setX(store.ReadSettingNumber(setting::Section, setting::Left, m_position.x()));
    m_position.setY(store.ReadSettingNumber(setting::Section, setting::Top, m_position.y()));
    SoundSetting = store.ReadSettingNumber(setting::Section, setting::Sound, 0);
    MoneySymbol = store.ReadSettingText(setting::Section, setting::MoneySym, QString());
}

void Preferences::SetTaxRate(const QString &rate)
{
    if (rate == m_taxRate && m_taxRateStored)
        return;
    SettingsStore store;
    store.WriteSettingText(setting::Section, setting::TaxRate, rate);
    m_taxRate = rate;
    m_taxRateStored = true;
}

void Preferences::StoreAtExit(const QPoint &position)
{
    SettingsStore store;
    store.WriteSettingNumber(setting::Section, setting::Left, position.x());
    store.WriteSettingNumber(setting::Section, setting::Top, position.y());
    store.WriteSettingNumber(setting::Section, setting::Sound, SoundSetting);
    store.WriteSettingText(setting::Section, setting::MoneySym, MoneySymbol);
    m_position = position;
}

} // namespace corvelle
