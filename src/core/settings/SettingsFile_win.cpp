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
        const DWORD chunk = DWORD(std::min<qsizetype>(left, 1 << 30));
        if (!WriteFile(file, at, chunk, &written, nullptr) || written == 0)
            return false;
        at += written;
        left -= written;
    }
    return true;
}

} // namespace

bool SaveFileAtomically(const QString &path, const QByteArray &bytes)
{
    const std::wstring target = nativePath(path);
    const QString templ = SaveTemplate(path);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::wstring temp = nativePath(randomName(templ));
        HANDLE file = CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE) {
            if (GetLastError() == ERROR_FILE_EXISTS)
                continue;
            return false;
        }
        bool ok = writeAll(file, bytes) && FlushFileBuffers(file);
        ok = CloseHandle(file) && ok;
        ok = ok && MoveFileExW(temp.c_str(), target.c_str(),
                               MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
        if (!ok)
            DeleteFileW(temp.c_str());
        return ok;
    }
    return false;
}

void RemoveStaleSaves(const QString &path)
{
    const QFileInfo templ(SaveTemplate(path));
    QDir folder(templ.absolutePath());
    const QString pattern =
        templ.fileName().chopped(kRandomChars) + QString(kRandomChars, QLatin1Char('?'));
    const QStringList stale =
        folder.entryList({pattern}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : stale)
        DeleteFileW(nativePath(folder.filePath(name)).c_str());
}

} // namespace corvelle
