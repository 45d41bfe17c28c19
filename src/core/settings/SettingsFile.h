#pragma once

#include <QByteArray>
#include <QFileInfo>
#include <QString>

// The file operations of the settings store where there is no registry, and
// the atomic save the history also uses on every platform.
namespace corvelle {

// (POSIX only.) Writers of all running instances take turns through record locks on a lock
// file that stays in place. The kernel drops a lock with its owner, so a
// writer that died inside a write leaves nothing to wait for, whatever the
// file holds. Turns are fair: a writer first takes the "door" and keeps it
// until it holds the lock, so one that writes without pause finds the door
// taken by the one waiting and lets it go first.
class SettingsFileLock
{
public:
    explicit SettingsFileLock(const QString &lockPath);
    ~SettingsFileLock(); // releases the lock
    SettingsFileLock(const SettingsFileLock &) = delete;
    SettingsFileLock &operator=(const SettingsFileLock &) = delete;

    // Waits up to timeoutMs for the turn; false when it did not come or the
    // lock file cannot be opened.
    bool lock(int timeoutMs);
    // How many times lock() found another writer in the way.
    int waits() const { return m_waits; }

private:
    QString m_path;
    int m_fd = -1;
    int m_waits = 0;
};

// Why a save failed, as far as the system says.
enum class SaveFailure {
    None,
    FolderNotWritable, // no permission to make the temporary file, or a read-only mount
    DiskFull,          // no space, over quota, or over the file size limit
    NotAFile,          // the name is a folder (or the like)
    Other,
};

// Replaces the file with the bytes atomically: a temporary file beside it,
// one fdatasync, a rename. A reader sees the old file or the new one, also
// when the writer is killed; the file keeps its permissions. On failure,
// `why` (when given) says what stood in the way.
bool SaveFileAtomically(const QString &path, const QByteArray &bytes,
                        SaveFailure *why = nullptr);

// The name of SaveFileAtomically's temporary file for path, beside it; the
// XXXXXX stands for its random part.
inline QString SaveTemplate(const QString &path)
{
    const QFileInfo info(path);
    return info.absolutePath() + QStringLiteral("/.") + info.fileName() +
           QStringLiteral(".saving-XXXXXX");
}

// Temporary files of SaveFileAtomically for this path that a killed writer
// left behind. Only while holding the lock: then no live writer has one.
void RemoveStaleSaves(const QString &path);

} // namespace corvelle
