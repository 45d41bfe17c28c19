#include "core/settings/SettingsStore.h"

#include "core/calc/Errors.h"
#include "core/settings/RegFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>

// Where there is no registry, the settings key "Software\Mossgrove" is the
// folder Mossgrove in the user's config folder ($XDG_CONFIG_HOME, else
// ~/.config) and each section is a file in it, Corvelle.reg, written as a
// registry export so that value types survive. Writers of all running
// instances take turns through a lock file beside it, re-read the file under
// the lock and replace it atomically, so no value of another instance is lost
// and no reader ever sees half a file. Readers need no lock.

using corvelle::RegFile;
using corvelle::RegValue;

namespace {

constexpr QLatin1String kKeyFolder("Mossgrove");
constexpr QLatin1String kKeyPath("HKEY_CURRENT_USER\\Software\\Mossgrove\\");

// A write takes milliseconds. A lock older than kStaleLockMs is left over
// from an instance that died inside a write (one whose process is gone is
// recognised at once); it is taken over before the wait runs out.
constexpr int kLockWaitMs = 10000;
constexpr int kStaleLockMs = 5000;

bool takeLock(QLockFile &lock)
{
    lock.setStaleLockTime(kStaleLockMs);
    return lock.tryLock(kLockWaitMs);
}

struct Loaded
{
    enum State { Absent, Unreadable, Unparsable, Ok } state = Absent;
    RegFile file;
};

Loaded load(const QString &path)
{
    if (!QFileInfo::exists(path))
        return {};
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        return {Loaded::Unreadable, {}};
    const QByteArray bytes = in.readAll();
    if (in.error() != QFileDevice::NoError)
        return {Loaded::Unreadable, {}};
    auto parsed = RegFile::parse(bytes);
    if (!parsed)
        return {Loaded::Unparsable, {}};
    return {Loaded::Ok, std::move(*parsed)};
}

// Keeps a file that cannot be parsed for the user to look at, under a name
// that says what is wrong with it, instead of writing over it.
bool moveAside(const QString &path)
{
    const QString stem = path + QStringLiteral(".corrupt-") +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = stem;
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = stem + QStringLiteral("-%1").arg(n);
    return QFile::rename(path, aside);
}

bool isPlainName(const QString &section)
{
    return !section.isEmpty() && section != u"." && section != u".." && !section.contains(u'/') &&
           !section.contains(u'\\') && RegFile::isStorableName(section);
}

} // namespace

struct SettingsStore::Impl
{
    QString keyFolder; // empty when the user has no config folder

    QString sectionFile(const QString &section) const
    {
        if (keyFolder.isEmpty() || !isPlainName(section))
            return {};
        return keyFolder + u'/' + section + QStringLiteral(".reg");
    }
};

SettingsStore::SettingsStore() : d(std::make_unique<Impl>())
{
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (config.isEmpty())
        return;
    d->keyFolder = config + u'/' + kKeyFolder;
    QDir().mkpath(d->keyFolder);
}

SettingsStore::~SettingsStore() = default;

QString SettingsStore::ReadSettingText(const QString &section, const QString &name,
                                       const QString &defaultValue)
{
    const QString path = d->sectionFile(section);
    if (path.isEmpty())
        return defaultValue;
    const Loaded loaded = load(path);
    if (loaded.state == Loaded::Unparsable) {
        // Only under the lock: a writer may have replaced the file meanwhile.
        QLockFile lock(path + QStringLiteral(".lock"));
        if (takeLock(lock) && load(path).state == Loaded::Unparsable)
            moveAside(path);
        return defaultValue;
    }
    if (loaded.state != Loaded::Ok)
        return defaultValue;
    const RegValue *value = loaded.file.value(kKeyPath + section, name);
    if (!value)
        return defaultValue;
    const auto text = corvelle::RegDataAsText(value->type, value->data);
    if (!text)
        throw corvelle::Error(QStringLiteral("Invalid data type for '%1'").arg(name));
    return *text;
}

void SettingsStore::WriteSettingText(const QString &section, const QString &name,
                                     const QString &value)
{
    const QString path = d->sectionFile(section);
    if (path.isEmpty() || !QDir().mkpath(d->keyFolder))
        throw corvelle::Error(QStringLiteral("Failed to create key %1").arg(section));
    const auto failed = [&] {
        return corvelle::Error(QStringLiteral("Failed to set data for '%1'").arg(name));
    };
    if (!RegFile::isStorableName(name))
        throw failed();

    QLockFile lock(path + QStringLiteral(".lock"));
    if (!takeLock(lock))
        throw failed();
    Loaded loaded = load(path);
    switch (loaded.state) {
    case Loaded::Unreadable:
        throw failed();
    case Loaded::Unparsable:
        if (!moveAside(path))
            throw failed();
        break;
    case Loaded::Absent:
    case Loaded::Ok:
        break;
    }
    loaded.file.setValue(kKeyPath + section, RegValue::text(name, value));
    const QByteArray bytes = loaded.file.serialise();
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
        throw failed();
}
