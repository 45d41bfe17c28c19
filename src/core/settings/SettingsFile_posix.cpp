/*
 * Gives writers their turn through byte-range locks and swaps a finished temporary file in for the
 * old one. A caller takes lock(), may then clear leftovers with RemoveStaleSaves, and saves while
 * the lock object is alive, since its destructor ends the turn. SaveFileAtomically takes no lock
 * itself, so used alone it keeps files whole but does not merge two writers' changes. Failures
 * travel through errno, reduced to Got for locking and to SaveFailure for saving.
 */
#include "core/settings/SettingsFile.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <thread>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace corvelle {

namespace {

// Locks of the open file rather than of the process, where there are such:
// then two stores of one process also take turns.
#ifdef F_OFD_SETLK
constexpr int kSetLock = F_OFD_SETLK;
#else
// These locks belong to the process: two lock objects in one process do not block each other, and
// closing either descriptor drops the locks of both.
constexpr int kSetLock = F_SETLK;
#endif

// One byte of the lock file is the turn to write, the next the door to it.
constexpr off_t kTurnByte = 0;
constexpr off_t kDoorByte = 1;

constexpr auto kPollInterval = std::chrono::milliseconds(1);

enum class Got { Yes, Busy, Unsupported, Failed };

Got setRange(int fd, off_t byte, short type)
{
    // The zeros matter: locks of the open file are refused with EINVAL unless l_pid is 0.
    struct flock range = {};
    range.l_type = type;
    range.l_whence = SEEK_SET;
    range.l_start = byte;
    range.l_len = 1;
    if (fcntl(fd, kSetLock, &range) == 0)
        return Got::Yes;
    switch (errno) {
    // POSIX lets a conflicting lock report either EAGAIN or EACCES. An interrupted call counts as
    // busy too, so it is simply tried again.
    case EAGAIN:
    case EACCES:
    case EINTR:
        return Got::Busy;
    case ENOLCK:
    case EINVAL:
    case EOPNOTSUPP:
        return Got::Unsupported;
    default:
        return Got::Failed;
    }
}

bool sameFile(int fd, const QByteArray &path)
{
    struct stat open = {};
    struct stat named = {};
    return fstat(fd, &open) == 0 && stat(path.constData(), &named) == 0 &&
           open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

bool writeAll(int fd, const QByteArray &bytes)
{
    const char *at = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, at, static_cast<size_t>(left));
        if (written < 0 && errno == EINTR)
            continue;
        // A write that takes nothing counts as failed, or the loop would never end.
        if (written <= 0)
            return false;
        at += written;
        left -= written;
    }
    return true;
}

SaveFailure failureOf(int error)
{
    switch (error) {
    case EACCES:
    case EPERM:
    case EROFS:
        return SaveFailure::FolderNotWritable;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return SaveFailure::DiskFull;
    case EISDIR:
    case ENOTDIR:
    case EBUSY:
        return SaveFailure::NotAFile;
    default:
        return SaveFailure::Other;
    }
}

} // namespace

SettingsFileLock::SettingsFileLock(const QString &lockPath) : m_path(lockPath) {}

SettingsFileLock::~SettingsFileLock()
{
    if (m_fd >= 0)
        ::close(m_fd); // drops both ranges
}

bool SettingsFileLock::lock(int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    const QByteArray path = QFile::encodeName(m_path);
    const auto wait = [&](int fd, off_t byte) {
        for (;;) {
            const Got got = setRange(fd, byte, F_WRLCK);
            // The deadline is checked after the attempt, so a timeout of 0 still tries once. Door
            // and turn share it: 1500 of 2000 ms spent at the door leave 500 for the turn.
            if (got != Got::Busy || deadline.hasExpired())
                return got;
            ++m_waits;
            std::this_thread::sleep_for(kPollInterval);
        }
    };
    for (;;) {
        const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd < 0)
            return false;
        const Got door = wait(fd, kDoorByte);
        const Got turn = door == Got::Yes ? wait(fd, kTurnByte) : door;
        if (turn == Got::Unsupported) {
            // A file system without record locks: write unguarded, as the
            // save itself is still atomic.
            m_fd = fd;
            return true;
        }
        if (turn != Got::Yes) {
            ::close(fd);
            return false;
        }
        // The door opens only once the turn is held, so the next writer can queue there while this
        // one writes.
        setRange(fd, kDoorByte, F_UNLCK);
        if (sameFile(fd, path)) {
            m_fd = fd;
            return true;
        }
        // The lock file was removed or replaced while this one waited: the
        // turn counts only on the file that is there now.
        ::close(fd);
    }
}

bool SaveFileAtomically(const QString &path, const QByteArray &bytes, SaveFailure *why)
{
    const auto fail = [why](int error) {
        if (why)
            *why = failureOf(error);
        return false;
    };
    if (why)
        *why = SaveFailure::None;
    const QByteArray target = QFile::encodeName(path);
    struct stat old = {};
    // stat() follows a symbolic link but rename() replaces the link itself, so a caller that wants
    // to keep the link passes its target.
    const bool exists = stat(target.constData(), &old) == 0;
    // rename() would put a file over a FIFO or a device; a folder it refuses.
    if (exists && !S_ISREG(old.st_mode))
        return fail(S_ISDIR(old.st_mode) ? EISDIR : EBUSY);
    QByteArray temp = QFile::encodeName(SaveTemplate(path));
    // mkostemp writes the random part into temp, which the rename and the unlink below rely on.
    const int fd = mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0)
        return fail(errno);
    int error = 0;
    const auto check = [&error](bool done) {
        // The first error is kept, so a later failing close does not hide it; a failure that left
        // errno at 0 becomes EIO.
        if (!done && !error)
            error = errno ? errno : EIO;
        return done;
    };
    errno = 0;
    // A new file keeps mkostemp's mode 0600; an old one passes on its permission bits, 0100644
    // giving 0644.
    bool ok = !exists || check(fchmod(fd, old.st_mode & 07777) == 0);
    ok = ok && check(writeAll(fd, bytes)) && check(fdatasync(fd) == 0);
    // close() stands first so that it runs after a failed write too. The rename waits for the
    // flush, or the name could point to data not yet on disk.
    ok = check(::close(fd) == 0) && ok;
    ok = ok && check(::rename(temp.constData(), target.constData()) == 0);
    if (!ok) {
        ::unlink(temp.constData());
        return fail(error);
    }
    return true;
}

void RemoveStaleSaves(const QString &path)
{
    const QFileInfo pattern(SaveTemplate(path));
    const QByteArray folder = QFile::encodeName(pattern.absolutePath());
    const QByteArray name = QFile::encodeName(pattern.fileName());
    const QByteArray prefix = name.chopped(6); // without the XXXXXX
    DIR *dir = opendir(folder.constData());
    if (!dir)
        return;
    while (const dirent *entry = readdir(dir)) {
        const QByteArrayView entryName(entry->d_name);
        // The equal length keeps out longer names that merely begin the same way.
        if (entryName.size() == name.size() && entryName.startsWith(prefix))
            unlinkat(dirfd(dir), entry->d_name, 0);
    }
    closedir(dir);
}

} // namespace corvelle
