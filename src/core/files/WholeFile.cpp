#include "core/files/WholeFile.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>

namespace corvelle {

namespace {

WriteOutcome Failed(const QSaveFile &file, const QString &folder, qint64 size)
{
    if (!QFileInfo(folder).isDir())
        return {WriteFault::FolderGone, {}};
    if (file.error() == QFileDevice::PermissionsError || !QFileInfo(folder).isWritable())
        return {WriteFault::NoPermission, {}};
    // The part written so far is gone again: what is free now is what there
    // was, and less than the file needs when the disk was the cause.
    const QStorageInfo disk(folder);
    if (disk.isValid() && disk.bytesAvailable() < size)
        return {WriteFault::DiskFull, {}};
    return {WriteFault::Other, file.errorString()};
}

} // namespace

WriteOutcome WriteWholeFile(const QString &path, const QByteArray &bytes)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!QFileInfo(folder).isDir())
        return {WriteFault::FolderGone, {}};
    QSaveFile file(path);
    // Never straight into the target: a folder that takes no new file
    // fails here rather than tearing the old one.
    file.setDirectWriteFallback(false);
    // Unbuffered, so that a full disk shows in what write() took: a failed
    // flush at commit goes unseen, and would leave a torn file in place.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return Failed(file, folder, bytes.size());
    if (file.write(bytes) != bytes.size() || !file.flush() || !file.commit()) {
        file.cancelWriting();
        return Failed(file, folder, bytes.size());
    }
    return {};
}

} // namespace corvelle
