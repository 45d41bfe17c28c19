// Windows has no FIFOs in the file system; a folder is told apart before
// opening, and a file that may not be read by its error.
#include "core/history/HistoryFile.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>

#include <windows.h>

#include <string>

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

// The lock is the lock file opened for this program alone: no other handle
// can open it while it is held, and Windows closes it when the program ends,
// however it ends. (A lock that names its holder's process would be taken for
// a live one's where a new process was given the dead one's id, or where the
// holder died before writing its name.)
struct HistoryFileLock::Impl
{
    std::wstring path;
    HANDLE handle = INVALID_HANDLE_VALUE;
    explicit Impl(const QString &lockPath)
        : path(QDir::toNativeSeparators(lockPath).toStdWString())
    {
    }
    ~Impl()
    {
        if (handle != INVALID_HANDLE_VALUE)
            CloseHandle(handle);
    }
};

HistoryFileLock::HistoryFileLock(const QString &lockPath) : d(std::make_unique<Impl>(lockPath)) {}

HistoryFileLock::~HistoryFileLock() = default;

HistoryFileLock::Result HistoryFileLock::lock(int timeoutMs)
{
    if (d->handle != INVALID_HANDLE_VALUE)
        return Result::Held;
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        d->handle = CreateFileW(d->path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (d->handle != INVALID_HANDLE_VALUE)
            return Result::Held;
        // Anything but another holder (a folder that cannot be written, a
        // full disk) is no turn to wait for.
        if (GetLastError() != ERROR_SHARING_VIOLATION)
            return Result::CannotLock;
        if (deadline.hasExpired())
            return Result::Busy;
        // The holder lets go when its save is done: a save takes moments.
        Sleep(5);
    }
}

} // namespace corvelle
