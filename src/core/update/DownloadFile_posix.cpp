// Downloads on POSIX systems: ownership and modes through stat and open.
#include "core/update/DownloadFile.h"

#include <QDir>
#include <QStandardPaths>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace corvelle::update {

namespace {

// Uses lstat, so a symbolic link to a folder is judged as the link and fails S_ISDIR. Mode 0755
// passes; 0775 fails on the group's write bit.
bool IsPrivateFolder(const QString &folder)
{
    struct stat info;
    if (folder.isEmpty() || lstat(QFile::encodeName(folder).constData(), &info) != 0)
        return false;
    return S_ISDIR(info.st_mode) && info.st_uid == geteuid() &&
           (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

QString ParentFolder(const QString &path)
{
    // Works on the text alone: "/tmp/a" gives "/tmp", "/a" gives "/", and a bare "a" gives ".".
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return QStringLiteral(".");
    return slash == 0 ? QStringLiteral("/") : path.left(slash);
}

} // namespace

QString UpdateFolder()
{
    // Qt would make a runtime folder in /tmp when the session has none; only
    // the session's own is wanted here.
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
        if (IsPrivateFolder(runtime))
            return runtime;
    }
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (!cache.isEmpty() && QDir().mkpath(cache) && IsPrivateFolder(cache))
        return cache;
    // A fresh name each time, made by the call that creates it: no one can
    // have put anything there before.
    QByteArray pattern = QFile::encodeName(QDir::tempPath() + QStringLiteral("/corvelle-XXXXXX"));
    // mkdtemp writes the chosen name over the X's in this same buffer, which is why the path is
    // read back from it below.
    if (!mkdtemp(pattern.data()))
        return {};
    const QString own = QFile::decodeName(pattern);
    return IsPrivateFolder(own) ? own : QString();
}

bool PathExists(const QString &path)
{
    struct stat info;
    return lstat(QFile::encodeName(path).constData(), &info) == 0;
}

bool DownloadFile::Create(const QString &path, bool replace)
{
    // One object stands for one file: after a success, Create refuses until Remove has cleared
    // m_created.
    if (m_created || !IsPrivateFolder(ParentFolder(path)))
        return false;
    const QByteArray name = QFile::encodeName(path);
    // ENOENT only means there was nothing to replace.
    if (replace && unlink(name.constData()) != 0 && errno != ENOENT)
        return false;
    // O_EXCL makes open fail if the name was taken again after the unlink, so an existing file is
    // never opened.
    const int fd = open(name.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    struct stat info;
    // The identity comes from the descriptor, not the name, so it is that of the file just made.
    // Until m_file has accepted the descriptor, closing it is this method's job.
    if (fstat(fd, &info) != 0 ||
        !m_file.open(fd, QIODevice::ReadWrite, QFileDevice::AutoCloseHandle)) {
        close(fd);
        unlink(name.constData());
        return false;
    }
    m_path = path;
    m_created = true;
    m_device = std::uint64_t(info.st_dev);
    m_inode = std::uint64_t(info.st_ino);
    return true;
}

bool DownloadFile::RenameTo(const QString &path)
{
    // Folders are compared as text, so two spellings of the same folder count as different. A
    // rename keeps device and inode, so the identity stored by Create still serves Remove.
    if (!m_created || ParentFolder(path) != ParentFolder(m_path) ||
        ::rename(QFile::encodeName(m_path).constData(), QFile::encodeName(path).constData()) != 0)
        return false;
    m_path = path;
    return true;
}

bool DownloadFile::MakeExecutable()
{
    // Needs the file still open, so it has to come before Close. fchmod acts on the open file,
    // whatever its name now refers to.
    return m_file.isOpen() && m_file.flush() && fchmod(m_file.handle(), 0700) == 0;
}

void DownloadFile::Remove()
{
    if (!m_created)
        return;
    m_file.close();
    const QByteArray name = QFile::encodeName(m_path);
    struct stat info;
    if (lstat(name.constData(), &info) == 0 && std::uint64_t(info.st_dev) == m_device &&
        std::uint64_t(info.st_ino) == m_inode)
        unlink(name.constData());
    // Cleared even when the name turned out to belong to another file, which is left in place;
    // Create may then be used again.
    m_created = false;
}

} // namespace corvelle::update
