/*
 * Reads the text form of registry exports, UTF-16 or 8-bit, into keys and values, and writes it
 * back with unchanged lines kept byte for byte. The parser splits the bytes into lines and records
 * which line gives each value; its last step copies the surviving keys into the file object and
 * links the lines to them by index. Later edits touch just the key list. Serialising walks the
 * recorded lines, compares each line's value with the current one and copies, rewrites or drops
 * it, adding what is new. Names are matched without regard to case.
 */
#include "core/settings/RegFile.h"

#include <QHash>

namespace corvelle {

namespace {

constexpr QLatin1String kHeader("Windows Registry Editor Version 5.00");

// Beyond this, binary data continues on the next line as regedit does it.
constexpr qsizetype kLineWidth = 77;

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

int hexValue(QChar c)
{
    if (c >= u'0' && c <= u'9')
        return c.unicode() - u'0';
    if (c >= u'a' && c <= u'f')
        return c.unicode() - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c.unicode() - u'A' + 10;
    return -1;
}

// The first `units` UTF-16LE code units of the data, as text.
QString fromUtf16Le(const QByteArray &data, qsizetype units)
{
    QString text(units, Qt::Uninitialized);
    for (qsizetype i = 0; i < units; ++i) {
        // The casts keep a byte such as 0xA3 from being sign-extended where char is signed. The
        // low byte comes first: A3 00 gives 0x00A3. The caller makes sure that data holds at least
        // 2 * units bytes.
        const auto low = static_cast<quint8>(data[2 * i]);
        const auto high = static_cast<quint8>(data[2 * i + 1]);
        text[i] = QChar(static_cast<char16_t>(high << 8 | low));
    }
    return text;
}

// 1 to maxDigits hexadecimal digits, nothing else.
std::optional<quint32> parseHex(QStringView text, qsizetype maxDigits)
{
    // The callers pass 8 as the limit, so the sum below cannot overflow 32 bits: "ffffffff" is the
    // largest input.
    if (text.isEmpty() || text.size() > maxDigits)
        return std::nullopt;
    quint32 result = 0;
    for (QChar c : text) {
        const int digit = hexValue(c);
        if (digit < 0)
            return std::nullopt;
        result = result * 16 + static_cast<quint32>(digit);
    }
    return result;
}

// A "quoted" text starting at pos, where \\ and \" are the only escapes. On
// success pos is just past the closing quote.
std::optional<QString> parseQuoted(QStringView line, qsizetype &pos)
{
    if (pos >= line.size() || line[pos] != u'"')
        return std::nullopt;
    QString text;
    for (++pos; pos < line.size(); ++pos) {
        const QChar c = line[pos];
        if (c == u'"') {
            ++pos;
            return text;
        }
        if (c == u'\\') {
            // A backslash at the end of the line or before another character makes the whole text
            // invalid; it is not kept as a plain backslash.
            if (pos + 1 >= line.size() || (line[pos + 1] != u'\\' && line[pos + 1] != u'"'))
                return std::nullopt;
            text += line[++pos];
        } else {
            text += c;
        }
    }
    return std::nullopt;
}

QString quoted(const QString &text)
{
    QString out = QStringLiteral("\"");
    for (QChar c : text) {
        if (c == u'\\' || c == u'"')
            out += u'\\';
        out += c;
    }
    out += u'"';
    return out;
}

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

// "aa,bb,cc": bytes of one or two hex digits, a comma between them and at most
// one after the last (regedit leaves one before each line break).
std::optional<QByteArray> parseHexBytes(QStringView list)
{
    QByteArray bytes;
    bytes.reserve(list.size() / 3 + 1);
    qsizetype i = 0;
    const auto skipBlanks = [&] {
        while (i < list.size() && isBlank(list[i]))
            ++i;
    };
    skipBlanks();
    while (i < list.size()) {
        int byte = 0;
        qsizetype digits = 0;
        // Stops after two digits or at the first character that is not one. "a,0b," gives 0A 0B,
        // while "abc" stops at the c, finds no comma there and fails.
        for (int digit; i < list.size() && digits < 2 && (digit = hexValue(list[i])) >= 0; ++i) {
            byte = byte * 16 + digit;
            ++digits;
        }
        // An empty item, as in "a,,b", is refused. A comma at the very end passes, because the
        // loop ends before another item is begun. An empty list gives no bytes and is valid.
        if (digits == 0)
            return std::nullopt;
        bytes.append(static_cast<char>(byte));
        skipBlanks();
        if (i == list.size())
            break;
        if (list[i] != u',')
            return std::nullopt;
        ++i;
        skipBlanks();
    }
    return bytes;
}

// Whether a text value can be written as "..." and read back to the same bytes.
std::optional<QString> plainText(const RegValue &value)
{
    const QByteArray &data = value.data;
    // RegValue::text adds the terminator when the quoted form is read back, so data that lacks it
    // or has an odd length must go out as hex to keep its bytes.
    if (value.type != RegSz || data.size() < 2 || data.size() % 2 != 0 ||
        !data.endsWith(QByteArrayView("\0\0", 2)))
        return std::nullopt;
    const QString text = fromUtf16Le(data, data.size() / 2 - 1);
    // A line break would split the line, the parser refuses a line with a NUL in it, and an
    // unpaired surrogate does not survive UTF-8. Text with one of these is written as hex too.
    if (!text.isValidUtf16() || text.contains(QChar(0)) || text.contains(u'\n') ||
        text.contains(u'\r'))
        return std::nullopt;
    return text;
}

// Tries the readable forms first, quoted text and then dword, and falls back to hex with the type
// in it. A RegDword value that is not four bytes long also ends up as hex, since the dword form
// could not show its length.
QString valueLine(const RegValue &value)
{
    QString line = value.name.isEmpty() ? QStringLiteral("@=") : quoted(value.name) + u'=';
    if (const auto text = plainText(value))
        return line + quoted(*text);
    if (value.type == RegDword && value.data.size() == 4) {
        quint32 number = 0;
        // The lowest byte is stored first, so the loop starts at the last one: 10 00 00 00 gives
        // dword:00000010.
        for (int i = 3; i >= 0; --i)
            number = number << 8 | static_cast<quint8>(value.data[i]);
        return line + QStringLiteral("dword:%1").arg(number, 8, 16, QChar(u'0'));
    }
    line += value.type == RegBinary ? QStringLiteral("hex:")
                                    : QStringLiteral("hex(%1):").arg(value.type, 0, 16);
    static constexpr char kDigits[] = "0123456789abcdef";
    QString out;
    for (qsizetype i = 0; i < value.data.size(); ++i) {
        const auto byte = static_cast<quint8>(value.data[i]);
        const char piece[3] = {kDigits[byte >> 4], kDigits[byte & 15], ','};
        // The last byte has no comma after it. On a continuation line two blanks and 25 bytes of
        // three characters make exactly 77, so a 26th byte starts another line. The first byte
        // stays beside the name however long that is, because the line then ends with a colon.
        const qsizetype size = i + 1 < value.data.size() ? 3 : 2;
        // Break only after a comma, so the continuation joins back to the same list.
        if (line.size() + size > kLineWidth && line.endsWith(u',')) {
            out += line;
            out += QLatin1String("\\\n");
            line = QStringLiteral("  ");
        }
        line += QLatin1String(piece, size);
    }
    return out + line;
}

qsizetype findKey(const QList<RegKey> &keys, const QString &path)
{
    for (qsizetype i = 0; i < keys.size(); ++i) {
        if (sameName(keys[i].path, path))
            return i;
    }
    return -1;
}

// Replaces type and data in place, so a known value keeps its position and the spelling of its
// name; an unknown one goes to the end.
void putValue(RegKey &key, const RegValue &value)
{
    for (RegValue &existing : key.values) {
        if (sameName(existing.name, value.name)) {
            existing.type = value.type;
            existing.data = value.data;
            return;
        }
    }
    key.values.append(value);
}

// Bytes 0x80 to 0x9F of Windows-1252; the five it leaves out stay C1 controls,
// as Windows maps them.
constexpr char16_t kWindows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// A line typed in an editor that saves Windows-1252 or Latin-1, as the
// program's older stores did: "£" is the single byte 0xA3.
QString fromWindows1252(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<quint8>(bytes[i]);
        // Outside 0x80 to 0x9F a byte equals its Unicode code point: 0xA3 becomes U+00A3 directly,
        // while 0x80 goes through the table to U+20AC.
        text[i] =
            QChar(byte >= 0x80 && byte < 0xA0 ? kWindows1252High[byte - 0x80] : char16_t(byte));
    }
    return text;
}

// The key under which names that compare equal without regard to case meet.
QString folded(const QString &name)
{
    return name.toCaseFolded();
}

bool endsWithLineEnd(const QByteArray &bytes, bool utf16)
{
    return utf16 ? bytes.endsWith(QByteArrayView("\n\0", 2)) : bytes.endsWith('\n');
}

} // namespace

// Reads the file line by line into its keys and keeps every line's bytes, so
// that a save writes back what it did not change as it was.
class RegFile::Parser
{
public:
    explicit Parser(const QByteArray &bytes)
    {
        qsizetype bom = 0;
        if (bytes.startsWith("\xFF\xFE")) {
            m_file.m_utf16 = true;
            bom = 2;
        } else if (bytes.startsWith("\xEF\xBB\xBF")) {
            bom = 3;
        }
        m_bom = bom;
        m_file.m_source = bytes;
        const qsizetype step = m_file.m_utf16 ? 2 : 1;
        qsizetype start = 0;
        if (m_file.m_utf16) {
            // Steps by whole code units, so that a high byte 0x0A followed by a low byte 0 of the
            // next character is not taken for a line end.
            for (qsizetype i = bom; i + step <= bytes.size(); i += step) {
                if (bytes[i] == '\n' && bytes[i + 1] == '\0') {
                    m_starts.append(start);
                    start = i + step;
                }
            }
        } else {
            for (qsizetype i; (i = bytes.indexOf('\n', start)) >= 0; start = i + 1)
                m_starts.append(start);
        }
        if (start < bytes.size())
            m_starts.append(start);
        // Lines added by a save take the line end of the first line, whatever the later ones use.
        // The encoding must be known by now, as encoded() depends on it.
        if (!m_starts.isEmpty()) {
            const QByteArrayView crlf = m_file.m_utf16 ? QByteArrayView("\r\0\n\0", 4) : "\r\n";
            m_file.m_lineEnd =
                raw(0).endsWith(crlf) ? crlf.toByteArray() : m_file.encoded(QStringLiteral("\n"));
        }
    }

    std::optional<RegFile> run()
    {
        // Without the exact header the file is refused as a whole. After it, reading goes on past
        // a bad entry and the rest still counts.
        const auto header = m_starts.isEmpty() ? std::nullopt : text(0);
        if (!header || *header != kHeader) {
            error = QStringLiteral("not a registry file (no header)");
            return std::nullopt;
        }
        m_file.m_lines.reserve(m_starts.size());
        addLine(0, 1, *header);
        for (qsizetype at = 1; at < m_starts.size();) {
            const auto line = text(at);
            // When readLine returns more than 0 it has added the entry itself; when it returns 0
            // it has added nothing, and the line is added below without a value. The entries thus
            // cover the file without gaps or overlaps, which serialise() needs to write it back
            // whole.
            const qsizetype used = line ? readLine(at, *line) : 0;
            if (used == 0) {
                // The first problem is the one reported. The index counts from 0 and the message
                // from 1.
                if (error.isEmpty())
                    error = QStringLiteral("line %1: %2")
                                .arg(at + 1)
                                .arg(line ? m_why : QStringLiteral("not text"));
                addLine(at, 1, line.value_or(QStringLiteral("?")));
                if (m_opensSection.last())
                    m_current = -1; // a damaged key line: what follows is in no key
                ++at;
            }
            at += used;
        }
        finish();
        // The result is moved out of the parser, so run() works once per object.
        return std::move(m_file);
    }

    QString error;

private:
    // A key while the file is still being read. Removed keys and values are marked and stay in
    // their lists, because m_current, m_keyAt and valueAt refer to them by index.
    struct Key
    {
        QString folded;
        RegKey key;
        bool alive = true;
        QHash<QString, qsizetype> valueAt; // folded name -> index in key.values
        QList<qsizetype> givenBy;          // per value: its line, -1 once removed
        qsizetype lastHeader = -1;
    };

    // A line's bytes, its line end included.
    QByteArrayView raw(qsizetype i) const
    {
        const qsizetype end = i + 1 < m_starts.size() ? m_starts[i + 1] : m_file.m_source.size();
        return QByteArrayView(m_file.m_source).sliced(m_starts[i], end - m_starts[i]);
    }

    // A line's text without blanks around it, its line end and the file's
    // BOM; nothing for a line that cannot be text.
    std::optional<QString> text(qsizetype i) const
    {
        QByteArrayView raw = this->raw(i);
        if (i == 0)
            raw = raw.sliced(m_bom);
        if (m_file.m_utf16) {
            if (raw.size() % 2 != 0)
                return std::nullopt;
            if (raw.endsWith(QByteArrayView("\n\0", 2)))
                raw.chop(2);
            if (raw.endsWith(QByteArrayView("\r\0", 2)))
                raw.chop(2);
            const QString text = fromUtf16Le(raw.toByteArray(), raw.size() / 2);
            if (!text.isValidUtf16() || text.contains(QChar(0)))
                return std::nullopt;
            return text.trimmed();
        }
        if (raw.endsWith('\n'))
            raw.chop(1);
        if (raw.endsWith('\r'))
            raw.chop(1);
        if (raw.contains('\0'))
            return std::nullopt;
        return (raw.isValidUtf8() ? QString::fromUtf8(raw) : fromWindows1252(raw)).trimmed();
    }

    // Records `count` lines, starting at `at`, as one entry. m_opensSection and m_content grow
    // along with m_file.m_lines, so one index fits all three. A value may be passed only while
    // m_current names a key.
    void addLine(qsizetype at, qsizetype count, const QString &text,
                 std::optional<RegValue> value = {})
    {
        Line line;
        line.begin = m_starts[at];
        line.size = (at + count < m_starts.size() ? m_starts[at + count] : m_file.m_source.size()) -
                    line.begin;
        m_opensSection.append(text.startsWith(u'['));
        m_content.append(!text.isEmpty() && !text.startsWith(u';'));
        if (value) {
            Key &key = m_keys[m_current];
            line.keyPath = key.key.path;
            // The size of m_lines is the index this entry gets from the append below, so the value
            // has to be registered before that append.
            putValue(key, *value, m_file.m_lines.size());
            line.value = std::move(value);
        }
        m_file.m_lines.append(std::move(line));
    }

    // The number of lines the entry at `at` takes, 0 when it cannot be read.
    qsizetype readLine(qsizetype at, const QString &line)
    {
        if (line.isEmpty() || line.startsWith(u';')) {
            addLine(at, 1, line);
            return 1;
        }
        if (line.startsWith(u'['))
            return keyLine(at, line) ? 1 : 0;
        if (line.startsWith(u'"') || line.startsWith(u'@'))
            return valueLine(at, line);
        m_why = QStringLiteral("unexpected text");
        return 0;
    }

    bool keyLine(qsizetype at, const QString &line)
    {
        m_why = QStringLiteral("bad key line");
        if (!line.endsWith(u']') || line.size() < 3)
            return false;
        QString path = line.mid(1, line.size() - 2);
        if (path.startsWith(u'-')) {
            path.remove(0, 1);
            if (path.isEmpty())
                return false;
            removeKeys(folded(path));
            // After a removal no key is open, so a value line before the next section line is
            // reported as outside a key.
            m_current = -1;
            addLine(at, 1, line);
            return true;
        }
        const QString name = folded(path);
        // A section that comes up again, in whatever letter case, continues the key already there.
        // A removed path is no longer in m_keyAt, so naming it again starts a fresh, empty key.
        m_current = m_keyAt.value(name, -1);
        if (m_current < 0) {
            m_current = m_keys.size();
            m_keyAt.insert(name, m_current);
            m_keys.append(Key{name, RegKey{path, {}}, true, {}, {}, -1});
        }
        m_keys[m_current].lastHeader = m_file.m_lines.size();
        addLine(at, 1, line);
        return true;
    }

    qsizetype valueLine(qsizetype at, const QString &line)
    {
        if (m_current < 0) {
            m_why = QStringLiteral("value outside a key");
            return 0;
        }
        qsizetype pos = 0;
        QString name;
        if (line[0] == u'@') {
            pos = 1;
        } else if (auto parsed = parseQuoted(line, pos)) {
            name = *parsed;
        } else {
            m_why = QStringLiteral("bad value name");
            return 0;
        }
        QStringView data = QStringView(line).sliced(pos).trimmed();
        if (!data.startsWith(u'=')) {
            m_why = QStringLiteral("no '=' after the value name");
            return 0;
        }
        data = data.sliced(1).trimmed();
        // A bare minus sign removes the value; "-" in quotes is ordinary text.
        if (data == u"-") {
            removeValue(m_keys[m_current], folded(name));
            addLine(at, 1, line);
            return 1;
        }
        qsizetype used = 1;
        // The line count goes on to addLine, so that a continued hex list becomes one entry. When
        // the data is bad the count is dropped: run() moves on by one line and reads the
        // continuation lines as entries of their own.
        auto value = valueData(name, data, at, used);
        if (!value) {
            m_why = QStringLiteral("bad data for value \"%1\"").arg(name);
            return 0;
        }
        addLine(at, used, line, std::move(value));
        return used;
    }

    // `used` grows by the lines a hex list is continued over.
    std::optional<RegValue> valueData(const QString &name, QStringView data, qsizetype at,
                                      qsizetype &used) const
    {
        if (data.startsWith(u'"')) {
            qsizetype pos = 0;
            const auto text = parseQuoted(data, pos);
            // Text after the closing quote makes the data bad.
            if (!text || pos != data.size())
                return std::nullopt;
            return RegValue::text(name, *text);
        }
        if (data.startsWith(QLatin1String("dword:"), Qt::CaseInsensitive)) {
            const auto number = parseHex(data.sliced(6), 8);
            if (!number)
                return std::nullopt;
            QByteArray bytes(4, '\0');
            // Stored lowest byte first: dword:00000102 becomes 02 01 00 00.
            for (int i = 0; i < 4; ++i)
                bytes[i] = static_cast<char>(*number >> (8 * i) & 0xff);
            return RegValue{name, RegDword, bytes};
        }
        if (!data.startsWith(QLatin1String("hex"), Qt::CaseInsensitive))
            return std::nullopt;
        quint32 type = RegBinary;
        qsizetype colon = 3;
        if (data.size() > 3 && data[3] == u'(') {
            // In "hex(2):" the closing parenthesis is at 5, so one digit is read from position 4
            // and the colon is expected at 6. A missing parenthesis, found as -1, and the empty
            // "hex()" both fail the test for more than 4.
            const qsizetype close = data.indexOf(u')');
            const auto number = close > 4 ? parseHex(data.sliced(4, close - 4), 8) : std::nullopt;
            if (!number)
                return std::nullopt;
            type = *number;
            colon = close + 1;
        }
        if (colon >= data.size() || data[colon] != u':')
            return std::nullopt;
        QString list = data.sliced(colon + 1).toString();
        while (list.endsWith(u'\\')) {
            list.chop(1);
            // A value continued onto nothing is a file cut off in the middle.
            const qsizetype next = at + used;
            const auto more = next < m_starts.size() ? text(next) : std::nullopt;
            if (!more || more->isEmpty())
                return std::nullopt;
            list += *more;
            ++used;
        }
        const auto bytes = parseHexBytes(list);
        if (!bytes)
            return std::nullopt;
        return RegValue{name, type, *bytes};
    }

    // A later line of the same name wins; the earlier one stays in the file
    // as it was but no longer gives the value.
    void putValue(Key &key, const RegValue &value, qsizetype line)
    {
        const QString name = folded(value.name);
        const auto it = key.valueAt.constFind(name);
        if (it == key.valueAt.cend()) {
            key.valueAt.insert(name, key.key.values.size());
            key.key.values.append(value);
            key.givenBy.append(line);
            return;
        }
        RegValue &existing = key.key.values[*it];
        existing.type = value.type;
        existing.data = value.data;
        // This needs the old line number, so it comes before the change of givenBy. An entry
        // without a value is copied unchanged by serialise(), and a later edit therefore goes to
        // the newest line alone.
        m_file.m_lines[key.givenBy[*it]].value.reset();
        key.givenBy[*it] = line;
    }

    void removeValue(Key &key, const QString &name)
    {
        const auto it = key.valueAt.constFind(name);
        if (it == key.valueAt.cend())
            return;
        // The value keeps its slot, with -1 as its line, so that the indexes of the others hold;
        // finish() leaves it out. The same name given again later gets a new slot.
        m_file.m_lines[key.givenBy[*it]].value.reset();
        key.givenBy[*it] = -1;
        key.valueAt.erase(it);
    }

    // "[-PATH]" removes the key and every key below it.
    void removeKeys(const QString &path)
    {
        // The added backslash spares keys that merely begin alike: removing A\B takes A\B\C along
        // but not A\BC.
        const QString below = path + u'\\';
        for (Key &key : m_keys) {
            if (!key.alive || (key.folded != path && !key.folded.startsWith(below)))
                continue;
            key.alive = false;
            m_keyAt.remove(key.folded);
            for (qsizetype line : std::as_const(key.givenBy)) {
                if (line >= 0)
                    m_file.m_lines[line].value.reset();
            }
        }
    }

    // The keys that remain, and where each one's new values will go: after
    // the last entry of its last section, before the blank lines and comments
    // that lead to the next one.
    void finish()
    {
        for (Key &key : m_keys) {
            if (!key.alive)
                continue;
            const qsizetype k = m_file.keys.size();
            RegKey kept{key.key.path, {}};
            kept.values.reserve(key.valueAt.size());
            for (qsizetype i = 0; i < key.key.values.size(); ++i) {
                if (key.givenBy[i] < 0)
                    continue;
                Line &line = m_file.m_lines[key.givenBy[i]];
                // These are positions in the final lists, with removed keys and values skipped: if
                // slot 0 was removed, slot 1 becomes value 0. serialise() uses them as first
                // guesses.
                line.keyIndex = k;
                line.valueIndex = kept.values.size();
                kept.values.append(std::move(key.key.values[i]));
            }
            // With the header at entry 4, values at 5 and 6, a blank line at 7 and the next
            // section at 8, the place ends up at 6. A section with no content keeps its header as
            // the place.
            qsizetype place = key.lastHeader;
            for (qsizetype i = place + 1; i < m_file.m_lines.size() && !m_opensSection[i]; ++i) {
                if (m_content[i])
                    place = i;
            }
            m_file.m_lines[place].appendKey = kept.path;
            m_file.m_lines[place].appendIndex = k;
            m_file.keys.append(std::move(kept));
        }
    }

    QList<qsizetype> m_starts; // where each line of the file starts
    qsizetype m_bom = 0;
    QList<bool> m_opensSection; // per entry of m_file.m_lines
    QList<bool> m_content;      // per entry: neither blank nor a comment
    QList<Key> m_keys;
    QHash<QString, qsizetype> m_keyAt; // folded path -> live key
    qsizetype m_current = -1;
    QString m_why;
    RegFile m_file;
};

RegValue RegValue::text(const QString &name, const QString &text)
{
    return RegValue{name, RegSz, RegTextData(text)};
}

std::optional<RegFile> RegFile::parse(const QByteArray &bytes, QString *error)
{
    Parser parser(bytes);
    auto file = parser.run();
    // A file can be returned together with an error text, which then names its first unreadable
    // line. The text is empty when each entry could be read.
    if (error)
        *error = parser.error;
    return file;
}

QByteArray RegFile::encoded(const QString &text) const
{
    // RegTextData ends its text with a two-byte terminator, which must not get into the middle of
    // a file.
    return m_utf16 ? RegTextData(text).chopped(2) : text.toUtf8();
}

QByteArray RegFile::serialise() const
{
    // A parsed file has at least its header line recorded, so this is one built up in memory. It
    // is written from the keys alone, as UTF-8 with plain line feeds.
    if (m_lines.isEmpty()) {
        QString out = kHeader + QStringLiteral("\n\n");
        for (const RegKey &key : keys) {
            out += u'[' + key.path + QStringLiteral("]\n");
            for (const RegValue &value : key.values)
                out += valueLine(value) + u'\n';
            out += u'\n';
        }
        return out.toUtf8();
    }

    // Where a line's key and value are now: where the file put them, unless
    // keys was changed since.
    const auto keyOf = [&](const QString &path, qsizetype hint) {
        return hint >= 0 && hint < keys.size() && sameName(keys[hint].path, path)
                   ? hint
                   : findKey(keys, path);
    };
    const auto valueOf = [&](qsizetype k, const QString &name, qsizetype hint) {
        const QList<RegValue> &values = keys[k].values;
        if (hint >= 0 && hint < values.size() && sameName(values[hint].name, name))
            return hint;
        for (qsizetype v = 0; v < values.size(); ++v) {
            if (sameName(values[v].name, name))
                return v;
        }
        return qsizetype(-1);
    };
    // The flags of all values share one list. With keys of 2, 0 and 3 values firstOf is 0, 2, 2,
    // 5: value 1 of the third key has flag 3, and the last number is the total.
    QList<qsizetype> firstOf(keys.size() + 1, 0); // index of a key's first flag in written
    for (qsizetype k = 0; k < keys.size(); ++k)
        firstOf[k + 1] = firstOf[k] + keys[k].values.size();
    QList<bool> written(firstOf.last(), false);
    QList<bool> placed(keys.size(), false);

    QByteArray out;
    out.reserve(m_source.size() + 1024);
    // The file's last line may have no line end; without one added first, the new text would run
    // on in that line.
    const auto put = [&](const QString &text) {
        if (!out.isEmpty() && !endsWithLineEnd(out, m_utf16))
            out += m_lineEnd;
        out += encoded(text) + m_lineEnd;
    };
    const auto putRest = [&](qsizetype k) {
        placed[k] = true;
        for (qsizetype v = 0; v < keys[k].values.size(); ++v) {
            if (!written[firstOf[k] + v]) {
                written[firstOf[k] + v] = true;
                put(valueLine(keys[k].values[v]));
            }
        }
    };

    for (const Line &line : m_lines) {
        const QByteArrayView raw = QByteArrayView(m_source).sliced(line.begin, line.size);
        // Section lines, comments, blank lines, unreadable lines and lines whose value was
        // replaced or removed further down carry no value and are copied as they are.
        if (!line.value) {
            out += raw;
        } else {
            const qsizetype k = keyOf(line.keyPath, line.keyIndex);
            const qsizetype v = k < 0 ? -1 : valueOf(k, line.value->name, line.valueIndex);
            // A value that is no longer in keys gives -1, and its line is left out. The flag keeps
            // putRest() from writing the same value a second time.
            if (v >= 0 && !written[firstOf[k] + v]) {
                written[firstOf[k] + v] = true;
                const RegValue &now = keys[k].values[v];
                if (now.type == line.value->type && now.data == line.value->data)
                    out += raw;
                else
                    put(valueLine(now));
            }
        }
        // The key's own value lines all lie at or before this entry, so the values still without a
        // flag are the ones added since reading.
        if (line.appendIndex >= 0) {
            const qsizetype k = keyOf(line.appendKey, line.appendIndex);
            if (k >= 0 && !placed[k])
                putRest(k);
        }
    }
    // A key that got no place above has no section in the recorded lines. It goes to the end of
    // the file with a section line of its own.
    for (qsizetype k = 0; k < keys.size(); ++k) {
        if (placed[k])
            continue;
        if (!endsWithLineEnd(out, m_utf16))
            out += m_lineEnd;
        // Puts one blank line before the section, unless the text already ends with one.
        if (!out.endsWith(m_lineEnd + m_lineEnd))
            out += m_lineEnd;
        put(u'[' + keys[k].path + u']');
        putRest(k);
        out += m_lineEnd;
    }
    return out;
}

const RegKey *RegFile::key(const QString &path) const
{
    const qsizetype i = findKey(keys, path);
    // The pointer leads into the key list and holds only until that list is changed.
    return i < 0 ? nullptr : &keys[i];
}

const RegValue *RegFile::value(const QString &keyPath, const QString &name) const
{
    const RegKey *k = key(keyPath);
    if (!k)
        return nullptr;
    for (const RegValue &v : k->values) {
        if (sameName(v.name, name))
            return &v;
    }
    return nullptr;
}

// Changes the key list alone and leaves the recorded lines as they are; serialise() finds the
// difference by comparing the two. A missing key is created here, with the path spelled as given.
void RegFile::setValue(const QString &keyPath, const RegValue &value)
{
    qsizetype i = findKey(keys, keyPath);
    if (i < 0) {
        keys.append(RegKey{keyPath, {}});
        i = keys.size() - 1;
    }
    putValue(keys[i], value);
}

bool RegFile::isStorableName(const QString &name)
{
    // A name has to fit on one line of the file, and the parser refuses a line that contains a NUL
    // or broken UTF-16.
    return name.isValidUtf16() && !name.contains(QChar(0)) && !name.contains(u'\n') &&
           !name.contains(u'\r');
}

QByteArray RegTextData(const QString &text)
{
    // The two extra bytes stay zero and are the terminator: "£" gives A3 00 00 00, and an empty
    // text gives 00 00.
    QByteArray data(text.size() * 2 + 2, '\0');
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        data[2 * i] = static_cast<char>(unit & 0xff);
        data[2 * i + 1] = static_cast<char>(unit >> 8);
    }
    return data;
}

std::optional<QString> RegDataAsText(quint32 type, const QByteArray &data)
{
    // Empty data counts as empty text whatever its type, so this comes before the type check.
    if (data.isEmpty())
        return QString();
    if (type != RegSz && type != RegExpandSz)
        return std::nullopt;
    // An odd last byte is half a character: dropped, like the registry's own readers.
    QString text = fromUtf16Le(data, data.size() / 2);
    // The text ends at the first NUL, be it the terminator or one further in: 41 00 00 00 42 00
    // gives "A".
    const qsizetype nul = text.indexOf(QChar(0));
    if (nul >= 0)
        text.truncate(nul);
    return text;
}

std::optional<qint32> ParseSettingInteger(const QString &text)
{
    QStringView digits(text);
    if (digits.startsWith(u'-') || digits.startsWith(u'+'))
        digits = digits.sliced(1);
    if (digits.isEmpty())
        return std::nullopt;
    // toInt alone would also accept blanks around the number, so the characters are checked first.
    // The range is left to toInt: 2147483647 is accepted, while 2147483648 passes this loop and
    // fails there.
    for (QChar c : digits) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
    }
    bool ok = false;
    const qint32 number = text.toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    return number;
}

} // namespace corvelle
