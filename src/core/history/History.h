#pragma once

#include "core/calc/Decimal.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>
#include <optional>

namespace corvelle {

// One calculation as the history keeps it: its numbers as values. The two
// results are also kept as they were shown (with the symbol and separators
// of that moment), for the file, which has them.
struct HistoryEntry
{
    // NewTape is no sum: a marker where a batch (one receipt, a day) starts.
    enum class Operation { AddTax, RemoveTax, FindRate, NewTape };

    QDateTime time; // UTC
    Operation operation = Operation::AddTax;
    Decimal amount;
    Decimal taxPaid; // find-rate only
    Rate rate;       // the rate used, or the rate found
    Decimal tax;     // add and remove tax: the results
    Decimal total;
    QString taxShown;
    QString totalShown;

    // The same entry, written alike (a rate of "20.0" is not "20" here).
    bool operator==(const HistoryEntry &other) const
    {
        return time == other.time && operation == other.operation && amount == other.amount &&
               taxPaid == other.taxPaid && rate.Plain() == other.rate.Plain() &&
               tax == other.tax && total == other.total && taxShown == other.taxShown &&
               totalShown == other.totalShown;
    }
};

// The most entries kept; the oldest go first.
inline constexpr int kHistoryCap = 1000;

// The history file: a header line, then one entry a line, oldest first,
// fields separated by tabs (a tab, a line break or a backslash in a field
// escaped with a backslash).
QByteArray SerialiseHistory(const QList<HistoryEntry> &entries);
// std::nullopt, with the reason in `error`, for a file that is not one.
std::optional<QList<HistoryEntry>> ParseHistory(const QByteArray &bytes, QString *error = nullptr);

// Why the history's file is not read or not written.
enum class HistoryFault {
    None,
    NoAccess,          // the file is there but this user may not read it
    NotAFile,          // a folder, a FIFO, a device... in the file's place
    NotAHistory,       // damaged, and it could not be moved aside
    ReadOnly,          // the user made the file read-only
    FolderNotWritable, // its folder cannot be written
    DiskFull,          // no space left (or over quota, or over the size limit)
    Other,
};

// The file as read: its newest kHistoryCap entries and their lines. Only the
// end of a long file is read, so reading costs the same whatever its size;
// something that is no regular file is never opened for long. A history
// file with lines that cannot be read is read without them.
struct HistoryFileRead
{
    enum class State { Absent, Read, Damaged, Unreadable };
    State state = State::Absent;
    HistoryFault fault = HistoryFault::None; // Damaged or Unreadable: why
    QList<HistoryEntry> entries;
    QList<QByteArray> lines; // each with its line break
    int unreadLines = 0;     // Read: the lines left out
};
HistoryFileRead ReadHistoryFile(const QString &path);

// The history of one running program: kept in memory, and, while keeping is
// on, in a file. Saving is done by a thread of the log's own, never by the
// caller's: appends are handed to it once control is back in the event loop
// (several appends in a row make one save). Each save takes the file's lock,
// merges what other programs wrote meanwhile and replaces the file
// atomically, so a kill at any moment leaves one whole version. A file that
// exists but cannot be read is never written: the history then stays off
// until the log is made again.
class HistoryLog : public QObject
{
    Q_OBJECT
public:
    HistoryLog(const QString &path, QObject *parent = nullptr);
    // Waits (bounded) for what is still being saved.
    ~HistoryLog() override;

    struct Loaded
    {
        QString movedAside;                      // a damaged file went there
        int unreadLines = 0;                     // its lines left out; 0: none of it was read
        HistoryFault fault = HistoryFault::None; // not None: the file is left, the history off
    };
    // Reads the file. A damaged one (also a folder or FIFO in its place) is
    // moved aside and the history starts empty; one with lines that cannot
    // be read is moved aside too, and the history keeps its other lines;
    // one that cannot be read, or be moved aside, is left as it is and
    // nothing is saved. Sums made before are kept, each once.
    Loaded Load();

    const QList<HistoryEntry> &Entries() const { return m_entries; }
    void Append(const HistoryEntry &entry);
    // Marks where a new tape starts.
    void AppendNewTape(const QDateTime &time);
    void Clear();

    bool Keeping() const { return m_keeping; }
    // Off: nothing more is written and the file is deleted; the entries of
    // this run stay listed. On: the file is written again.
    void SetKeeping(bool on);
    // The file could not be read at Load and is left alone for this run.
    bool Blocked() const { return m_blocked; }

    // Hands what waits to the writer and waits up to timeoutMs until it is
    // saved; false when entries of this run are still not on disk.
    bool Flush(int timeoutMs = 10000);
    // Entries of this run that are not on disk yet (a save failed, or runs).
    bool Unsaved() const;
    // The writer has work handed to it, or is at it.
    bool Saving() const;
    // How long the log's end waits for the writer (Flush's wait by default);
    // none once the user chose to leave what is unsaved, or the session ends.
    void SetEndWait(int timeoutMs) { m_endWaitMs = timeoutMs; }
    QString Path() const { return m_path; }

    struct Writer;

signals:
    void changed();
    // A save met a damaged file and moved it there (as Load does): see
    // Loaded for `unreadLines`.
    void movedAside(const QString &aside, int unreadLines);
    // The first save that failed; later ones are not reported again.
    void saveFailed(corvelle::HistoryFault why);

private:
    void ScheduleWrite();
    void HandOver();
    void Saved(HistoryFault fault);

    QString m_path;
    QList<HistoryEntry> m_entries;
    QList<QByteArray> m_pending; // lines not yet handed to the writer
    QTimer m_writeTimer;
    bool m_keeping = true;
    bool m_blocked = false;
    bool m_told = false;
    int m_endWaitMs = 10000;
    std::shared_ptr<Writer> m_writer;
};

} // namespace corvelle
