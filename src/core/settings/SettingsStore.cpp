// What the store does the same way wherever it lives: numbers are kept as
// decimal text.
#include "core/settings/SettingsStore.h"

#include "core/settings/RegFile.h"

qint32 SettingsStore::ReadSettingNumber(const QString &section, const QString &name,
                                        qint32 defaultValue)
{
    return corvelle::ParseSettingInteger(ReadSettingText(section, name, QString()))
        .value_or(defaultValue);
}

void SettingsStore::WriteSettingNumber(const QString &section, const QString &name, qint32 value)
{
    WriteSettingText(section, name, QString::number(value));
}
