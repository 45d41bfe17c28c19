#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <optional>

namespace corvelle {

// Registry value types, numbered as Windows numbers them.
enum RegType : quint32 {
    RegNone = 0,
    RegSz = 1,
    RegExpandSz = 2,
    RegBinary = 3,
    RegDword = 4,
    RegMultiSz = 7,
    RegQword = 11,
};

// One named value with its type and its data exactly as the registry holds it:
// texts are UTF-16LE followed by a NUL, a dword is four little-endian bytes.
struct RegValue
{
    QString name; // empty for a key's default value ("@")
    quint32 type = RegSz;
    QByteArray data;

    bool operator==(const RegValue &) const = default;

    static RegValue text(const QString &name, const QString &text);
};

struct RegKey
{
    QString path; // as written in the file, e.g. HKEY_CURRENT_USER\Software\...
    QList<RegValue> values;

    bool operator==(const RegKey &) const = default;
};

// A file in the text format of a Windows registry export
// ("Windows Registry Editor Version 5.00"). Key paths and value names compare
// without regard to case, as in the registry.
//
// A file that was read keeps its own text: saving it again writes every line
// as it was, comments and lines that could not be read included, in the
// file's encoding and line ends; only a value that was changed gets a new
// line, in the place of its old one, and a new value goes to the end of its
// key's section.
class RegFile
{
public:
    // Reads UTF-8 (with or without a BOM; a line that is not UTF-8 is read as
    // Windows-1252) or UTF-16LE with its BOM. Returns nothing only when the
    // bytes are not a registry export at all (no header line); *error then
    // says why. Lines that cannot be read are skipped and kept; *error names
    // the first of them.
    static std::optional<RegFile> parse(const QByteArray &bytes, QString *error = nullptr);

    // A file that was read: its own encoding and line ends. A new one: UTF-8
    // without a BOM; long binary data is wrapped as regedit wraps it.
    QByteArray serialise() const;

    const RegKey *key(const QString &path) const;
    const RegValue *value(const QString &keyPath, const QString &name) const;
    // Replaces the value of that name whatever its type, or appends it; the key
    // is appended when missing. Everything else keeps its place.
    void setValue(const QString &keyPath, const RegValue &value);

    // Value names and key paths this format can hold: no line breaks, no NUL.
    static bool isStorableName(const QString &name);

    // What the file holds; serialise() writes what is here.
    QList<RegKey> keys;

private:
    // One line of a file that was read, a value continued over several
    // lines counting as one.
    struct Line
    {
        qsizetype begin = 0; // the bytes as read, its line end included
        qsizetype size = 0;
        QString keyPath;               // a value line's key
        std::optional<RegValue> value; // a value line that gives its value's data
        qsizetype keyIndex = -1;       // where that value was put in keys
        qsizetype valueIndex = -1;
        QString appendKey; // the key whose new values follow this line
        qsizetype appendIndex = -1;
    };

    class Parser;

    QByteArray encoded(const QString &text) const;

    QByteArray m_source; // the bytes that were read
    QList<Line> m_lines; // empty for a file made in memory
    bool m_utf16 = false;
    QByteArray m_lineEnd = "\n";
};

// A text value's data: the text's UTF-16LE code units and one terminating NUL.
QByteArray RegTextData(const QString &text);

// The text read of a value: empty data gives empty text whatever the type; a
// REG_SZ or REG_EXPAND_SZ gives its text up to the first NUL, unexpanded; any
// other type with data gives nothing (the caller reports the wrong type).
std::optional<QString> RegDataAsText(quint32 type, const QByteArray &data);

// An integer setting's text: decimal digits with an optional sign, no blanks,
// within the 32-bit range. Anything else gives nothing.
std::optional<qint32> ParseSettingInteger(const QString &text);

} // namespace corvelle
