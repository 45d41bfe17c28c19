// The atomic save in Windows' terms. The temporary file is opened with no
// sharing, so while a writer is alive nobody else can open or delete it: what
// RemoveStaleSaves can delete is only what a killed writer left behind.
#include "core/settings/SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <string>

#include <windows.h>

namespace corvelle {

namespace {

// The length of the template's XXXXXX.
constexpr int kRandomChars = 6;

std::wstring nativePath(const QString &path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()).toStdWString();
}

// The template with its XXXXXX filled in, as mkstemp does.
QString randomName(const QString &templ)
{
    static const char kChars[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    // sizeof counts the closing zero, 37 in all, so bounded(36) picks an index from 0 to 35.
    QString name = templ.chopped(kRandomChars);
    for (int i = 0; i < kRandomChars; ++i)
        name += QLatin1Char(kChars[QRandomGenerator::global()->bounded(int(sizeof kChars - 1))]);
    return name;
}

bool writeAll(HANDLE file, const QByteArray &bytes)
{
    const char *at = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        DWORD written = 0;
        // WriteFile takes a 32-bit count, so large data goes in pieces of at most 1 GiB: 3 GiB
        // takes three full writes.
        const DWORD chunk = DWORD(std::min<qsizetype>(left, 1 << 30));
        if (!WriteFile(file, at, chunk, &written, nullptr) || written == 0)
            return false;
        at += written;
        left -= written;
    }
    return true;
}

// Access may be denied at creating the temporary file or at the final move; both give the same
// answer. A sharing violation, as when another program holds the target open, ends up as Other.
SaveFailure failureOf(DWORD error)
{
    switch (error) {
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
        return SaveFailure::FolderNotWritable;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return SaveFailure::DiskFull;
    case ERROR_DIRECTORY:
        return SaveFailure::NotAFile;
    default:
        return SaveFailure::Other;
    }
}

} // namespace

bool SaveFileAtomically(const QString &path, const QByteArray &bytes, SaveFailure *why)
{
    const auto fail = [why](DWORD error) {
        if (why)
            *why = failureOf(error);
        return false;
    };
    if (why)
        *why = SaveFailure::None;
    const std::wstring target = nativePath(path);
    const DWORD attributes = GetFileAttributesW(target.c_str());
    // INVALID_FILE_ATTRIBUTES has all bits set, the folder bit too, so without the first test a
    // missing target would pass for a folder.
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return fail(ERROR_DIRECTORY);
    const QString templ = SaveTemplate(path);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::wstring temp = nativePath(randomName(templ));
        // CREATE_NEW refuses a name already in use, so no other writer's temporary file is
        // overwritten. That one error draws a new name, up to 100 times; other errors end the save
        // at once.
        HANDLE file = CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE) {
            const DWORD error = GetLastError();
            if (error == ERROR_FILE_EXISTS)
                continue;
            return fail(error);
        }
        DWORD error = ERROR_SUCCESS;
        const auto check = [&error](bool done) {
            // The code is fetched right at the first failure, as the CloseHandle and DeleteFileW
            // that follow may change it.
            if (!done && error == ERROR_SUCCESS)
                error = GetLastError();
            return done;
        };
        bool ok = check(writeAll(file, bytes)) && check(FlushFileBuffers(file));
        // The handle shares nothing, so it must be closed before the file can be moved or deleted.
        // CloseHandle stands first to run after a failed write as well.
        ok = check(CloseHandle(file)) && ok;
        // Write-through makes the call return only after the move has reached the disk.
        ok = ok && check(MoveFileExW(temp.c_str(), target.c_str(),
                                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH));
        if (!ok) {
            DeleteFileW(temp.c_str());
            return fail(error);
        }
        return true;
    }
    return fail(ERROR_FILE_EXISTS);
}

void RemoveStaleSaves(const QString &path)
{
    const QFileInfo templ(SaveTemplate(path));
    QDir folder(templ.absolutePath());
    const QString pattern =
        templ.fileName().chopped(kRandomChars) + QString(kRandomChars, QLatin1Char('?'));
    const QStringList stale =
        folder.entryList({pattern}, QDir::Files | QDir::Hidden | QDir::System);
    // The result is ignored on purpose of the sharing rule: a file still being written refuses
    // deletion and stays, and the loop goes on to the next.
    for (const QString &name : stale)
        DeleteFileW(nativePath(folder.filePath(name)).c_str());
}

} // namespace corvelle
