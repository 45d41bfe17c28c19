#include "core/settings/SettingsStore.h"

#include "core/calc/Errors.h"
#include "core/settings/RegFile.h"
#include "core/settings/SettingsFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <sys/stat.h>

// Where there is no registry, the settings key "Software\Mossgrove" is the
// folder Mossgrove in the user's config folder ($XDG_CONFIG_HOME, else
// ~/.config) and each section is a file in it, Corvelle.reg, written as a
// registry export so that value types survive. Writers of all running
// instances take turns through a lock file beside it, re-read the file under
// the lock and replace it atomically, so no value of another instance is lost
// and no reader ever sees half a file. Readers need no lock. What the user
// wrote into the file by hand stays, also lines the store cannot read; only a
// file that is no registry export at all is moved aside, and the store says
// where to.

using corvelle::RegFile;
using corvelle::RegValue;
using corvelle::SettingsFileLock;

namespace {

constexpr QLatin1String kKeyFolder("Mossgrove");
constexpr QLatin1String kKeyPath("HKEY_CURRENT_USER\\Software\\Mossgrove\\");

// A write takes milliseconds; a writer that dies lets go of the lock at once.
// Only a writer that hangs inside a write makes the others give up, soon
// enough that the user is told rather than kept waiting.
constexpr int kLockWaitMs = 2000;

// Five values take a few hundred bytes. A file far larger is no settings file
// of ours, and reading it at every keystroke would stall the window.
constexpr qint64 kMaxFileSize = 1 << 20;

QString lockPath(const QString &path)
{
    return path + QStringLiteral(".lock");
}

struct Loaded
{
    enum State { Absent, Unreadable, Unparsable, Ok } state = Absent;
    RegFile file;
};

Loaded load(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return {};
    if (info.size() > kMaxFileSize)
        return {Loaded::Unparsable, {}};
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

// Keeps a file that is no registry export for the user to look at, under a
// name that says what is wrong with it, instead of writing over it. Returns
// where it went, or nothing.
QString moveAside(const QString &path)
{
    const QString stem = path + QStringLiteral(".corrupt-") +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = stem;
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = stem + QStringLiteral("-%1").arg(n);
    return QFile::rename(path, aside) ? aside : QString();
}

// The file a save replaces. Through a symbolic link (a dotfile manager's)
// that is the link's target, so the link stays and the target gets the values.
QString savedPath(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isSymLink())
        return path;
    const QString target = info.canonicalFilePath();
    return target.isEmpty() ? info.symLinkTarget() : target;
}

// A file the user made read-only is left as it is, whoever runs the program.
bool isReadOnly(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() && !(info.permissions() & QFileDevice::WriteOwner);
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
    bool readOnce = false;
    // The section file as a store that reads once last read it; empty when
    // the next read goes to the file. Its identity, taken before reading,
    // tells a write under the lock whether the file is still the one read
    // (writers replace it, so a new one has a new inode).
    QString readPath;
    Loaded read;
    struct stat readIdentity = {};
    bool readExisted = false;

    bool StillAsRead(const QString &path) const
    {
        struct stat now = {};
        const bool exists = ::stat(QFile::encodeName(path).constData(), &now) == 0;
        if (readPath != path || exists != readExisted)
            return false;
        return !exists ||
               (now.st_dev == readIdentity.st_dev && now.st_ino == readIdentity.st_ino &&
                now.st_size == readIdentity.st_size &&
                now.st_mtim.tv_sec == readIdentity.st_mtim.tv_sec &&
                now.st_mtim.tv_nsec == readIdentity.st_mtim.tv_nsec &&
                now.st_ctim.tv_sec == readIdentity.st_ctim.tv_sec &&
                now.st_ctim.tv_nsec == readIdentity.st_ctim.tv_nsec);
    }

    QString sectionFile(const QString &section) const
    {
        if (keyFolder.isEmpty() || !isPlainName(section))
            return {};
        return keyFolder + u'/' + section + QStringLiteral(".reg");
    }
};

SettingsStore::SettingsStore(Reading reading) : d(std::make_unique<Impl>())
{
    d->readOnce = reading == Reading::Once;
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
    if (d->readPath != path) {
        if (d->readOnce)
            d->readExisted =
                ::stat(QFile::encodeName(path).constData(), &d->readIdentity) == 0;
        d->read = load(path);
        if (d->readOnce)
            d->readPath = path;
    }
    const Loaded &loaded = d->read;
    if (loaded.state == Loaded::Unparsable) {
        // Only under the lock: a writer may have replaced the file meanwhile.
        SettingsFileLock lock(lockPath(path));
        if (lock.lock(kLockWaitMs) && load(path).state == Loaded::Unparsable)
            m_movedAside = moveAside(path);
        // Moved aside or not, the next read looks at the file again.
        d->readPath.clear();
        return defaultValue;
    }
    if (loaded.state != Loaded::Ok)
        return defaultValue;
    const RegValue *value = loaded.file.value(kKeyPath + section, name);
    if (!value)
        return defaultValue;
    const auto text = corvelle::RegDataAsText(value->type, value->data);
    if (!text)
        throw corvelle::Error(corvelle::ErrorId::InvalidDataType, name);
    return *text;
}

void SettingsStore::WriteSettingText(const QString &section, const QString &name,
                                     const QString &value)
{
    WriteSettingTexts(section, {{name, value}});
}

void SettingsStore::WriteSettingTexts(const QString &section,
                                      const QList<std::pair<QString, QString>> &values)
{
    if (values.isEmpty())
        return;
    const QString path = d->sectionFile(section);
    if (path.isEmpty() || !QDir().mkpath(d->keyFolder))
        throw corvelle::Error(corvelle::ErrorId::CreateKeyFailed, section);
    const auto failed = [&] {
        return corvelle::Error(corvelle::ErrorId::SetDataFailed, values.front().first);
    };
    for (const auto &value : values) {
        if (!RegFile::isStorableName(value.first))
            throw corvelle::Error(corvelle::ErrorId::SetDataFailed, value.first);
    }

    SettingsFileLock lock(lockPath(path));
    if (!lock.lock(kLockWaitMs))
        throw failed();
    const QString target = savedPath(path);
    corvelle::RemoveStaleSaves(target);
    if (isReadOnly(target))
        throw failed();
    // The file read once and not replaced or touched since is not read again.
    Loaded loaded = d->StillAsRead(path) && (d->read.state == Loaded::Ok ||
                                             d->read.state == Loaded::Absent)
                        ? std::move(d->read)
                        : load(path);
    // Whatever follows, the next read goes to the file.
    d->readPath.clear();
    switch (loaded.state) {
    case Loaded::Unreadable:
        throw failed();
    case Loaded::Unparsable:
        m_movedAside = moveAside(path);
        if (m_movedAside.isEmpty())
            throw failed();
        break;
    case Loaded::Absent:
    case Loaded::Ok:
        break;
    }
    // Values the file already holds, byte for byte, are not written again:
    // the file would come out the same, and each save costs a disk flush
    // (the rate is stored back at every start).
    bool changed = loaded.state != Loaded::Ok;
    for (const auto &[name, value] : values) {
        const RegValue stored = RegValue::text(name, value);
        const RegValue *current = loaded.file.value(kKeyPath + section, name);
        if (current && *current == stored)
            continue;
        loaded.file.setValue(kKeyPath + section, stored);
        changed = true;
    }
    if (changed && !corvelle::SaveFileAtomically(target, loaded.file.serialise()))
        throw failed();
}
