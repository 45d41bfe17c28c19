#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

#include <memory>
#include <utility>

// The per-user settings below the key "Software\Mossgrove". On Windows that is
// the registry under HKEY_CURRENT_USER; elsewhere each section is the file
// Mossgrove/<section>.reg in the user's config folder, in the text format of a
// registry export. A store is short-lived: a handler makes one, reads or writes,
// and lets it go before it returns. Nothing is cached: every operation goes to
// the registry or the file again, unless the store is made to read once.
class SettingsStore
{
public:
    // Live: every read goes to the registry or the file. Once: a section's
    // file is read at the first read and later reads answer from that, until
    // the store writes (for the values read together at start). The registry
    // is always read live.
    enum class Reading { Live, Once };

    // Opens the settings key, creating it when missing. A failure is not
    // reported: reads then give their defaults and writes fail.
    explicit SettingsStore(Reading reading = Reading::Live);
    ~SettingsStore();
    SettingsStore(const SettingsStore &) = delete;
    SettingsStore &operator=(const SettingsStore &) = delete;

    // The default when the section or the value is absent; throws
    // corvelle::Error "Invalid data type for 'NAME'" for a value that is not text.
    QString ReadSettingText(const QString &section, const QString &name,
                            const QString &defaultValue);
    // As ReadSettingText; text that is not a decimal integer gives the default.
    qint32 ReadSettingNumber(const QString &section, const QString &name, qint32 defaultValue);
    // Stores a text value, replacing the old value whatever its type. Throws
    // "Failed to create key SECTION" or "Failed to set data for 'NAME'".
    void WriteSettingText(const QString &section, const QString &name, const QString &value);
    // Stores several text values in one save: all of them or, with the
    // failure of the first name, none.
    void WriteSettingTexts(const QString &section,
                           const QList<std::pair<QString, QString>> &values);
    // Stores the integer as decimal text.
    void WriteSettingNumber(const QString &section, const QString &name, qint32 value);

    // Where this store moved a settings file that was no registry export at
    // all, so that the user can be told once; empty when it moved none.
    QString MovedAsideTo() const { return m_movedAside; }

private:
    QString m_movedAside;
    struct Impl;
    std::unique_ptr<Impl> d;
};
