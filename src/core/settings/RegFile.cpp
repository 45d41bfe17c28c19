#include "core/settings/RegFile.h"

#include <QStringDecoder>
#include <QStringList>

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
        const auto low = static_cast<quint8>(data[2 * i]);
        const auto high = static_cast<quint8>(data[2 * i + 1]);
        text[i] = QChar(static_cast<char16_t>(high << 8 | low));
    }
    return text;
}

// 1 to maxDigits hexadecimal digits, nothing else.
std::optional<quint32> parseHex(QStringView text, qsizetype maxDigits)
{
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

std::optional<QString> decodeText(const QByteArray &bytes)
{
    QByteArrayView body(bytes);
    auto encoding = QStringConverter::Utf8;
    if (body.startsWith("\xFF\xFE")) {
        encoding = QStringConverter::Utf16LE;
        body = body.sliced(2);
        if (body.size() % 2 != 0)
            return std::nullopt;
    } else if (body.startsWith("\xEF\xBB\xBF")) {
        body = body.sliced(3);
    }
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless |
                                         QStringConverter::Flag::ConvertInitialBom);
    QString text = decoder.decode(body);
    if (decoder.hasError() || text.contains(QChar(0)))
        return std::nullopt;
    return text;
}

// A "quoted" text starting at pos, where \\ and \" are the only escapes. On
// success pos is just past the closing quote.
std::optional<QString> parseQuoted(const QString &line, qsizetype &pos)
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
        for (int digit; i < list.size() && digits < 2 && (digit = hexValue(list[i])) >= 0; ++i) {
            byte = byte * 16 + digit;
            ++digits;
        }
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
    if (value.type != RegSz || data.size() < 2 || data.size() % 2 != 0 ||
        !data.endsWith(QByteArrayView("\0\0", 2)))
        return std::nullopt;
    const QString text = fromUtf16Le(data, data.size() / 2 - 1);
    if (!text.isValidUtf16() || text.contains(QChar(0)) || text.contains(u'\n') ||
        text.contains(u'\r'))
        return std::nullopt;
    return text;
}

QString valueLine(const RegValue &value)
{
    QString line = value.name.isEmpty() ? QStringLiteral("@=") : quoted(value.name) + u'=';
    if (const auto text = plainText(value))
        return line + quoted(*text);
    if (value.type == RegDword && value.data.size() == 4) {
        quint32 number = 0;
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

void removeValue(RegKey &key, const QString &name)
{
    key.values.removeIf([&](const RegValue &v) { return sameName(v.name, name); });
}

class Parser
{
public:
    explicit Parser(const QString &text) : m_lines(text.split(u'\n'))
    {
        for (QString &line : m_lines) {
            if (line.endsWith(u'\r'))
                line.chop(1);
        }
    }

    std::optional<RegFile> run()
    {
        if (m_lines.first().trimmed() != kHeader)
            return fail(QStringLiteral("not a registry file (no header)"));
        for (m_at = 1; m_at < m_lines.size(); ++m_at) {
            const QString line = m_lines[m_at].trimmed();
            if (line.isEmpty() || line.startsWith(u';'))
                continue;
            const bool ok = line.startsWith(u'[')                            ? keyLine(line)
                            : line.startsWith(u'"') || line.startsWith(u'@') ? valueLine(line)
                                                                             : false;
            if (!ok)
                return fail(m_error.isEmpty() ? QStringLiteral("unexpected text") : m_error);
        }
        return m_file;
    }

    QString error;

private:
    std::optional<RegFile> fail(const QString &why)
    {
        error = QStringLiteral("line %1: %2").arg(m_at + 1).arg(why);
        return std::nullopt;
    }

    bool keyLine(const QString &line)
    {
        if (!line.endsWith(u']') || line.size() < 3)
            return false;
        QString path = line.mid(1, line.size() - 2);
        if (path.startsWith(u'-')) {
            path.remove(0, 1);
            if (path.isEmpty())
                return false;
            m_file.keys.removeIf([&](const RegKey &k) {
                return sameName(k.path, path) ||
                       k.path.startsWith(path + u'\\', Qt::CaseInsensitive);
            });
            m_current = -1;
            return true;
        }
        m_current = findKey(m_file.keys, path);
        if (m_current < 0) {
            m_file.keys.append(RegKey{path, {}});
            m_current = m_file.keys.size() - 1;
        }
        return true;
    }

    bool valueLine(const QString &line)
    {
        if (m_current < 0) {
            m_error = QStringLiteral("value outside a key");
            return false;
        }
        qsizetype pos = 0;
        QString name;
        if (line[0] == u'@') {
            pos = 1;
        } else if (auto parsed = parseQuoted(line, pos)) {
            name = *parsed;
        } else {
            m_error = QStringLiteral("bad value name");
            return false;
        }
        QString data = line.mid(pos).trimmed();
        if (!data.startsWith(u'=')) {
            m_error = QStringLiteral("no '=' after the value name");
            return false;
        }
        data = data.mid(1).trimmed();
        RegKey &key = m_file.keys[m_current];
        if (data == u"-") {
            removeValue(key, name);
            return true;
        }
        const auto value = valueData(name, data);
        if (!value) {
            m_error = QStringLiteral("bad data for value \"%1\"").arg(name);
            return false;
        }
        putValue(key, *value);
        return true;
    }

    std::optional<RegValue> valueData(const QString &name, QString data)
    {
        if (data.startsWith(u'"')) {
            qsizetype pos = 0;
            const auto text = parseQuoted(data, pos);
            if (!text || pos != data.size())
                return std::nullopt;
            return RegValue::text(name, *text);
        }
        if (data.startsWith(QLatin1String("dword:"), Qt::CaseInsensitive)) {
            const auto number = parseHex(QStringView(data).sliced(6), 8);
            if (!number)
                return std::nullopt;
            QByteArray bytes(4, '\0');
            for (int i = 0; i < 4; ++i)
                bytes[i] = static_cast<char>(*number >> (8 * i) & 0xff);
            return RegValue{name, RegDword, bytes};
        }
        if (!data.startsWith(QLatin1String("hex"), Qt::CaseInsensitive))
            return std::nullopt;
        quint32 type = RegBinary;
        qsizetype colon = 3;
        if (data.size() > 3 && data[3] == u'(') {
            const qsizetype close = data.indexOf(u')');
            const auto number =
                close > 4 ? parseHex(QStringView(data).sliced(4, close - 4), 8) : std::nullopt;
            if (!number)
                return std::nullopt;
            type = *number;
            colon = close + 1;
        }
        if (colon >= data.size() || data[colon] != u':')
            return std::nullopt;
        QString list = data.mid(colon + 1);
        while (list.endsWith(u'\\')) {
            list.chop(1);
            // A value continued onto nothing is a file cut off in the middle.
            if (++m_at >= m_lines.size() || m_lines[m_at].trimmed().isEmpty())
                return std::nullopt;
            list += m_lines[m_at].trimmed();
        }
        const auto bytes = parseHexBytes(list);
        if (!bytes)
            return std::nullopt;
        return RegValue{name, type, *bytes};
    }

    QStringList m_lines;
    qsizetype m_at = 0;
    qsizetype m_current = -1;
    QString m_error;
    RegFile m_file;
};

} // namespace

RegValue RegValue::text(const QString &name, const QString &text)
{
    return RegValue{name, RegSz, RegTextData(text)};
}

std::optional<RegFile> RegFile::parse(const QByteArray &bytes, QString *error)
{
    const auto text = decodeText(bytes);
    if (!text) {
        if (error)
            *error = QStringLiteral("not UTF-8 or UTF-16LE text");
        return std::nullopt;
    }
    Parser parser(*text);
    auto file = parser.run();
    if (error)
        *error = parser.error;
    return file;
}

QByteArray RegFile::serialise() const
{
    QString out = kHeader + QStringLiteral("\n\n");
    for (const RegKey &key : keys) {
        out += u'[' + key.path + QStringLiteral("]\n");
        for (const RegValue &value : key.values)
            out += valueLine(value) + u'\n';
        out += u'\n';
    }
    return out.toUtf8();
}

const RegKey *RegFile::key(const QString &path) const
{
    const qsizetype i = findKey(keys, path);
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
    return name.isValidUtf16() && !name.contains(QChar(0)) && !name.contains(u'\n') &&
           !name.contains(u'\r');
}

QByteArray RegTextData(const QString &text)
{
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
    if (data.isEmpty())
        return QString();
    if (type != RegSz && type != RegExpandSz)
        return std::nullopt;
    // An odd last byte is half a character: dropped, like the registry's own readers.
    QString text = fromUtf16Le(data, data.size() / 2);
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
