// Windows has no FIFOs in the file system; a folder is told apart before
// opening, and a file that may not be read by its error.
#include "core/history/HistoryFile.h"

#include <QFileInfo>
#include <QLockFile>

namespace corvelle {

OpenedFile OpenRegularFile(QFile &file, const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return OpenedFile::Absent;
    if (!info.isFile())
        return OpenedFile::NotAFile;
    file.setFileName(path);
    if (file.open(QIODevice::ReadOnly))
        return OpenedFile::Regular;
    return file.error() == QFileDevice::OpenError && !info.isReadable() ? OpenedFile::NoAccess
                                                                         : OpenedFile::Failed;
}

struct HistoryFileLock::Impl
{
    QLockFile lock;
    explicit Impl(const QString &lockPath) : lock(lockPath) {}
};

HistoryFileLock::HistoryFileLock(const QString &lockPath) : d(std::make_unique<Impl>(lockPath))
{
    // A save takes seconds at the most; a lock that old is a dead writer's.
    d->lock.setStaleLockTime(30000);
}

HistoryFileLock::~HistoryFileLock() = default;

HistoryFileLock::Result HistoryFileLock::lock(int timeoutMs)
{
    if (d->lock.tryLock(timeoutMs))
        return Result::Held;
    return d->lock.error() == QLockFile::LockFailedError ? Result::Busy : Result::CannotLock;
}

} // namespace corvelle
