#pragma once

#include <QByteArray>
#include <QString>

namespace corvelle {

// Why a file was not written.
enum class WriteFault {
    None,
    FolderGone,   // the chosen folder does not exist (any more)
    NoPermission, // this user may not write there
    DiskFull,     // no room for the file
    Other,        // the system's reason is in `detail`
};

struct WriteOutcome
{
    WriteFault fault = WriteFault::None;
    QString detail; // the system's own words, for Other
    bool Written() const { return fault == WriteFault::None; }
};

// Writes `bytes` to a temporary file beside `path`, checks that all of them
// reached the disk, and only then puts it in the place of `path`: an older
// file there stays as it was unless the new one is whole.
WriteOutcome WriteWholeFile(const QString &path, const QByteArray &bytes);

} // namespace corvelle
