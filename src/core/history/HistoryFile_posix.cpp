#include "core/history/HistoryFile.h"

#include "core/settings/SettingsFile.h"

#include <QFileInfo>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace corvelle {

OpenedFile OpenRegularFile(QFile &file, const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    // O_NONBLOCK: a FIFO opens at once instead of waiting for a writer; what
    // it is, fstat then says of the very file opened.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        switch (errno) {
        case ENOENT:
            return OpenedFile::Absent;
        case EACCES:
        case EPERM:
            return OpenedFile::NoAccess;
        case ELOOP:
        case ENXIO: // a socket
        case EISDIR:
            return OpenedFile::NotAFile;
        default:
            return OpenedFile::Failed;
        }
    }
    struct stat info = {};
    if (fstat(fd, &info) != 0) {
        ::close(fd);
        return OpenedFile::Failed;
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        return OpenedFile::NotAFile;
    }
    // Reads of a regular file never wait anyway; QFile expects blocking reads.
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return OpenedFile::Failed;
    }
    return OpenedFile::Regular;
}

struct HistoryFileLock::Impl
{
    QString path;
    SettingsFileLock lock;
    explicit Impl(const QString &lockPath) : path(lockPath), lock(lockPath) {}
};

HistoryFileLock::HistoryFileLock(const QString &lockPath) : d(std::make_unique<Impl>(lockPath)) {}

HistoryFileLock::~HistoryFileLock() = default;

HistoryFileLock::Result HistoryFileLock::lock(int timeoutMs)
{
    if (d->lock.lock(timeoutMs))
        return Result::Held;
    // The lock file could not be opened at all, or another writer kept it.
    return QFileInfo::exists(d->path) ? Result::Busy : Result::CannotLock;
}

} // namespace corvelle
