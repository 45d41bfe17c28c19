#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <optional>

namespace corvelle {

// One calculation as the history keeps it. Numbers are plain ("." before
// the decimals, no grouping), so that the file and the CSV export read the
// same everywhere; the two results are also kept exactly as they were shown.
struct HistoryEntry
{
    enum class Operation { AddTax, RemoveTax, FindRate };

    QDateTime time; // UTC
    Operation operation = Operation::AddTax;
    QString amount;
    QString taxPaid; // find-rate only
    QString rate;    // the rate used, or the rate found
    QString taxShown;
    QString totalShown;
    QString taxPlain;
    QString totalPlain;

    bool operator==(const HistoryEntry &) const = default;
};

// The most entries kept; the oldest go first.
inline constexpr int kHistoryCap = 1000;

// The history file: a header line, then one entry a line, oldest first,
// fields separated by tabs (a tab, a line break or a backslash in a field
// escaped with a backslash).
QByteArray SerialiseHistory(const QList<HistoryEntry> &entries);
// std::nullopt, with the reason in `error`, for a file that is not one.
std::optional<QList<HistoryEntry>> ParseHistory(const QByteArray &bytes, QString *error = nullptr);

// A CSV file of the entries, newest first: a header row, plain numbers,
// times in UTC (ISO 8601), CRLF line ends.
QByteArray HistoryCsv(const QList<HistoryEntry> &entries);

// The history of one running program: kept in memory, and, while keeping is
// on, in a file that is rewritten atomically after each change. Appending is
// cheap: the write happens once control is back in the event loop, several
// appends in a row making one write; Flush() and the destructor write what
// is still pending.
class HistoryLog : public QObject
{
    Q_OBJECT
public:
    HistoryLog(const QString &path, QObject *parent = nullptr);
    ~HistoryLog() override;

    // Reads the file. One that cannot be read as a history is moved aside
    // and the history starts empty; returns where it went (empty: nowhere).
    QString Load();

    const QList<HistoryEntry> &Entries() const { return m_entries; }
    void Append(const HistoryEntry &entry);
    void Clear();

    bool Keeping() const { return m_keeping; }
    // Off: nothing more is written and the file is deleted; the entries of
    // this run stay listed. On: the file is written again.
    void SetKeeping(bool on);

    void Flush();
    QString Path() const { return m_path; }

signals:
    void changed();

private:
    void ScheduleWrite();

    QString m_path;
    QList<HistoryEntry> m_entries;
    // The file's lines of the first entries, made as they were first written.
    QList<QByteArray> m_lines;
    QTimer m_writeTimer;
    bool m_pending = false;
    bool m_keeping = true;
};

} // namespace corvelle
