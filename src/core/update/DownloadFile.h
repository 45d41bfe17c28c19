#pragma once

#include <QFile>
#include <QString>

#include <cstdint>

namespace corvelle::update {

// The folder downloads go to, one that is the user's own by construction: the
// session's runtime folder, else the user's cache folder for the program, else
// a new private folder in the temporary folder. Nobody else can create or
// take any of them first. Empty when none can be had.
QString UpdateFolder();

// True when the name is taken, by a link (even a dangling one) as well.
bool PathExists(const QString &path);

// A downloaded file, always created new, and only in a folder that belongs to
// the user and that nobody else can write to, so that no one can slip a link
// or a file of their own under its name.
class DownloadFile
{
public:
    DownloadFile() = default;
    DownloadFile(const DownloadFile &) = delete;
    DownloadFile &operator=(const DownloadFile &) = delete;
    ~DownloadFile() = default;

    // Creates the file, readable and writable by the user only. With
    // `replace`, a file already under the name is removed first (a link is
    // removed, never followed); without it, a taken name fails.
    bool Create(const QString &path, bool replace);
    QFile &File() { return m_file; }
    // Gives the file the name `path` in the same folder, replacing a file of
    // that name (never following a link there) in one step.
    bool RenameTo(const QString &path);
    const QString &Path() const { return m_path; }
    // Lets the user run the file; only for a file that has been verified.
    bool MakeExecutable();
    void Close() { m_file.close(); }
    // Removes the file, provided the name still belongs to the file made here.
    void Remove();

private:
    QString m_path;
    QFile m_file;
    bool m_created = false;
    // Which file the name was given to (device and file number), so that
    // Remove never deletes a file someone else put under the name later.
    std::uint64_t m_device = 0;
    std::uint64_t m_inode = 0;
};

} // namespace corvelle::update
