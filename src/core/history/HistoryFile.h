#pragma once

#include <QFile>
#include <QString>

#include <memory>

namespace corvelle {

enum class OpenedFile {
    Regular,  // open for reading
    Absent,   // nothing by that name
    NotAFile, // a folder, a FIFO, a device...: not opened, so nothing waits for a writer
    NoAccess, // there, but this user may not read it
    Failed,   // there, but could not be opened for another reason
};

// Opens the file for reading only when it is a regular file, without ever
// waiting (a FIFO opened for reading would wait for a writer for good).
// Made in HistoryFile_posix.cpp and HistoryFile_win.cpp.
OpenedFile OpenRegularFile(QFile &file, const QString &path);

// The turn to write the history file, through a lock file beside it that all
// running programs take turns on. One that dies holding it lets go at once
// (POSIX: a record lock the kernel drops; Windows: the lock file open for
// one program alone, which Windows closes).
class HistoryFileLock
{
public:
    explicit HistoryFileLock(const QString &lockPath);
    ~HistoryFileLock();
    HistoryFileLock(const HistoryFileLock &) = delete;
    HistoryFileLock &operator=(const HistoryFileLock &) = delete;

    enum class Result { Held, Busy, CannotLock };
    // Waits up to timeoutMs. CannotLock: no lock file can be made here (a
    // folder that cannot be written, a full disk).
    Result lock(int timeoutMs);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace corvelle
