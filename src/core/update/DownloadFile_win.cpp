// Downloads on Windows: the user's own temporary folder, files made with
// CreateFile and known again by their volume and file index.
#include "core/update/DownloadFile.h"

#include <QDir>

#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace corvelle::update {

namespace {

std::wstring NativePath(const QString &path)
{
    return QDir::toNativeSeparators(path).toStdWString();
}

// A real folder, not a link or junction to somewhere else.
bool IsPlainFolder(const QString &folder)
{
    if (folder.isEmpty())
        return false;
    const DWORD attributes = GetFileAttributesW(NativePath(folder).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) &&
           !(attributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

QString ParentFolder(const QString &path)
{
    const QString clean = QDir::fromNativeSeparators(path);
    const qsizetype slash = clean.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QStringLiteral(".") : clean.left(slash);
}

bool FileIdentity(HANDLE handle, std::uint64_t &volume, std::uint64_t &index)
{
    BY_HANDLE_FILE_INFORMATION info;
    if (!GetFileInformationByHandle(handle, &info))
        return false;
    volume = info.dwVolumeSerialNumber;
    index = (std::uint64_t(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
    return true;
}

} // namespace

QString UpdateFolder()
{
    // The user's own temporary folder (in the user's profile, which only the
    // user and the administrators may write to).
    const QString temp = QDir::tempPath();
    return IsPlainFolder(temp) ? temp : QString();
}

bool PathExists(const QString &path)
{
    // The attributes are the name's own: a dangling link still has them.
    return GetFileAttributesW(NativePath(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool DownloadFile::Create(const QString &path, bool replace)
{
    if (m_created || !IsPlainFolder(ParentFolder(path)))
        return false;
    const std::wstring name = NativePath(path);
    // DeleteFile removes a link itself, never its target.
    if (replace && !DeleteFileW(name.c_str()) && GetLastError() != ERROR_FILE_NOT_FOUND)
        return false;
    // Others may read it while it is open, and it may be renamed; CREATE_NEW
    // fails on any name that is taken, by a link as well. The file takes the
    // folder's permissions, which are the user's.
    const HANDLE handle =
        CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE,
                    nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return false;
    std::uint64_t volume = 0;
    std::uint64_t index = 0;
    const int fd = FileIdentity(handle, volume, index)
                       ? _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_RDWR | _O_BINARY)
                       : -1;
    if (fd < 0) {
        CloseHandle(handle);
        DeleteFileW(name.c_str());
        return false;
    }
    if (!m_file.open(fd, QIODevice::ReadWrite, QFileDevice::AutoCloseHandle)) {
        _close(fd);
        DeleteFileW(name.c_str());
        return false;
    }
    m_path = path;
    m_created = true;
    m_device = volume;
    m_inode = index;
    return true;
}

bool DownloadFile::RenameTo(const QString &path)
{
    // MoveFileEx replaces a link under the new name, not what it points to.
    if (!m_created || ParentFolder(path) != ParentFolder(m_path) ||
        !MoveFileExW(NativePath(m_path).c_str(), NativePath(path).c_str(),
                     MOVEFILE_REPLACE_EXISTING))
        return false;
    m_path = path;
    return true;
}

bool DownloadFile::MakeExecutable()
{
    // Windows runs any program file the user may read; all that is left is
    // to have every byte on disk.
    return m_file.isOpen() && m_file.flush();
}

void DownloadFile::Remove()
{
    if (!m_created)
        return;
    m_file.close();
    m_created = false;
    const HANDLE handle =
        CreateFileW(NativePath(m_path).c_str(), DELETE | FILE_READ_ATTRIBUTES,
                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                    FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return;
    std::uint64_t volume = 0;
    std::uint64_t index = 0;
    // Deleted through the handle that was compared, so nothing can take the
    // name in between.
    if (FileIdentity(handle, volume, index) && volume == m_device && index == m_inode) {
        FILE_DISPOSITION_INFO disposition{TRUE};
        SetFileInformationByHandle(handle, FileDispositionInfo, &disposition, sizeof(disposition));
    }
    CloseHandle(handle);
}

} // namespace corvelle::update
