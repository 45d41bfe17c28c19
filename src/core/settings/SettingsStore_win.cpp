#include "core/settings/SettingsStore.h"

#include "core/calc/Errors.h"
#include "core/settings/RegFile.h"

#include <QByteArray>

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

// The settings live in the registry: HKEY_CURRENT_USER\Software\Mossgrove,
// one subkey per section. Values are written as REG_SZ in UTF-16.

namespace {

const wchar_t kKeyPath[] = L"Software\\Mossgrove";

const wchar_t *wide(const QString &text)
{
    static_assert(sizeof(wchar_t) == sizeof(char16_t));
    return reinterpret_cast<const wchar_t *>(text.utf16());
}

// Closes a key however the operation using it ends.
class KeyHandle
{
public:
    KeyHandle() = default;
    ~KeyHandle()
    {
        if (key)
            RegCloseKey(key);
    }
    KeyHandle(const KeyHandle &) = delete;
    KeyHandle &operator=(const KeyHandle &) = delete;

    HKEY key = nullptr;
};

} // namespace

struct SettingsStore::Impl
{
    HKEY key = nullptr; // nullptr when the settings key could not be opened

    // When the settings key itself could not be opened, sections are still
    // looked up and created at their full path below HKEY_CURRENT_USER.
    HKEY base() const { return key ? key : HKEY_CURRENT_USER; }
    QString sectionPath(const QString &section) const
    {
        return key ? section : QString::fromWCharArray(kKeyPath) + u'\\' + section;
    }
};

SettingsStore::SettingsStore(Reading) : d(std::make_unique<Impl>())
{
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, kKeyPath, 0, nullptr, REG_OPTION_NON_VOLATILE,
                        KEY_ALL_ACCESS, nullptr, &key, nullptr) == ERROR_SUCCESS)
        d->key = key;
}

SettingsStore::~SettingsStore()
{
    if (d->key)
        RegCloseKey(d->key);
}

QString SettingsStore::ReadSettingText(const QString &section, const QString &name,
                                       const QString &defaultValue)
{
    KeyHandle sectionKey;
    if (RegOpenKeyExW(d->base(), wide(d->sectionPath(section)), 0, KEY_READ, &sectionKey.key) !=
        ERROR_SUCCESS)
        return defaultValue;

    DWORD type = REG_NONE;
    DWORD size = 0;
    LONG result = RegQueryValueExW(sectionKey.key, wide(name), nullptr, &type, nullptr, &size);
    QByteArray data;
    // The value may grow between asking its size and reading it.
    while (result == ERROR_SUCCESS || result == ERROR_MORE_DATA) {
        data.resize(static_cast<qsizetype>(size));
        result = RegQueryValueExW(sectionKey.key, wide(name), nullptr, &type,
                                  reinterpret_cast<BYTE *>(data.data()), &size);
        if (result == ERROR_SUCCESS) {
            data.resize(static_cast<qsizetype>(size));
            break;
        }
    }
    if (result != ERROR_SUCCESS)
        return defaultValue;

    const auto text = corvelle::RegDataAsText(type, data);
    if (!text)
        throw corvelle::Error(corvelle::ErrorId::InvalidDataType, name);
    return *text;
}

void SettingsStore::WriteSettingText(const QString &section, const QString &name,
                                     const QString &value)
{
    KeyHandle sectionKey;
    if (RegCreateKeyExW(d->base(), wide(d->sectionPath(section)), 0, nullptr,
                        REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, &sectionKey.key,
                        nullptr) != ERROR_SUCCESS)
        throw corvelle::Error(corvelle::ErrorId::CreateKeyFailed, section);

    const QByteArray data = corvelle::RegTextData(value);
    if (RegSetValueExW(sectionKey.key, wide(name), 0, REG_SZ,
                       reinterpret_cast<const BYTE *>(data.constData()),
                       static_cast<DWORD>(data.size())) != ERROR_SUCCESS)
        throw corvelle::Error(corvelle::ErrorId::SetDataFailed, name);
}

void SettingsStore::WriteSettingTexts(const QString &section,
                                      const QList<std::pair<QString, QString>> &values)
{
    // The registry stores each value by itself, atomically.
    for (const auto &[name, value] : values)
        WriteSettingText(section, name, value);
}
