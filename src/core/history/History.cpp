#include "core/history/History.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include "core/history/HistoryFile.h"
#include "core/settings/SettingsFile.h"

namespace corvelle {

namespace {

const QByteArray kHeader = QByteArrayLiteral("Corvelle history 1\n");
constexpr int kFields = 9;

QString OperationName(HistoryEntry::Operation operation)
{
    switch (operation) {
    case HistoryEntry::Operation::AddTax:
        return QStringLiteral("add");
    case HistoryEntry::Operation::RemoveTax:
        return QStringLiteral("remove");
    case HistoryEntry::Operation::NewTape:
        return QStringLiteral("tape");
    case HistoryEntry::Operation::FindRate:
        break;
    }
    return QStringLiteral("rate");
}

std::optional<HistoryEntry::Operation> OperationFrom(const QString &name)
{
    if (name == u"add")
        return HistoryEntry::Operation::AddTax;
    if (name == u"remove")
        return HistoryEntry::Operation::RemoveTax;
    if (name == u"rate")
        return HistoryEntry::Operation::FindRate;
    if (name == u"tape")
        return HistoryEntry::Operation::NewTape;
    return std::nullopt;
}

// Tabs and line breaks separate fields and entries, so they can't stand raw inside a field. The
// backslash is doubled so that Unescape can tell a typed backslash and "t" from an escaped tab.
QString Escape(const QString &field)
{
    QString out;
    out.reserve(field.size());
    for (const QChar ch : field) {
        if (ch == u'\\')
            out += QStringLiteral("\\\\");
        else if (ch == u'\t')
            out += QStringLiteral("\\t");
        else if (ch == u'\n')
            out += QStringLiteral("\\n");
        else if (ch == u'\r')
            out += QStringLiteral("\\r");
        else
            out += ch;
    }
    return out;
}

std::optional<QString> Unescape(QStringView field)
{
    QString out;
    out.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        if (field[i] != u'\\') {
            out += field[i];
            continue;
        }
        // Steps onto the character after the backslash; a backslash at the very end has no partner
        // and makes the field invalid.
        if (++i == field.size())
            return std::nullopt;
        switch (field[i].unicode()) {
        case '\\':
            out += u'\\';
            break;
        case 't':
            out += u'\t';
            break;
        case 'n':
            out += u'\n';
            break;
        case 'r':
            out += u'\r';
            break;
        default:
            return std::nullopt;
        }
    }
    return out;
}

// The time as the file writes it, "2026-12-16T17:00:00.000Z", read by hand:
// a format string costs a hundred times as much, and a long history has a
// thousand of them to read at every start.
QDateTime TimeFrom(QStringView text)
{
    if (text.size() != 24)
        return {};
    int value[7] = {};
    // Start and length of each number; the separators between them.
    static constexpr int at[7][2] = {{0, 4}, {5, 2}, {8, 2}, {11, 2}, {14, 2}, {17, 2}, {20, 3}};
    static constexpr std::pair<int, char16_t> separators[] = {
        {4, u'-'}, {7, u'-'}, {10, u'T'}, {13, u':'}, {16, u':'}, {19, u'.'}, {23, u'Z'}};
    for (const auto &[where, ch] : separators) {
        if (text[where] != ch)
            return {};
    }
    for (int n = 0; n < 7; ++n) {
        for (int k = 0; k < at[n][1]; ++k) {
            const char16_t c = text[at[n][0] + k].unicode();
            if (c < u'0' || c > u'9')
                return {};
            value[n] = value[n] * 10 + (c - u'0');
        }
    }
    const QDate date(value[0], value[1], value[2]);
    const QTime time(value[3], value[4], value[5], value[6]);
    if (!date.isValid() || !time.isValid())
        return {};
    return QDateTime(date, time, Qt::UTC);
}

const QString kTimeFormat = QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.zzz'Z'");

QString TimeText(const QDateTime &time)
{
    return time.toUTC().toString(kTimeFormat);
}

// One entry's line of the file, with its line break.
QByteArray EntryLine(const HistoryEntry &e)
{
    const QString fields[kFields] = {TimeText(e.time),   OperationName(e.operation),
                                     e.amount.Plain(),   e.taxPaid.Plain(),
                                     e.rate.Plain(),     e.taxShown,
                                     e.totalShown,       e.tax.Plain(),
                                     e.total.Plain()};
    QString text;
    for (int i = 0; i < kFields; ++i) {
        if (i)
            text += u'\t';
        text += Escape(fields[i]);
    }
    text += u'\n';
    return text.toUtf8();
}

QByteArray FileBytes(const QList<QByteArray> &lines)
{
    qsizetype size = kHeader.size();
    for (const QByteArray &line : lines)
        size += line.size();
    QByteArray bytes;
    bytes.reserve(size);
    bytes += kHeader;
    for (const QByteArray &line : lines)
        bytes += line;
    return bytes;
}

} // namespace

QByteArray SerialiseHistory(const QList<HistoryEntry> &entries)
{
    QList<QByteArray> lines;
    lines.reserve(entries.size());
    for (const HistoryEntry &e : entries)
        lines << EntryLine(e);
    return FileBytes(lines);
}

namespace {

// One line of the file, without its line break.
std::optional<HistoryEntry> ParseLine(QStringView line, QString *why)
{
    const auto fail = [why](const char *reason) {
        *why = QLatin1String(reason);
        return std::nullopt;
    };
    QStringView raw[kFields];
    int count = 0;
    for (QStringView rest = line;; ++count) {
        const qsizetype tab = rest.indexOf(u'\t');
        if (count == kFields)
            return fail("wrong number of fields");
        raw[count] = tab < 0 ? rest : rest.first(tab);
        if (tab < 0) {
            ++count;
            break;
        }
        rest = rest.sliced(tab + 1);
    }
    if (count != kFields)
        return fail("wrong number of fields");
    QString field[kFields];
    for (int i = 0; i < kFields; ++i) {
        auto value = Unescape(raw[i]);
        if (!value)
            return fail("bad escape");
        field[i] = std::move(*value);
    }
    HistoryEntry e;
    e.time = TimeFrom(field[0]);
    const auto operation = OperationFrom(field[1]);
    if (!e.time.isValid() || !operation)
        return fail("bad time or operation");
    e.operation = *operation;
    // The fields that hold numbers, and where each goes.
    const std::pair<int, Decimal *> numbers[] = {
        {2, &e.amount}, {3, &e.taxPaid}, {7, &e.tax}, {8, &e.total}};
    for (const auto &[at, into] : numbers) {
        const std::optional<Decimal> value = Decimal::FromPlain(field[at]);
        if (!value)
            return fail("not a plain number");
        *into = *value;
    }
    const std::optional<Rate> rate = Rate::FromPlain(field[4]);
    if (!rate)
        return fail("not a plain number");
    e.rate = *rate;
    e.taxShown = field[5];
    e.totalShown = field[6];
    return e;
}

// The lines after the header, each ending in a line break; the newest
// kHistoryCap of them are kept. `firstLine` numbers the first for errors.
// With `unread`, a line that cannot be read (a last line without its line
// break among them) is left out and counted there; without, it fails the
// whole body.
bool ParseBody(QByteArrayView body, int firstLine, QList<HistoryEntry> *entries,
               QList<QByteArray> *lines, QString *error, int *unread = nullptr)
{
    const bool cut = !body.isEmpty() && !body.endsWith('\n');
    if (cut) {
        if (!unread) {
            *error = QStringLiteral("the last line is cut off");
            return false;
        }
        ++*unread;
        body = body.first(body.lastIndexOf('\n') + 1);
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    int lineNumber = firstLine;
    for (qsizetype from = 0; from < body.size(); ++lineNumber) {
        const qsizetype end = body.indexOf('\n', from);
        const QByteArrayView bytes = body.sliced(from, end - from);
        const QString text = utf8(bytes);
        QString why;
        if (utf8.hasError()) {
            why = QStringLiteral("not UTF-8");
            utf8.resetState();
        }
        const auto entry = why.isEmpty() ? ParseLine(text, &why) : std::nullopt;
        if (entry) {
            entries->append(*entry);
            if (lines)
                lines->append(body.sliced(from, end + 1 - from).toByteArray());
        } else if (unread) {
            ++*unread;
        } else {
            *error = QStringLiteral("line %1: %2").arg(lineNumber).arg(why);
            return false;
        }
        from = end + 1;
    }
    if (entries->size() > kHistoryCap) {
        const qsizetype dropped = entries->size() - kHistoryCap;
        entries->remove(0, dropped);
        if (lines)
            lines->remove(0, dropped);
    }
    return true;
}

// The most read from the end of a file for its newest entries: far more than
// a thousand real lines take, and a bound for a file of endless lines.
constexpr qint64 kMaxTail = 16 << 20;
constexpr qint64 kChunk = 64 << 10;

} // namespace

std::optional<QList<HistoryEntry>> ParseHistory(const QByteArray &bytes, QString *error)
{
    QString why;
    if (bytes.isEmpty())
        return QList<HistoryEntry>();
    if (!bytes.startsWith(kHeader))
        why = QStringLiteral("no history header");
    QList<HistoryEntry> entries;
    if (why.isEmpty() &&
        ParseBody(QByteArrayView(bytes).sliced(kHeader.size()), 2, &entries, nullptr, &why))
        return entries;
    if (error)
        *error = why;
    return std::nullopt;
}

HistoryFileRead ReadHistoryFile(const QString &path)
{
    HistoryFileRead read;
    const auto damaged = [&read](HistoryFault fault) {
        read.state = HistoryFileRead::State::Damaged;
        read.fault = fault;
        return read;
    };
    QFile file;
    switch (OpenRegularFile(file, path)) {
    case OpenedFile::Absent:
        return read;
    case OpenedFile::NotAFile:
        return damaged(HistoryFault::NotAFile);
    case OpenedFile::NoAccess:
        read.state = HistoryFileRead::State::Unreadable;
        read.fault = HistoryFault::NoAccess;
        return read;
    case OpenedFile::Failed:
        read.state = HistoryFileRead::State::Unreadable;
        read.fault = HistoryFault::Other;
        return read;
    case OpenedFile::Regular:
        break;
    }
    const qint64 size = file.size();
    const QByteArray head = file.read(kHeader.size());
    read.state = HistoryFileRead::State::Read;
    if (size == 0)
        return read;
    if (head != kHeader)
        return damaged(HistoryFault::NotAHistory);
    // From the end back, until a thousand and one line breaks are in (the
    // first line read may be cut) or the header is reached.
    QList<QByteArray> chunks;
    qint64 from = size;
    qint64 breaks = 0;
    while (from > kHeader.size() && breaks <= kHistoryCap && size - from < kMaxTail) {
        const qint64 length = std::min(kChunk, from - kHeader.size());
        from -= length;
        if (!file.seek(from))
            break;
        QByteArray chunk = file.read(length);
        if (chunk.size() != length) {
            read.state = HistoryFileRead::State::Unreadable;
            read.fault = HistoryFault::Other;
            return read;
        }
        breaks += chunk.count('\n');
        chunks.prepend(std::move(chunk));
    }
    QByteArray body;
    body.reserve(size - from);
    for (const QByteArray &chunk : std::as_const(chunks))
        body += chunk;
    if (from > kHeader.size()) {
        const qsizetype cut = body.indexOf('\n');
        if (cut < 0)
            return damaged(HistoryFault::NotAHistory);
        body.remove(0, cut + 1);
    }
    QString why;
    ParseBody(body, 2, &read.entries, &read.lines, &why, &read.unreadLines);
    return read;
}

namespace {

// A save takes milliseconds, or seconds on a slow disk; a writer that hangs
// longer does not keep the others from saving for good.
constexpr int kLockWaitMs = 10000;

QString LockPath(const QString &path)
{
    return path + QStringLiteral(".lock");
}

// The file a save replaces: through a symbolic link, its target, so that
// the link stays.
QString SavedPath(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isSymLink())
        return path;
    const QString target = info.canonicalFilePath();
    return target.isEmpty() ? info.symLinkTarget() : target;
}

QString MoveAside(const QString &path)
{
    const QString stem =
        path + QStringLiteral(".damaged-") +
        QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
    QString aside = stem;
    for (int n = 2; QFileInfo::exists(aside) || QFileInfo(aside).isSymLink(); ++n)
        aside = stem + QStringLiteral("-%1").arg(n);
    return QFile::rename(path, aside) ? aside : QString();
}

// A line's time, the field before its first tab: in the file's fixed form
// the texts sort as the times do.
QByteArrayView LineTime(const QByteArray &line)
{
    const qsizetype tab = line.indexOf('\t');
    return QByteArrayView(line).first(tab < 0 ? line.size() : tab);
}

HistoryFault FaultOf(SaveFailure failure)
{
    switch (failure) {
    case SaveFailure::None:
        return HistoryFault::None;
    case SaveFailure::FolderNotWritable:
        return HistoryFault::FolderNotWritable;
    case SaveFailure::DiskFull:
        return HistoryFault::DiskFull;
    case SaveFailure::NotAFile:
        return HistoryFault::NotAFile;
    case SaveFailure::Other:
        break;
    }
    return HistoryFault::Other;
}

// What one save did besides saving: a damaged file it met and moved aside.
struct SaveResult
{
    HistoryFault fault = HistoryFault::None;
    QString movedAside;
    int unreadLines = 0; // of the file moved aside; 0 when none of it was read
};

// One save: under the file's lock, what is on disk (less what a Clear
// removed), then this program's new lines, sorted by time, each line once,
// the newest kHistoryCap; replaced atomically.
SaveResult Save(const QString &path, const QList<QByteArray> &added, const QByteArray &clearedTo)
{
    SaveResult result;
    QDir().mkpath(QFileInfo(path).absolutePath());
    HistoryFileLock lock(LockPath(path));
    // A lock that cannot even be made (a folder that cannot be written, a
    // full disk) leaves the save to say why it fails; only one another
    // program holds is waited for.
    if (lock.lock(kLockWaitMs) == HistoryFileLock::Result::Busy) {
        result.fault = HistoryFault::Other;
        return result;
    }
    const QString target = SavedPath(path);
    const HistoryFileRead disk = ReadHistoryFile(path);
    const bool readOnly = QFileInfo::exists(target) &&
                          !(QFileInfo(target).permissions() & QFileDevice::WriteOwner);
    switch (disk.state) {
    case HistoryFileRead::State::Unreadable:
        result.fault = disk.fault;
        return result;
    case HistoryFileRead::State::Damaged:
        // Damaged before this program read it, or written over by something
        // else meanwhile: kept for the user to look at.
        if (disk.fault != HistoryFault::NotAFile)
            result.movedAside = MoveAside(path);
        if (result.movedAside.isEmpty()) {
            result.fault = disk.fault;
            return result;
        }
        break;
    case HistoryFileRead::State::Read:
        if (readOnly) {
            result.fault = HistoryFault::ReadOnly;
            return result;
        }
        // Its lines that could not be read stay in the original, kept
        // aside; the ones that could are saved again.
        if (disk.unreadLines > 0) {
            result.movedAside = MoveAside(path);
            if (result.movedAside.isEmpty()) {
                result.fault = HistoryFault::NotAHistory;
                return result;
            }
            result.unreadLines = disk.unreadLines;
        }
        break;
    case HistoryFileRead::State::Absent:
        break;
    }

    QList<QByteArray> lines;
    lines.reserve(disk.lines.size() + added.size());
    for (const QByteArray &line : disk.lines) {
        if (clearedTo.isEmpty() || LineTime(line) > clearedTo)
            lines << line;
    }
    for (const QByteArray &line : added) {
        if (clearedTo.isEmpty() || LineTime(line) > clearedTo)
            lines << line;
    }
    std::stable_sort(lines.begin(), lines.end(), [](const QByteArray &a, const QByteArray &b) {
        return LineTime(a) < LineTime(b);
    });
    // The same entry twice (saved, then taken again after a failure, or
    // Keep History switched back on) is kept once: same time, same line.
    QList<QByteArray> merged;
    merged.reserve(lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        bool seen = false;
        for (qsizetype j = merged.size() - 1; j >= 0 && LineTime(merged[j]) == LineTime(lines[i]);
             --j)
            seen = seen || merged[j] == lines[i];
        if (!seen)
            merged << lines[i];
    }
    if (merged.size() > kHistoryCap)
        merged.remove(0, merged.size() - kHistoryCap);
    SaveFailure why = SaveFailure::None;
    if (!SaveFileAtomically(target, FileBytes(merged), &why))
        result.fault = FaultOf(why);
    return result;
}

} // namespace

// The thread that saves, and what the log hands it. Shared with the thread,
// so that a thread still inside a hung write can be left behind at exit.
struct HistoryLog::Writer
{
    std::mutex mutex;
    std::condition_variable wake; // work for the thread, or the end
    std::condition_variable idle; // a save done
    QString path;
    QList<QByteArray> unsaved; // lines handed over and not yet on disk
    QByteArray clearedTo;      // a Clear: lines up to this time go
    bool remove = false;       // Keep History off: the file goes
    bool work = false;
    bool busy = false;
    bool stop = false;
    QObject *receiver = nullptr; // told of each save's outcome; null once it goes
    std::function<void(const SaveResult &)> report;
    std::thread thread;

    void Run()
    {
        std::unique_lock<std::mutex> hold(mutex);
        for (;;) {
            wake.wait(hold, [this] { return work || stop; });
            if (!work)
                return;
            work = false;
            busy = true;
            const QList<QByteArray> taken = std::exchange(unsaved, {});
            const QByteArray cleared = std::exchange(clearedTo, {});
            const bool removing = std::exchange(remove, false);
            hold.unlock();
            SaveResult result;
            if (removing) {
                HistoryFileLock lock(LockPath(path));
                lock.lock(kLockWaitMs);
                QFile::remove(SavedPath(path));
            } else {
                result = Save(path, taken, cleared);
            }
            hold.lock();
            busy = false;
            if (result.fault != HistoryFault::None) {
                // Kept for the next save, before what came meanwhile.
                unsaved = taken + unsaved;
                if (clearedTo.isEmpty())
                    clearedTo = cleared;
            }
            if (receiver) {
                QMetaObject::invokeMethod(
                    receiver, [report = report, result] { report(result); }, Qt::QueuedConnection);
            }
            idle.notify_all();
        }
    }
};

HistoryLog::HistoryLog(const QString &path, QObject *parent)
    : QObject(parent), m_path(path), m_writer(std::make_shared<Writer>())
{
    m_writeTimer.setSingleShot(true);
    m_writeTimer.setInterval(0);
    connect(&m_writeTimer, &QTimer::timeout, this, &HistoryLog::HandOver);
    m_writer->path = path;
    m_writer->receiver = this;
    m_writer->report = [this](const SaveResult &result) {
        if (!result.movedAside.isEmpty())
            emit movedAside(result.movedAside, result.unreadLines);
        Saved(result.fault);
    };
    m_writer->thread = std::thread([writer = m_writer] { writer->Run(); });
}

HistoryLog::~HistoryLog()
{
    Flush(m_endWaitMs);
    {
        const std::lock_guard<std::mutex> hold(m_writer->mutex);
        m_writer->receiver = nullptr;
        m_writer->stop = true;
    }
    m_writer->wake.notify_all();
    // Flush waited as long as an exit may; a thread still hung in a write
    // is left to end with the process.
    bool hung = false;
    {
        const std::lock_guard<std::mutex> hold(m_writer->mutex);
        hung = m_writer->busy;
    }
    if (hung)
        m_writer->thread.detach();
    else
        m_writer->thread.join();
}

HistoryLog::Loaded HistoryLog::Load()
{
    Loaded loaded;
    {
        // What killed writes left behind goes, while no writer is at work.
        HistoryFileLock lock(LockPath(m_path));
        if (lock.lock(0) == HistoryFileLock::Result::Held)
            RemoveStaleSaves(SavedPath(m_path));
    }
    HistoryFileRead read = ReadHistoryFile(m_path);
    switch (read.state) {
    case HistoryFileRead::State::Absent:
        return loaded;
    case HistoryFileRead::State::Read: {
        if (read.unreadLines > 0) {
            // The lines that could not be read stay in the original, kept
            // aside for the user; the others are saved again.
            loaded.movedAside = MoveAside(m_path);
            if (loaded.movedAside.isEmpty()) {
                loaded.fault = HistoryFault::NotAHistory;
                break;
            }
            loaded.unreadLines = read.unreadLines;
            if (m_keeping) {
                m_pending = read.lines + m_pending;
                ScheduleWrite();
            }
        }
        // Sums made before the file was read are in it already when the
        // writer saved them meanwhile: each is listed once, in time order.
        QList<HistoryEntry> merged = std::move(read.entries);
        const qsizetype fromFile = merged.size();
        for (const HistoryEntry &made : std::as_const(m_entries)) {
            if (std::find(merged.cbegin(), merged.cbegin() + fromFile, made) ==
                merged.cbegin() + fromFile)
                merged << made;
        }
        std::stable_sort(merged.begin(), merged.end(),
                         [](const HistoryEntry &a, const HistoryEntry &b) { return a.time < b.time; });
        m_entries = std::move(merged);
        if (m_entries.size() > kHistoryCap)
            m_entries.remove(0, m_entries.size() - kHistoryCap);
        emit changed();
        return loaded;
    }
    case HistoryFileRead::State::Damaged:
        loaded.movedAside = MoveAside(m_path);
        if (!loaded.movedAside.isEmpty())
            return loaded;
        loaded.fault = read.fault == HistoryFault::NotAFile ? HistoryFault::NotAFile
                                                            : HistoryFault::NotAHistory;
        break;
    case HistoryFileRead::State::Unreadable:
        loaded.fault = read.fault;
        break;
    }
    // Left as it is: nothing of this run is written over it.
    m_blocked = true;
    m_writeTimer.stop();
    m_pending.clear();
    return loaded;
}

void HistoryLog::Append(const HistoryEntry &entry)
{
    m_entries.append(entry);
    if (m_entries.size() > kHistoryCap)
        m_entries.remove(0, m_entries.size() - kHistoryCap);
    if (m_keeping && !m_blocked) {
        m_pending << EntryLine(entry);
        ScheduleWrite();
    }
    emit changed();
}

void HistoryLog::AppendNewTape(const QDateTime &time)
{
    HistoryEntry marker;
    marker.time = time.toUTC();
    marker.operation = HistoryEntry::Operation::NewTape;
    Append(marker);
}

void HistoryLog::Clear()
{
    // Everything up to now goes, also from the file; what other programs
    // save later stays.
    QDateTime upTo = QDateTime::currentDateTimeUtc();
    for (const HistoryEntry &e : std::as_const(m_entries))
        upTo = std::max(upTo, e.time);
    m_entries.clear();
    m_pending.clear();
    if (m_keeping && !m_blocked) {
        {
            const std::lock_guard<std::mutex> hold(m_writer->mutex);
            m_writer->unsaved.clear();
            m_writer->clearedTo = TimeText(upTo).toUtf8();
        }
        ScheduleWrite();
    }
    emit changed();
}

void HistoryLog::SetKeeping(bool on)
{
    if (on == m_keeping)
        return;
    m_keeping = on;
    if (m_blocked)
        return;
    m_pending.clear();
    if (on) {
        // The entries of this run are written again; those still on disk
        // from other programs stay.
        for (const HistoryEntry &e : std::as_const(m_entries))
            m_pending << EntryLine(e);
        ScheduleWrite();
        return;
    }
    m_writeTimer.stop();
    {
        const std::lock_guard<std::mutex> hold(m_writer->mutex);
        m_writer->unsaved.clear();
        m_writer->clearedTo.clear();
        m_writer->remove = true;
        m_writer->work = true;
    }
    m_writer->wake.notify_all();
}

void HistoryLog::ScheduleWrite()
{
    m_writeTimer.start();
}

void HistoryLog::HandOver()
{
    m_writeTimer.stop();
    {
        const std::lock_guard<std::mutex> hold(m_writer->mutex);
        if (m_pending.isEmpty() && m_writer->clearedTo.isEmpty() && m_writer->unsaved.isEmpty())
            return;
        m_writer->unsaved << std::exchange(m_pending, {});
        m_writer->work = true;
    }
    m_writer->wake.notify_all();
}

bool HistoryLog::Flush(int timeoutMs)
{
    // Also entries whose save failed are tried once more.
    if (m_keeping && !m_blocked)
        HandOver();
    std::unique_lock<std::mutex> hold(m_writer->mutex);
    m_writer->idle.wait_for(hold, std::chrono::milliseconds(timeoutMs),
                            [this] { return !m_writer->work && !m_writer->busy; });
    return m_writer->unsaved.isEmpty() && !m_writer->work && !m_writer->busy;
}

bool HistoryLog::Unsaved() const
{
    if (!m_pending.isEmpty())
        return true;
    const std::lock_guard<std::mutex> hold(m_writer->mutex);
    return !m_writer->unsaved.isEmpty() || m_writer->work || m_writer->busy;
}

bool HistoryLog::Saving() const
{
    const std::lock_guard<std::mutex> hold(m_writer->mutex);
    return m_writer->work || m_writer->busy;
}

void HistoryLog::Saved(HistoryFault fault)
{
    if (fault == HistoryFault::None || m_told)
        return;
    m_told = true;
    emit saveFailed(fault);
}

} // namespace corvelle
