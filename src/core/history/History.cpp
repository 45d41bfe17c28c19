#include "core/history/History.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>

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
    return std::nullopt;
}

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

bool IsPlainNumber(const QString &text)
{
    static const QRegularExpression plain(QStringLiteral("^(-?[0-9]*(\\.[0-9]*)?)?$"));
    return plain.match(text).hasMatch();
}

const QString kTimeFormat = QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.zzz'Z'");

QString TimeText(const QDateTime &time)
{
    return time.toUTC().toString(kTimeFormat);
}

QByteArray CsvField(const QString &field)
{
    QByteArray bytes = field.toUtf8();
    if (bytes.contains(',') || bytes.contains('"') || bytes.contains('\n') || bytes.contains('\r'))
        bytes = '"' + bytes.replace("\"", "\"\"") + '"';
    return bytes;
}

bool SaveBytes(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    return SaveFileAtomically(path, bytes);
}

// One entry's line of the file, with its line break.
QByteArray EntryLine(const HistoryEntry &e)
{
    const QString fields[kFields] = {TimeText(e.time), OperationName(e.operation),
                                     e.amount,         e.taxPaid,
                                     e.rate,           e.taxShown,
                                     e.totalShown,     e.taxPlain,
                                     e.totalPlain};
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

std::optional<QList<HistoryEntry>> ParseHistory(const QByteArray &bytes, QString *error)
{
    const auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return std::nullopt;
    };
    if (bytes.isEmpty())
        return QList<HistoryEntry>();
    if (!bytes.startsWith(kHeader))
        return fail(QStringLiteral("no history header"));
    if (!bytes.endsWith('\n'))
        return fail(QStringLiteral("the last line is cut off"));
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes.sliced(kHeader.size()));
    if (utf8.hasError())
        return fail(QStringLiteral("not UTF-8"));

    QList<HistoryEntry> entries;
    int lineNumber = 1;
    for (QStringView line : QStringView(text).chopped(text.isEmpty() ? 0 : 1).split(u'\n')) {
        ++lineNumber;
        if (text.isEmpty())
            break;
        const auto where = [lineNumber](const char *why) {
            return QStringLiteral("line %1: %2").arg(lineNumber).arg(QLatin1String(why));
        };
        const QList<QStringView> raw = line.split(u'\t');
        if (raw.size() != kFields)
            return fail(where("wrong number of fields"));
        QString field[kFields];
        for (int i = 0; i < kFields; ++i) {
            const auto value = Unescape(raw[i]);
            if (!value)
                return fail(where("bad escape"));
            field[i] = *value;
        }
        HistoryEntry e;
        e.time = QDateTime::fromString(field[0], kTimeFormat);
        e.time.setTimeSpec(Qt::UTC);
        const auto operation = OperationFrom(field[1]);
        if (!e.time.isValid() || !operation)
            return fail(where("bad time or operation"));
        e.operation = *operation;
        e.amount = field[2];
        e.taxPaid = field[3];
        e.rate = field[4];
        e.taxShown = field[5];
        e.totalShown = field[6];
        e.taxPlain = field[7];
        e.totalPlain = field[8];
        for (const QString *number : {&e.amount, &e.taxPaid, &e.rate, &e.taxPlain, &e.totalPlain}) {
            if (!IsPlainNumber(*number))
                return fail(where("not a plain number"));
        }
        entries.append(e);
    }
    if (entries.size() > kHistoryCap)
        entries.remove(0, entries.size() - kHistoryCap);
    return entries;
}

QByteArray HistoryCsv(const QList<HistoryEntry> &entries)
{
    QByteArray csv = "time,operation,amount,tax paid,rate,tax,total\r\n";
    for (auto it = entries.crbegin(); it != entries.crend(); ++it) {
        const HistoryEntry &e = *it;
        const bool findRate = e.operation == HistoryEntry::Operation::FindRate;
        const char *operation = e.operation == HistoryEntry::Operation::AddTax ? "add tax"
                                : findRate                                     ? "find rate"
                                                                               : "remove tax";
        const QString fields[] = {
            TimeText(e.time).replace(QStringLiteral(".000Z"), QStringLiteral("Z")),
            QString::fromLatin1(operation),
            e.amount,
            e.taxPaid,
            e.rate,
            findRate ? QString() : e.taxPlain,
            findRate ? QString() : e.totalPlain};
        QByteArrayList row;
        for (const QString &field : fields)
            row << CsvField(field);
        csv += row.join(',') + "\r\n";
    }
    return csv;
}

HistoryLog::HistoryLog(const QString &path, QObject *parent) : QObject(parent), m_path(path)
{
    m_writeTimer.setSingleShot(true);
    m_writeTimer.setInterval(0);
    connect(&m_writeTimer, &QTimer::timeout, this, &HistoryLog::Flush);
}

HistoryLog::~HistoryLog()
{
    Flush();
}

QString HistoryLog::Load()
{
    // One program runs at a time: what a killed write left behind goes now.
    RemoveStaleSaves(m_path);
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray bytes = file.readAll();
    file.close();
    if (auto entries = ParseHistory(bytes)) {
        m_entries = std::move(*entries);
        m_lines.clear();
        return QString();
    }
    const QString aside =
        m_path + QStringLiteral(".damaged-") +
        QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
    if (!QFile::rename(m_path, aside)) {
        // Not moved: the next write replaces it, and nothing is read from it.
        return m_path;
    }
    return aside;
}

void HistoryLog::Append(const HistoryEntry &entry)
{
    m_entries.append(entry);
    if (m_entries.size() > kHistoryCap) {
        const qsizetype dropped = m_entries.size() - kHistoryCap;
        m_entries.remove(0, dropped);
        // The lines made so far are those of the first entries.
        m_lines.remove(0, std::min(dropped, m_lines.size()));
    }
    ScheduleWrite();
    emit changed();
}

void HistoryLog::Clear()
{
    m_entries.clear();
    m_lines.clear();
    ScheduleWrite();
    emit changed();
}

void HistoryLog::SetKeeping(bool on)
{
    if (on == m_keeping)
        return;
    m_keeping = on;
    if (on) {
        ScheduleWrite();
    } else {
        m_writeTimer.stop();
        m_pending = false;
        QFile::remove(m_path);
    }
}

void HistoryLog::ScheduleWrite()
{
    if (!m_keeping)
        return;
    m_pending = true;
    m_writeTimer.start();
}

void HistoryLog::Flush()
{
    m_writeTimer.stop();
    if (!m_pending || !m_keeping)
        return;
    m_pending = false;
    // Each entry's line is made once, at the first write that has it.
    for (qsizetype i = m_lines.size(); i < m_entries.size(); ++i)
        m_lines << EntryLine(m_entries[i]);
    // A failed write leaves the old file; the next change tries again.
    SaveBytes(m_path, FileBytes(m_lines));
}

} // namespace corvelle
