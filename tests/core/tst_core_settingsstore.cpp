/*
 * Runs the settings store against real files: tests seed or inspect Mossgrove/Corvelle.reg in a
 * temporary config folder, act through SettingsStore, RegFile or SettingsFileLock, then compare
 * values, raised errors and file bytes. Qt Test calls init before and cleanup after each data row,
 * so rows share nothing on disk; XDG_CONFIG_HOME points the store at the current folder. A
 * function ending in _data supplies the rows for its namesake without the suffix. The later tests
 * start the helper program store_writer, which inherits that variable, and kill it or let it
 * compete for the lock. The helper must stand beside the test program.
 */
#include "core/calc/Errors.h"
#include "core/settings/RegFile.h"
#include "core/settings/SettingsFile.h"
#include "core/settings/SettingsStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

#include <sys/stat.h>

using corvelle::RegFile;
using corvelle::RegKey;
using corvelle::RegValue;

namespace {

// The store is addressed by this short section name, while the file spells out the full registry
// path in kKey. The last two parts of that path return as the folder and file name on disk,
// Mossgrove/Corvelle.reg, so these constants and storeFile() have to change together.
const QString kSection = QStringLiteral("Corvelle");
const QString kKey = QStringLiteral("HKEY_CURRENT_USER\\Software\\Mossgrove\\Corvelle");
// The blank line belongs to the constant: tests cut a section out of a whole file with
// mid(kHeader.size()), which must land exactly on the opening bracket of the key line.
const QByteArray kHeader = "Windows Registry Editor Version 5.00\n\n";

// A file holding the Corvelle section with the given value lines.
QByteArray sectionFile(const QByteArray &lines)
{
    // The two line ends close the last value line and add one blank line, the form in which a
    // store saves a new file. Tests that append more lines therefore chop one byte first. With
    // empty lines the key line is followed by two blank lines.
    return kHeader + "[HKEY_CURRENT_USER\\Software\\Mossgrove\\Corvelle]\n" + lines + "\n\n";
}

// Bytes as a regedit hex list: "61,00,62,00".
QByteArray hexList(const QByteArray &bytes)
{
    // The cast to quint8 keeps bytes from 0x80 up from turning negative where char is signed, and
    // the padding keeps two digits per byte: 0x0a gives "a" and then "0a", 0xa3 gives "a3".
    QByteArrayList items;
    for (char byte : bytes)
        items.append(QByteArray::number(static_cast<quint8>(byte), 16).rightJustified(2, '0'));
    return items.join(',');
}

// Text as the registry keeps it, UTF-16LE, without adding a NUL.
QByteArray utf16le(const QString &text)
{
    // Low byte first, one UTF-16 unit at a time: £ is U+00A3 and becomes a3 00. Surrogates are
    // copied as they come, paired or not. Callers that want a terminator put the NUL into the text
    // themselves.
    QByteArray bytes;
    for (QChar c : text) {
        bytes.append(static_cast<char>(c.unicode() & 0xff));
        bytes.append(static_cast<char>(c.unicode() >> 8));
    }
    return bytes;
}

// A file that cannot be opened gives an empty array, which compares equal to the content of an
// empty file. Tests that care about the difference ask QFile::exists as well.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The checks inside return from this helper only, so a failed write is recorded as a failure while
// the calling test still goes on to its next statement. The file is closed, and its buffer
// flushed, when the QFile goes out of scope.
void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace

// Fixture whose state is one temporary config folder per test row plus the value XDG_CONFIG_HOME
// had before the run. The helpers derive their paths from m_config, so they may be called only
// between init and cleanup.
class TestSettingsStore : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_config;
    QByteArray m_oldConfig;
    // Kept apart from the old value so that a variable that was set but empty is restored as empty
    // and one that was unset is unset again.
    bool m_hadConfig = false;

    QString keyFolder() const { return m_config->path() + QStringLiteral("/Mossgrove"); }
    QString storeFile() const { return keyFolder() + QStringLiteral("/Corvelle.reg"); }

    // Makes the given bytes the whole stored file. The key folder is made first, since init leaves
    // the config folder empty. Seeding has to come before the store's first read if the test is
    // about what that read finds.
    void seed(const QByteArray &bytes)
    {
        QVERIFY(QDir().mkpath(keyFolder()));
        writeAll(storeFile(), bytes);
    }

    // Files the store has put aside, sorted by name. Tests that damage the file twice take index 1
    // as the later one, so they depend on later names sorting after earlier ones.
    QStringList asideFiles() const
    {
        return QDir(keyFolder())
            .entryList({QStringLiteral("Corvelle.reg.corrupt-*")}, QDir::Files, QDir::Name);
    }

    // Parses the file directly, past the store, so that a test sees keys, types and order and not
    // just the text the store returns. The result is empty when the bytes are no registry export;
    // callers check it before use.
    std::optional<RegFile> storedFile() const { return RegFile::parse(readAll(storeFile())); }

    // Needs the application object, because applicationDirPath is worked out from it. The helper's
    // first argument picks what it does: spin, hold, serve or loop.
    QString writerPath() const
    {
        return QCoreApplication::applicationDirPath() + QStringLiteral("/store_writer");
    }

private slots:
    void initTestCase()
    {
        // Saved before the first init overwrites the variable; initTestCase runs once, ahead of
        // all rows.
        m_hadConfig = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
        m_oldConfig = qgetenv("XDG_CONFIG_HOME");
    }

    // Every test starts with an empty per-user config folder of its own.
    void init()
    {
        m_config = std::make_unique<QTemporaryDir>();
        QVERIFY(m_config->isValid());
        // Set before a store is constructed in the row, and in the process environment, so that
        // helpers started with QProcess inherit it and work on the same folder.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config->path()));
    }

    // Destroying the QTemporaryDir removes the folder with everything in it. The variable still
    // names the removed folder until the next init or cleanupTestCase.
    void cleanup() { m_config.reset(); }

    void cleanupTestCase()
    {
        if (m_hadConfig)
            qputenv("XDG_CONFIG_HOME", m_oldConfig);
        else
            qunsetenv("XDG_CONFIG_HOME");
    }

    void readText_data()
    {
        // A null array and an empty one mean different things here: readText seeds nothing for
        // null, so the store meets a missing file and not an empty one.
        QTest::addColumn<QByteArray>("file"); // null: no file at all
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("error");

        const QString none;
        const QString wrongType = QStringLiteral("Invalid data type for 'V'");
        QTest::newRow("no file") << QByteArray() << "dflt" << none;
        QTest::newRow("only another section")
            << kHeader + "[HKEY_CURRENT_USER\\Software\\Mossgrove\\Other]\n\"V\"=\"x\"\n"
            << "dflt" << none;
        QTest::newRow("value absent") << sectionFile("\"W\"=\"x\"") << "dflt" << none;
        QTest::newRow("empty text is not absent") << sectionFile("\"V\"=\"\"") << "" << none;
        QTest::newRow("text") << sectionFile("\"V\"=\"17.5\"") << "17.5" << none;
        QTest::newRow("escapes") << sectionFile("\"V\"=\"C:\\\\dir\\\"x\\\"\"") << "C:\\dir\"x\""
                                 << none;
        QTest::newRow("UTF-8 symbols") << sectionFile("\"V\"=\"£ € ¥\"") << "£ € ¥" << none;
        // hex(2) is the expandable text type. The 7 counts the six characters of %TEMP% and the
        // terminating NUL; the text comes back without the NUL and with the percent signs still in
        // it.
        QTest::newRow("expandable text is not expanded")
            << sectionFile("\"V\"=hex(2):" + hexList(utf16le(QString::fromUtf16(u"%TEMP%\0", 7))))
            << "%TEMP%" << none;
        // Six units are stored, a b NUL c d NUL, and two are read. What follows the first NUL
        // stays in the file but never reaches the caller.
        QTest::newRow("text ends at the first NUL")
            << sectionFile("\"V\"=hex(1):" + hexList(utf16le(QString::fromUtf16(u"ab\0cd\0", 6))))
            << "ab" << none;
        QTest::newRow("text continued over lines")
            << sectionFile("\"V\"=hex(1):61,00,\\\n  62,00,\\\n  00,00") << "ab" << none;
        // A value that exists with a type other than text raises an error and does not fall back
        // to the default. The default is for values that are absent, so a caller can tell a wrong
        // type from a missing value.
        QTest::newRow("dword") << sectionFile("\"V\"=dword:00000001") << none << wrongType;
        QTest::newRow("binary") << sectionFile("\"V\"=hex:01") << none << wrongType;
        QTest::newRow("multi-string")
            << sectionFile("\"V\"=hex(7):61,00,00,00,00,00") << none << wrongType;
        QTest::newRow("qword") << sectionFile("\"V\"=hex(b):01,00,00,00,00,00,00,00") << none
                               << wrongType;
        // Without data the type no longer matters: binary and dword values of length zero both
        // read as empty text, with neither an error nor the default.
        QTest::newRow("binary without data") << sectionFile("\"V\"=hex:") << "" << none;
        QTest::newRow("dword type without data") << sectionFile("\"V\"=hex(4):") << "" << none;
        // Lines are applied in file order, as an import would: the second line removes what the
        // first one set, so the value counts as absent.
        QTest::newRow("deleted value") << sectionFile("\"V\"=\"x\"\n\"V\"=-") << "dflt" << none;
        // Deleting a key takes its subkeys along. The bracket names only the Mossgrove key, yet
        // the Corvelle section read before it is gone.
        QTest::newRow("deleted parent key")
            << sectionFile("\"V\"=\"x\"") + "[-HKEY_CURRENT_USER\\Software\\Mossgrove]\n"
            << "dflt" << none;
        QTest::newRow("names ignore case") << sectionFile("\"v\"=\"x\"") << "x" << none;
        // The later line replaces type and data together. Were the dword's type to survive, this
        // row would raise the wrong-type error. The dword also shows that fewer than eight digits
        // are accepted.
        QTest::newRow("later line wins")
            << sectionFile("\"V\"=dword:1\n\"V\"=\"b\"") << "b" << none;
        QTest::newRow("comments and blank lines")
            << sectionFile("; kept by hand\n\n\"V\"=\"x\"") << "x" << none;
        // The replace applies to the section text alone and is done before the three BOM bytes are
        // put in front.
        QTest::newRow("BOM and CRLF")
            << "\xEF\xBB\xBF" + sectionFile("\"V\"=\"x\"").replace("\n", "\r\n") << "x" << none;
        // The text is decoded from UTF-8 first, so £ becomes one UTF-16 unit and then the bytes a3
        // 00. Encoding the UTF-8 bytes one by one would give two wrong characters.
        QTest::newRow("UTF-16LE export from Windows")
            << "\xFF\xFE" + utf16le(QString::fromUtf8(sectionFile("\"V\"=\"£\""))
                                        .replace(QStringLiteral("\n"), QStringLiteral("\r\n")))
            << "£" << none;
    }

    void readText()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, expected);
        QFETCH(QString, error);
        if (!file.isNull())
            seed(file);

        SettingsStore store;
        try {
            QCOMPARE(store.ReadSettingText(kSection, QStringLiteral("V"), QStringLiteral("dflt")),
                     expected);
            // Needed for the wrong-type rows: they expect a null string, which QCOMPARE takes as
            // equal to an empty one, so a read that wrongly returned "" would pass the comparison
            // above. In the other rows a raised error fails below, as its message differs from the
            // empty expected one.
            QVERIFY2(error.isEmpty(), "no error was raised");
        } catch (const corvelle::Error &e) {
            QCOMPARE(e.message(), error);
        }
        if (!file.isNull())
            QCOMPARE(readAll(storeFile()), file); // reading never rewrites the file
    }

    void readNumber_data()
    {
        QTest::addColumn<QByteArray>("line"); // empty: no value
        QTest::addColumn<int>("expected");
        QTest::addColumn<QString>("error");

        const QString none;
        // 466 is the default readNumber passes in, so a row expecting 466 means that the stored
        // text was not taken as a number. No row stores 466 itself, which would blur the two
        // cases.
        QTest::newRow("absent") << QByteArray() << 466 << none;
        QTest::newRow("plain") << QByteArrayLiteral("\"Left\"=\"12\"") << 12 << none;
        QTest::newRow("negative") << QByteArrayLiteral("\"Left\"=\"-7\"") << -7 << none;
        QTest::newRow("plus sign") << QByteArrayLiteral("\"Left\"=\"+3\"") << 3 << none;
        QTest::newRow("leading zeros") << QByteArrayLiteral("\"Left\"=\"007\"") << 7 << none;
        QTest::newRow("largest") << QByteArrayLiteral("\"Left\"=\"2147483647\"") << 2147483647
                                 << none;
        // Written as a sum because 2147483648 does not fit an int; a plain -2147483648 would have
        // a wider type and not match the int column.
        QTest::newRow("smallest") << QByteArrayLiteral("\"Left\"=\"-2147483648\"")
                                  << int(-2147483647 - 1) << none;
        // One above the int range gives the default. It is neither clamped to 2147483647 nor
        // wrapped round to a negative number. The rows after it show that text is taken whole or
        // not at all: "1.5" does not become 1, and blanks are not trimmed.
        QTest::newRow("too large") << QByteArrayLiteral("\"Left\"=\"2147483648\"") << 466 << none;
        QTest::newRow("empty") << QByteArrayLiteral("\"Left\"=\"\"") << 466 << none;
        QTest::newRow("sign alone") << QByteArrayLiteral("\"Left\"=\"-\"") << 466 << none;
        QTest::newRow("letters") << QByteArrayLiteral("\"Left\"=\"abc\"") << 466 << none;
        QTest::newRow("fraction") << QByteArrayLiteral("\"Left\"=\"1.5\"") << 466 << none;
        QTest::newRow("blank before") << QByteArrayLiteral("\"Left\"=\" 12\"") << 466 << none;
        QTest::newRow("blank after") << QByteArrayLiteral("\"Left\"=\"12 \"") << 466 << none;
        QTest::newRow("Pascal hex") << QByteArrayLiteral("\"Left\"=\"$1F\"") << 466 << none;
        QTest::newRow("C hex") << QByteArrayLiteral("\"Left\"=\"0x1F\"") << 466 << none;
        // These are Arabic-Indic digits for 12. Unicode counts them as decimal digits, but the
        // store takes ASCII digits only.
        QTest::newRow("other digits") << QByteArray("\"Left\"=\"١٢\"") << 466 << none;
        // The five stored units are 1 2 NUL x NUL. The text is cut at the NUL before it is read as
        // a number, so the x does no harm and 12 results.
        QTest::newRow("number cut at NUL")
            << "\"Left\"=hex(1):" + hexList(utf16le(QString::fromUtf16(u"12\0x\0", 5))) << 12
            << none;
        // The expected 0 is a filler: the read must raise the error, and the check after the
        // comparison fails the row if it does not.
        QTest::newRow("dword") << QByteArrayLiteral("\"Left\"=dword:0000000c") << 0
                               << QStringLiteral("Invalid data type for 'Left'");
    }

    void readNumber()
    {
        QFETCH(QByteArray, line);
        QFETCH(int, expected);
        QFETCH(QString, error);
        seed(sectionFile(line));

        SettingsStore store;
        try {
            QCOMPARE(store.ReadSettingNumber(kSection, QStringLiteral("Left"), 466), expected);
            QVERIFY2(error.isEmpty(), "no error was raised");
        } catch (const corvelle::Error &e) {
            QCOMPARE(e.message(), error);
        }
    }

    void writeAndReadBack_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("readBack");
        // Two forms occur. Text that fits on one line is written in quotes, with quotes and
        // backslashes escaped; text with a line break, a NUL or a lone surrogate goes out as
        // hex(1), UTF-16LE with a terminating NUL.
        QTest::addColumn<QByteArray>("line"); // as it must stand in the file

        QTest::newRow("rate") << "17.5"
                              << "17.5" << QByteArray("\"TaxRate\"=\"17.5\"");
        QTest::newRow("empty") << ""
                               << "" << QByteArray("\"TaxRate\"=\"\"");
        QTest::newRow("pound") << "£"
                               << "£" << QByteArray("\"TaxRate\"=\"£\"");
        QTest::newRow("euro") << "€"
                              << "€" << QByteArray("\"TaxRate\"=\"€\"");
        QTest::newRow("yen") << "¥"
                             << "¥" << QByteArray("\"TaxRate\"=\"¥\"");
        QTest::newRow("quote and backslash")
            << "a\"b\\c"
            << "a\"b\\c" << QByteArray("\"TaxRate\"=\"a\\\"b\\\\c\"");
        // The line break decides the form. In quotes it would end the line and leave the rest to
        // be read as file syntax; as hex the five characters and the NUL make twelve harmless
        // bytes.
        QTest::newRow("looks like file syntax")
            << "\"]=-\n"
            << "\"]=-\n"
            << "\"TaxRate\"=hex(1):" + hexList(utf16le(QString::fromUtf16(u"\"]=-\n\0", 6)));
        QTest::newRow("line breaks kept")
            << "1\r\n2"
            << "1\r\n2" << QByteArray("\"TaxRate\"=hex(1):31,00,0d,00,0a,00,32,00,00,00");
        // Writing keeps the three units a NUL b and adds a terminator, eight bytes in all, but
        // reading stops at the first NUL. The value that comes back is thus shorter than the one
        // stored.
        QTest::newRow("NUL ends the text")
            << QString::fromUtf16(u"a\0b", 3) << "a"
            << QByteArray("\"TaxRate\"=hex(1):61,00,00,00,62,00,00,00");
        // A surrogate without its partner has no UTF-8 form, so quotes could not carry it. As hex,
        // U+D800 becomes 00,d8, followed by the terminator.
        QTest::newRow("lone surrogate kept") << QString(QChar(0xD800)) << QString(QChar(0xD800))
                                             << QByteArray("\"TaxRate\"=hex(1):00,d8,00,00");
    }

    void writeAndReadBack()
    {
        QFETCH(QString, value);
        QFETCH(QString, readBack);
        QFETCH(QByteArray, line);

        // Writing and reading use separate temporary stores, so the value has to travel through
        // the file.
        SettingsStore().WriteSettingText(kSection, QStringLiteral("TaxRate"), value);
        QCOMPARE(SettingsStore().ReadSettingText(kSection, QStringLiteral("TaxRate"),
                                                 QStringLiteral("17.5")),
                 readBack);
        // The line ends on both sides make this a match on a whole line. It also covers the row
        // whose value equals the default 17.5, where the read alone would succeed even if nothing
        // had been saved.
        QVERIFY2(readAll(storeFile()).contains("\n" + line + "\n"), readAll(storeFile()));
    }

    // A first start writes the rate and nothing else; the folder holds no
    // temporary file afterwards, only the lock file, which stays.
    void firstWriteMakesOnlyTheSection()
    {
        SettingsStore store;
        // Constructing the store is enough to make the key folder. The section file comes only
        // with the first write; the read in between must not create it.
        QVERIFY(QFileInfo(keyFolder()).isDir());
        QCOMPARE(store.ReadSettingText(kSection, QStringLiteral("TaxRate"), QStringLiteral("17.5")),
                 QStringLiteral("17.5"));
        QVERIFY(!QFile::exists(storeFile()));

        store.WriteSettingText(kSection, QStringLiteral("TaxRate"), QStringLiteral("17.5"));
        QCOMPARE(readAll(storeFile()), sectionFile("\"TaxRate\"=\"17.5\""));
        // Hidden entries are listed too, because the temporary copies of a save have names that
        // begin with a dot.
        QCOMPARE(
            QDir(keyFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            (QStringList{QStringLiteral("Corvelle.reg"), QStringLiteral("Corvelle.reg.lock")}));

        // Numbers are stored as text, and a new value goes directly after the last value of its
        // section, ahead of the blank line that closes it.
        store.WriteSettingNumber(kSection, QStringLiteral("Left"), -466);
        QCOMPARE(readAll(storeFile()), sectionFile("\"TaxRate\"=\"17.5\"\n\"Left\"=\"-466\""));
    }

    // A write replaces one value, whatever its type was, and keeps every other
    // key and value as it was, in its place.
    void writeKeepsEverythingElse()
    {
        QByteArray blob;
        // The cast keeps the low eight bits of i * 7. As 7 and 256 have no common factor, the
        // first 256 steps give every byte value once, so the blob also holds NUL, line ends,
        // quotes and bytes from 0x80 up.
        for (int i = 0; i < 300; ++i)
            blob.append(static_cast<char>(i * 7));
        const QByteArray before =
            kHeader +
            "[HKEY_CURRENT_USER\\Software\\Mossgrove\\Before]\n\"Blob\"=hex:" + hexList(blob) +
            "\n@=\"default\"\n\n" +
            sectionFile("\"TaxRate\"=\"17.5\"\n\"Left\"=dword:0000000c\n\"Multi\"=hex(7):61,00,"
                        "00,00,00,00\n\"MoneySym\"=\"€\"")
                .mid(kHeader.size()) +
            "[HKEY_CURRENT_USER\\Software\\Mossgrove\\Corvelle\\Sub]\n\"X\"=dword:ffffffff\n";
        seed(before);
        const auto original = RegFile::parse(before);
        QVERIFY(original);

        SettingsStore store;
        // The three writes cover three cases: a dword replaced by text, a name that differs only
        // in case, and a name not there yet.
        store.WriteSettingNumber(kSection, QStringLiteral("Left"), 100);
        store.WriteSettingText(kSection, QStringLiteral("taxrate"), QStringLiteral("20"));
        store.WriteSettingText(kSection, QStringLiteral("Sound"), QStringLiteral("1"));

        const auto after = storedFile();
        QVERIFY(after);
        QCOMPARE(after->keys.size(), 3);
        QCOMPARE(after->keys[0], original->keys[0]);
        QCOMPARE(after->keys[2], original->keys[2]);
        // Order counts as well as content. Left stays second although its type changed, TaxRate
        // keeps the spelling it had in the file and not the caller's "taxrate", and Sound comes
        // last. The multi-string is taken from the parsed original, so its type and bytes must be
        // unchanged.
        const QList<RegValue> expected{
            RegValue::text(QStringLiteral("TaxRate"), QStringLiteral("20")),
            RegValue::text(QStringLiteral("Left"), QStringLiteral("100")),
            original->keys[1].values[2],
            RegValue::text(QStringLiteral("MoneySym"), QStringLiteral("€")),
            RegValue::text(QStringLiteral("Sound"), QStringLiteral("1")),
        };
        QCOMPARE(after->keys[1].values, expected);
        QCOMPARE(store.ReadSettingNumber(kSection, QStringLiteral("Left"), 0), 100);
    }

    // Storing the value the file already holds, in the same type, leaves the
    // file alone (the rate is stored back at every start); anything else saves
    // a new file in its place.
    void unchangedValueIsNotSavedAgain_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<QByteArray>("after");

        QTest::newRow("same text") << QByteArray("\"TaxRate\"=\"17.5\"") << "TaxRate"
                                   << "17.5" << false << QByteArray("\"TaxRate\"=\"17.5\"");
        QTest::newRow("other text") << QByteArray("\"TaxRate\"=\"17.5\"") << "TaxRate"
                                    << "20" << true << QByteArray("\"TaxRate\"=\"20\"");
        // dword:0000000c is 12, the same number, but not the same type. It has to be saved, or a
        // later text read would still raise the wrong-type error.
        QTest::newRow("same digits as a dword") << QByteArray("\"Left\"=dword:0000000c") << "Left"
                                                << "12" << true << QByteArray("\"Left\"=\"12\"");
        QTest::newRow("new name") << QByteArray("\"TaxRate\"=\"17.5\"") << "Sound"
                                  << "0" << true
                                  << QByteArray("\"TaxRate\"=\"17.5\"\n\"Sound\"=\"0\"");
    }

    void unchangedValueIsNotSavedAgain()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QString, name);
        QFETCH(QString, value);
        QFETCH(bool, saved);
        QFETCH(QByteArray, after);
        seed(sectionFile(stored));
        // A save replaces the file by another one: a new inode.
        const auto inode = [this] {
            // The new file is written while the old one still exists, so the two cannot share an
            // inode number. A failed stat gives 0; the check on before makes sure that a missing
            // file is not mistaken for an unchanged one.
            struct stat info = {};
            return ::stat(QFile::encodeName(storeFile()).constData(), &info) == 0 ? info.st_ino
                                                                                  : ino_t(0);
        };
        const ino_t before = inode();
        QVERIFY(before != 0);

        SettingsStore().WriteSettingText(kSection, name, value);
        QCOMPARE(inode() != before, saved);
        QCOMPARE(readAll(storeFile()), sectionFile(after));
    }

    // A store object caches nothing: what one writes, every other one reads,
    // also one that was opened before the write.
    void storesSeeEachOthersWrites()
    {
        SettingsStore outer;
        QCOMPARE(outer.ReadSettingText(kSection, QStringLiteral("TaxRate"), QStringLiteral("17.5")),
                 QStringLiteral("17.5"));
        // The outer store has already read the file and got its default, so an answer kept from
        // that read would show in the next comparison.
        SettingsStore().WriteSettingText(kSection, QStringLiteral("TaxRate"), QStringLiteral("9"));
        QCOMPARE(outer.ReadSettingText(kSection, QStringLiteral("TaxRate"), QStringLiteral("17.5")),
                 QStringLiteral("9"));
        outer.WriteSettingNumber(kSection, QStringLiteral("Top"), 248);
        SettingsStore later;
        // Both values have to be there: the outer store's write of Top must start from the file as
        // it now is, with the other store's TaxRate in it.
        QCOMPARE(later.ReadSettingText(kSection, QStringLiteral("TaxRate"), QString()),
                 QStringLiteral("9"));
        QCOMPARE(later.ReadSettingNumber(kSection, QStringLiteral("Top"), 0), 248);
    }

    // A store made to read once reads the file at its first read and answers
    // from that, a write of another store notwithstanding; its own write
    // sends its next read to the file again.
    void readingOnce()
    {
        seed(sectionFile("\"TaxRate\"=\"19\"\n\"Left\"=\"466\""));
        SettingsStore once(SettingsStore::Reading::Once);
        QCOMPARE(once.ReadSettingText(kSection, QStringLiteral("TaxRate"), QString()),
                 QStringLiteral("19"));
        SettingsStore().WriteSettingTexts(
            kSection, {{QStringLiteral("TaxRate"), QStringLiteral("7")},
                       {QStringLiteral("Left"), QStringLiteral("10")}});
        // Left was not asked for before the other store wrote, yet the old 466 comes back: the
        // first read took in the whole file and not just the value it was asked for.
        QCOMPARE(once.ReadSettingNumber(kSection, QStringLiteral("Left"), 0), 466);
        QCOMPARE(once.ReadSettingText(kSection, QStringLiteral("TaxRate"), QString()),
                 QStringLiteral("19"));
        // The write works on the file as it stands now, not on the kept copy. Had it saved the
        // copy, TaxRate would be 19 and Left 466 again; the reads below find 7 and 10, the other
        // store's values, beside the new Top.
        once.WriteSettingNumber(kSection, QStringLiteral("Top"), 248);
        QCOMPARE(once.ReadSettingText(kSection, QStringLiteral("TaxRate"), QString()),
                 QStringLiteral("7"));
        QCOMPARE(once.ReadSettingNumber(kSection, QStringLiteral("Top"), 0), 248);
        QCOMPARE(once.ReadSettingNumber(kSection, QStringLiteral("Left"), 0), 10);
    }

    // What reading once gives for a file that is no registry export: the
    // defaults, the file moved aside once, and no further file moved.
    void readingOnceMovesAsideOnce()
    {
        seed("not a registry export");
        SettingsStore once(SettingsStore::Reading::Once);
        QCOMPARE(once.ReadSettingText(kSection, QStringLiteral("TaxRate"), QStringLiteral("17.5")),
                 QStringLiteral("17.5"));
        const QString aside = once.MovedAsideTo();
        QVERIFY(!aside.isEmpty());
        QCOMPARE(readAll(aside), QByteArray("not a registry export"));
        // By now the file is gone, so this read must be answered from the kept, empty result.
        // Asking again must neither look for another file to move nor change the reported path.
        QCOMPARE(once.ReadSettingNumber(kSection, QStringLiteral("Left"), 466), 466);
        QCOMPARE(once.MovedAsideTo(), aside);
        QVERIFY(!QFile::exists(storeFile()));
    }

    void writeFailures_data()
    {
        // Taken relative to the config folder. A trailing slash asks for a folder, no slash for a
        // file, and an empty text for no obstacle, in which case the value name causes the
        // failure.
        QTest::addColumn<QString>("obstacle"); // what stands in the way
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("error");

        // The message depends on the step that fails: without a key folder the error names the
        // section, and once the folder exists it names the value.
        QTest::newRow("file where the key folder goes") << "Mossgrove"
                                                        << "TaxRate"
                                                        << "Failed to create key Corvelle";
        QTest::newRow("folder where the section file goes") << "Mossgrove/Corvelle.reg/"
                                                            << "TaxRate"
                                                            << "Failed to set data for 'TaxRate'";
        // The name goes into the file as part of a single line, and unlike data it has no hex form
        // to fall back on, so a line break in it cannot be stored.
        QTest::newRow("name the file cannot hold") << ""
                                                   << "Tax\nRate"
                                                   << "Failed to set data for 'Tax\nRate'";
    }

    void writeFailures()
    {
        QFETCH(QString, obstacle);
        QFETCH(QString, name);
        QFETCH(QString, error);
        const QString obstaclePath = m_config->path() + u'/' + obstacle;
        if (obstacle.endsWith(u'/'))
            QVERIFY(QDir().mkpath(obstaclePath));
        else if (!obstacle.isEmpty())
            writeAll(obstaclePath, "in the way");

        SettingsStore store; // opening never fails
        // Reading treats the obstacle like a missing file and gives the default; only the write
        // below raises an error.
        QCOMPARE(store.ReadSettingText(kSection, name, QStringLiteral("17.5")),
                 QStringLiteral("17.5"));
        try {
            store.WriteSettingText(kSection, name, QStringLiteral("20"));
            QFAIL("no error was raised");
        } catch (const corvelle::Error &e) {
            QCOMPARE(e.message(), error);
        }
        QCOMPARE(store.ReadSettingText(kSection, name, QStringLiteral("17.5")),
                 QStringLiteral("17.5"));
        // What stood in the way must still be there, neither overwritten nor moved aside. Without
        // an obstacle, the refused name must not have left a store file behind.
        if (obstacle.endsWith(u'/'))
            QVERIFY(QFileInfo(obstaclePath).isDir());
        else if (!obstacle.isEmpty())
            QCOMPARE(readAll(obstaclePath), QByteArray("in the way"));
        else
            QVERIFY(!QFile::exists(storeFile()));
    }

    void unparsableFileIsMovedAside_data()
    {
        QTest::addColumn<QByteArray>("content");

        // An existing file of no bytes counts as damaged and is moved aside, unlike a missing
        // file, which simply gives the defaults.
        QTest::newRow("empty file") << QByteArray("");
        QTest::newRow("not a registry file") << QByteArray("TaxRate=17.5\n");
        // Everything after the first line is well formed here, as in the next row, so the header
        // alone decides: the older header is refused, and so is the right one on the second line.
        QTest::newRow("REGEDIT4 header") << "REGEDIT4\n\n" + sectionFile("").mid(kHeader.size());
        QTest::newRow("header not on the first line") << "\n" + sectionFile("\"TaxRate\"=\"1\"");
        // Seven bytes: the two-byte BOM and five more, so the last UTF-16 unit is cut in half. The
        // length is passed because the NUL bytes would otherwise end the literal early.
        QTest::newRow("UTF-16 of odd length") << QByteArray("\xFF\xFEW\0i\0n", 7);
        // The literal is split after \x7F because E is a hex digit and would be read as part of
        // the escape.
        QTest::newRow("binary") << QByteArray("\x7F"
                                              "ELF\x02\x01\x01\0\0\0",
                                              10);
    }

    // A file that is no registry export is put aside, byte for byte, under a
    // name that says why; the store says where it went, the program goes on
    // with the defaults and the next write starts a new file.
    void unparsableFileIsMovedAside()
    {
        QFETCH(QByteArray, content);
        seed(content);

        SettingsStore store;
        QCOMPARE(store.ReadSettingText(kSection, QStringLiteral("TaxRate"), QStringLiteral("17.5")),
                 QStringLiteral("17.5"));
        QVERIFY(!QFile::exists(storeFile()));
        QStringList aside = asideFiles();
        QCOMPARE(aside.size(), 1);
        QCOMPARE(readAll(keyFolder() + u'/' + aside[0]), content);
        // The store that moved the file reports its full path. A store that has moved nothing,
        // like the temporary one below, reports an empty text.
        QCOMPARE(store.MovedAsideTo(), keyFolder() + u'/' + aside[0]);
        QVERIFY(SettingsStore().MovedAsideTo().isEmpty());

        // Also when the write is the first to meet the damaged file.
        seed(content);
        // No read comes first, so the write itself has to notice the damage, move the file and
        // then start from an empty one. The saved file holds Sound and nothing from the damaged
        // content.
        SettingsStore writer;
        writer.WriteSettingNumber(kSection, QStringLiteral("Sound"), 1);
        QCOMPARE(readAll(storeFile()), sectionFile("\"Sound\"=\"1\""));
        aside = asideFiles();
        QCOMPARE(aside.size(), 2);
        // Both files hold the same bytes, so the content cannot tell them apart; the comparison
        // with the reported path shows that the second file got a name of its own and did not
        // replace the first.
        QCOMPARE(readAll(keyFolder() + u'/' + aside[1]), content);
        QCOMPARE(writer.MovedAsideTo(), keyFolder() + u'/' + aside[1]);
    }

    void damagedLinesAreKept_data()
    {
        QTest::addColumn<QByteArray>("line");       // between "TaxRate" and "MoneySym"
        QTest::addColumn<QString>("moneySym");      // as read afterwards
        QTest::addColumn<QByteArray>("soundAfter"); // where the new "Sound" goes

        const QString euro = QString::fromUtf8("€");
        const QByteArray money = "\"MoneySym\"=\"€\"";
        // The damaged line already carries the name Sound but counts as no value. The write
        // therefore adds a new line after MoneySym and leaves the damaged one in place.
        QTest::newRow("number not in quotes") << QByteArray("\"Sound\"=1") << euro << money;
        QTest::newRow("unterminated text") << QByteArray("\"Left\"=\"17") << euro << money;
        QTest::newRow("unknown escape") << QByteArray("\"Left\"=\"1\\7\"") << euro << money;
        QTest::newRow("stray text after the data")
            << QByteArray("\"Left\"=\"1\" x") << euro << money;
        QTest::newRow("no quotes around the name") << QByteArray("Left=\"1\"") << euro << money;
        QTest::newRow("dword too long") << QByteArray("\"Left\"=dword:000000001") << euro << money;
        QTest::newRow("bad hex byte") << QByteArray("\"Left\"=hex:0g") << euro << money;
        // The trailing backslash announces more hex bytes, but the next line is MoneySym. It must
        // still be read as a value of its own and not be swallowed as a continuation.
        QTest::newRow("continued onto a value")
            << QByteArray("\"Blob\"=hex:01,\\") << euro << money;
        QTest::newRow("Latin-1 byte in a comment")
            << QByteArray("; 5 \xA3 a week") << euro << money;
        QTest::newRow("NUL byte") << QByteArray("\"Left\"=\"1\0\"", 10) << euro << money;
        // What follows a damaged key line belongs to no key: it is kept, not read.
        QTest::newRow("damaged key line") << QByteArray("[HKEY_CURRENT_USER\\Software") << QString()
                                          << QByteArray("\"TaxRate\"=\"20\"");
    }

    // Hand edits the store cannot read cost nothing else: every value that
    // reads is read, and a write keeps the damaged line and the comments where
    // they were, byte for byte, changing only its own value's line.
    void damagedLinesAreKept()
    {
        QFETCH(QByteArray, line);
        QFETCH(QString, moneySym);
        QFETCH(QByteArray, soundAfter);
        const QByteArray before = sectionFile("; written by hand\n\"TaxRate\"=\"17.5\"\n" + line +
                                              "\n\"MoneySym\"=\"€\"\n; the end");
        seed(before);

        SettingsStore store;
        QCOMPARE(store.ReadSettingText(kSection, QStringLiteral("TaxRate"), QString()),
                 QStringLiteral("17.5"));
        QCOMPARE(store.ReadSettingText(kSection, QStringLiteral("MoneySym"), QString()), moneySym);
        store.WriteSettingText(kSection, QStringLiteral("TaxRate"), QStringLiteral("20"));
        store.WriteSettingNumber(kSection, QStringLiteral("Sound"), 1);

        QByteArray expected = before;
        // The replacement has to come before the search, since the damaged-key row looks for the
        // TaxRate line in its new form. The insertion point is the byte after that line's end, so
        // Sound lands ahead of the closing comment.
        expected.replace("\"TaxRate\"=\"17.5\"", "\"TaxRate\"=\"20\"");
        const qsizetype at = expected.indexOf(soundAfter + '\n') + soundAfter.size() + 1;
        expected.insert(at, "\"Sound\"=\"1\"\n");
        QCOMPARE(readAll(storeFile()), expected);
        // Damaged lines under a good header are no reason to move the file aside; that is kept for
        // files that do not parse at all.
        QVERIFY(asideFiles().isEmpty());
        QCOMPARE(store.ReadSettingNumber(kSection, QStringLiteral("Sound"), 0), 1);
    }

    // A Latin-1 or Windows-1252 line reads as such, and stays as it was until
    // its own value changes.
    void windows1252LineIsRead()
    {
        // Neither byte is valid UTF-8 on its own. 0xA3 is £ in both Latin-1 and Windows-1252,
        // while 0x80 is € in Windows-1252 only and a control character in Latin-1, so the second
        // value tells the two apart.
        const QByteArray before = sectionFile("\"MoneySym\"=\"\xA3\"\n\"Other\"=\"\x80\"");
        seed(before);
        SettingsStore store;
        QCOMPARE(store.ReadSettingText(kSection, QStringLiteral("MoneySym"), QString()),
                 QString::fromUtf8("£"));
        QCOMPARE(store.ReadSettingText(kSection, QStringLiteral("Other"), QString()),
                 QString::fromUtf8("€"));
        // The value equals the decoded one, so nothing is saved and the line keeps its single
        // byte. The next write, with a different value, puts its own line into UTF-8 and still
        // leaves 0x80 in the other, so one file may hold both encodings.
        store.WriteSettingText(kSection, QStringLiteral("MoneySym"), QString::fromUtf8("£"));
        QCOMPARE(readAll(storeFile()), before);
        store.WriteSettingText(kSection, QStringLiteral("MoneySym"), QString::fromUtf8("¥"));
        QCOMPARE(readAll(storeFile()), sectionFile("\"MoneySym\"=\"¥\"\n\"Other\"=\"\x80\""));
    }

    void fileKeepsItsForm_data()
    {
        QTest::addColumn<QString>("form");
        QTest::newRow("CRLF") << "crlf";
        QTest::newRow("UTF-8 with BOM") << "bom";
        QTest::newRow("UTF-16LE from regedit") << "utf16";
        QTest::newRow("no line end at the end") << "cut";
    }

    // A write keeps the file's encoding and line ends, its new lines included.
    void fileKeepsItsForm()
    {
        QFETCH(QString, form);
        // Turns plain UTF-8 text with bare line feeds into the row's form. Input and expected
        // output both go through it, so one pair of texts serves all four rows; "cut" passes
        // through unchanged.
        const auto shaped = [&](const QByteArray &text) {
            if (form == u"crlf")
                return QByteArray(text).replace("\n", "\r\n");
            if (form == u"bom")
                return "\xEF\xBB\xBF" + text;
            if (form == u"utf16")
                return "\xFF\xFE" + utf16le(QString::fromUtf8(text).replace(
                                        QStringLiteral("\n"), QStringLiteral("\r\n")));
            return text;
        };
        const QByteArray body = kHeader + "[HKEY_CURRENT_USER\\Software\\Mossgrove\\Corvelle]\n"
                                          "; mine\n\"TaxRate\"=\"17.5\"\n\"Sound\"=1";
        // In the "cut" row the last line has no line end. The expected text has one, since the
        // write must close that line before it adds Left; otherwise both would run together.
        seed(shaped(form == u"cut" ? body : body + "\n"));

        // £ is not ASCII, so this write shows whether the new text follows the file's encoding.
        // The next write adds a line and so shows whether new lines follow its line ends. It goes
        // after the damaged Sound line, which still marks the end of the section.
        SettingsStore().WriteSettingText(kSection, QStringLiteral("TaxRate"),
                                         QString::fromUtf8("£"));
        SettingsStore().WriteSettingText(kSection, QStringLiteral("Left"), QStringLiteral("1"));
        const QByteArray after = kHeader + "[HKEY_CURRENT_USER\\Software\\Mossgrove\\Corvelle]\n"
                                           "; mine\n\"TaxRate\"=\"£\"\n\"Sound\"=1\n"
                                           "\"Left\"=\"1\"\n";
        QCOMPARE(readAll(storeFile()), shaped(after));
        QCOMPARE(SettingsStore().ReadSettingText(kSection, QStringLiteral("TaxRate"), QString()),
                 QString::fromUtf8("£"));
    }

    // A megabyte of settings (one key with many values, then many keys)
    // reads whole and writes back unchanged. How long it takes, against the
    // same file at twice the size, is bench_settings_parse's figure.
    // A dotfile manager's link stays a link, and its target gets the value.
    void writeGoesThroughALink()
    {
        // The target lies in a folder of its own, so a save that put its new file at the link's
        // path would turn the link into an ordinary file and leave the target as it was.
        QTemporaryDir dotfiles;
        const QString target = dotfiles.filePath(QStringLiteral("Corvelle.reg"));
        writeAll(target, sectionFile("\"Sound\"=\"1\""));
        QVERIFY(QDir().mkpath(keyFolder()));
        QVERIFY(QFile::link(target, storeFile()));
        SettingsStore().WriteSettingText(kSection, QStringLiteral("TaxRate"), QStringLiteral("20"));
        QVERIFY(QFileInfo(storeFile()).isSymLink());
        QCOMPARE(readAll(target), sectionFile("\"Sound\"=\"1\"\n\"TaxRate\"=\"20\""));
        QCOMPARE(SettingsStore().ReadSettingText(kSection, QStringLiteral("TaxRate"), QString()),
                 QStringLiteral("20"));
    }

    // A file the user made read-only is left alone, even by root, and the
    // write reports the store's failure.
    void readOnlyFileIsRespected()
    {
        const QByteArray content = sectionFile("\"TaxRate\"=\"15\"");
        seed(content);
        // Replacing a file by a rename needs write permission on its folder, not on the file, so
        // the system would not stop such a save. The store has to look at the permission itself.
        QVERIFY(QFile::setPermissions(storeFile(), QFile::ReadOwner | QFile::ReadGroup));
        try {
            SettingsStore().WriteSettingText(kSection, QStringLiteral("TaxRate"),
                                             QStringLiteral("20"));
            QFAIL("no error was raised");
        } catch (const corvelle::Error &e) {
            QCOMPARE(e.message(), QStringLiteral("Failed to set data for 'TaxRate'"));
        }
        QCOMPARE(readAll(storeFile()), content);
        // The write permission must still be missing: a save that succeeded by changing the mode,
        // or by putting a new file in place, would show here.
        QCOMPARE(QFileInfo(storeFile()).permissions() & QFile::WriteOwner, QFile::Permissions());
    }

    // Several values in one save: all of them, and one flush.
    void severalValuesInOneSave()
    {
        SettingsStore store;
        // New values are added in the order of the list, not sorted by name.
        store.WriteSettingTexts(kSection, {{QStringLiteral("Left"), QStringLiteral("1")},
                                           {QStringLiteral("Top"), QStringLiteral("2")}});
        QCOMPARE(readAll(storeFile()), sectionFile("\"Left\"=\"1\"\n\"Top\"=\"2\""));
        // A name the file cannot hold fails the save before anything is written.
        try {
            // The first pair is valid and would change Left to 5. The comparison below still finds
            // 1, so the names are checked before any pair is applied, and the error names the pair
            // that failed, not the first one.
            store.WriteSettingTexts(kSection, {{QStringLiteral("Left"), QStringLiteral("5")},
                                               {QStringLiteral("T\nop"), QStringLiteral("6")}});
            QFAIL("no error was raised");
        } catch (const corvelle::Error &e) {
            QCOMPARE(e.message(), QStringLiteral("Failed to set data for 'T\nop'"));
        }
        QCOMPARE(readAll(storeFile()), sectionFile("\"Left\"=\"1\"\n\"Top\"=\"2\""));
    }

    // A file of megabytes is nobody's settings: moved aside at once, so the
    // start and every keystroke stay quick.
    void oversizedFileIsMovedAside()
    {
        QByteArray text = sectionFile("\"TaxRate\"=\"15\"");
        text.chop(1);
        // The lines are well formed, so size is the sole reason for moving the file. Growth stops
        // with the first line that goes past 1048576 bytes, and taking the current size as a
        // number makes each name different.
        while (text.size() <= (1 << 20))
            text += "\"Filler" + QByteArray::number(text.size()) + "\"=\"" + QByteArray(200, 'x') +
                    "\"\n";
        seed(text);
        SettingsStore store;
        QCOMPARE(store.ReadSettingText(kSection, QStringLiteral("TaxRate"), QStringLiteral("17.5")),
                 QStringLiteral("17.5"));
        QCOMPARE(asideFiles().size(), 1);
        QVERIFY(!store.MovedAsideTo().isEmpty());
        QCOMPARE(readAll(store.MovedAsideTo()), text);
    }

    void largeFileReadsWhole()
    {
        QByteArray text = sectionFile("");
        text.chop(1);
        for (int i = 0; i < 28000; ++i)
            text += "\"Value" + QByteArray::number(i) + "\"=\"" + QByteArray(12, 'x') + "\"\n";
        for (int i = 0; i < 7000; ++i)
            text += "[HKEY_CURRENT_USER\\Software\\Mossgrove\\K" + QByteArray::number(i) + "]\n";
        QVERIFY(text.size() > 1000000);

        // The text is longer than the one oversizedFileIsMovedAside builds, so it goes to RegFile
        // directly: the size limit is the store's, and the parser itself takes the file.
        auto parsed = RegFile::parse(text);
        QVERIFY(parsed);
        // The Corvelle key and the 7000 keys after it, which have no values and must be kept all
        // the same.
        QCOMPARE(parsed->keys.size(), 7001);
        QCOMPARE(parsed->key(kKey)->values.size(), 28000);
        // Asks for value27999 although the file says Value27999, so the lookup ignores case here
        // too, and it finds the very last of the 28000 values.
        QCOMPARE(*corvelle::RegDataAsText(parsed->value(kKey, QStringLiteral("value27999"))->type,
                                          parsed->value(kKey, QStringLiteral("value27999"))->data),
                 QString(12, u'x'));
        QCOMPARE(parsed->serialise(), text);
        parsed->setValue(kKey, RegValue::text(QStringLiteral("Value0"), QStringLiteral("y")));
        QByteArray expected = text;
        // The closing quote after the 0 keeps the pattern from matching Value00-like or longer
        // names, so exactly one line differs. The rest must come out byte for byte.
        expected.replace("\"Value0\"=\"xxxxxxxxxxxx\"", "\"Value0\"=\"y\"");
        QCOMPARE(parsed->serialise(), expected);
    }

    // Every type survives a save and a reread; long data is wrapped as regedit
    // wraps it, within its line width.
    void regFileRoundTripsEveryType()
    {
        QByteArray blob;
        for (int i = 0; i < 200; ++i)
            blob.append(static_cast<char>(255 - i));
        RegFile file;
        // The list mixes ordinary values with data that does not fit its type: a dword of one
        // byte, a type number without a name, and text without a terminator. They must come back
        // with the same type and length, neither padded nor completed. An empty name stands for
        // the key's default value, written as @.
        file.keys = {
            RegKey{kKey,
                   {
                       RegValue::text(QString(), QStringLiteral("default")),
                       RegValue::text(QStringLiteral("Text \"quoted\" \\"), QStringLiteral("£€¥")),
                       RegValue{QStringLiteral("Expand"), corvelle::RegExpandSz,
                                utf16le(QString::fromUtf16(u"%PATH%\0", 7))},
                       RegValue{QStringLiteral("Binary"), corvelle::RegBinary, blob},
                       RegValue{QStringLiteral("A rather long value name that pushes data right"),
                                corvelle::RegMultiSz, blob.left(60)},
                       RegValue{QStringLiteral("Dword"), corvelle::RegDword,
                                QByteArray("\x2a\0\0\x80", 4)},
                       RegValue{QStringLiteral("Short dword"), corvelle::RegDword,
                                QByteArray("\x01", 1)},
                       RegValue{QStringLiteral("Qword"), corvelle::RegQword, QByteArray(8, '\x11')},
                       RegValue{QStringLiteral("None"), corvelle::RegNone, QByteArray()},
                       RegValue{QStringLiteral("Odd type"), 0x12345, QByteArray("\0", 1)},
                       RegValue{QStringLiteral("Text without NUL"), corvelle::RegSz,
                                QByteArray("a\0", 2)},
                   }},
            RegKey{QStringLiteral("HKEY_CURRENT_USER\\Empty"), {}},
        };
        const QByteArray saved = file.serialise();
        const auto lines = saved.split('\n');
        for (const QByteArray &line : lines)
            QVERIFY2(QString::fromUtf8(line).size() <= 80, line);
        // The data is stored low byte first, so 2a 00 00 80 is written as 8000002a.
        QVERIFY(lines.contains("\"Dword\"=dword:8000002a"));
        QVERIFY(lines.contains("@=\"default\""));
        QVERIFY(lines.contains("\"Text \\\"quoted\\\" \\\\\"=\"£€¥\""));
        QVERIFY(lines.contains("\"Odd type\"=hex(12345):00"));

        QString error;
        const auto reread = RegFile::parse(saved, &error);
        QVERIFY2(reread, qUtf8Printable(error));
        QCOMPARE(reread->keys, file.keys);
    }

    // A writer killed at random moments, mostly in the middle of a write,
    // never leaves a damaged or half-written file behind.
    void killedWriterNeverDamagesTheFile()
    {
        // A large neighbour makes every write long, so most kills land inside one.
        QByteArray blob(50000, '\0');
        for (char &byte : blob)
            byte = static_cast<char>(QRandomGenerator::global()->bounded(256));
        RegFile seedFile;
        seedFile.setValue(kKey, RegValue{QStringLiteral("Blob"), corvelle::RegBinary, blob});
        seed(seedFile.serialise());

        // The shape of the text the helper keeps writing: a number, a run of x as long as that
        // number modulo 64, and the number again. For 70 that is 70:xxxxxx:70. The length changes
        // from write to write, so a mixture of two writes would break the pattern.
        const QRegularExpression whole(QStringLiteral("^(\\d+):(x*):(\\d+)$"));
        int killedHoldingLock = 0;
        for (int round = 0; round < 30; ++round) {
            QProcess writer;
            writer.start(writerPath(), {QStringLiteral("spin")});
            QVERIFY2(writer.waitForReadyRead(30000), qUtf8Printable(writer.errorString()));
            QCOMPARE(writer.readLine().trimmed(), QByteArray("ready"));
            // Until the kill, look at the file as another instance would: it
            // is the whole old file or the whole new one, never a part.
            QElapsedTimer running;
            running.start();
            const qint64 killAt = QRandomGenerator::global()->bounded(100);
            // Looks at least once, even when the delay drawn is 0. The header at the start and the
            // blank line at the end are enough to notice a file that is cut short or still being
            // filled.
            do {
                const QByteArray seen = readAll(storeFile());
                QVERIFY2(
                    seen.startsWith(kHeader) && seen.endsWith("\n\n"),
                    qUtf8Printable(QStringLiteral("round %1: %2 bytes").arg(round).arg(seen.size())));
            } while (running.elapsed() < killAt);
            {
                // Whether the writer holds the lock as it is killed; if not,
                // the probe keeps it out of a write until it is dead.
                corvelle::SettingsFileLock probe(storeFile() + QStringLiteral(".lock"));
                // With a wait of 0 this fails at once if the writer holds the lock, which means
                // that it is inside a write. The braces keep the probe alive until the writer is
                // dead and let go of it before the next round starts a new one.
                if (!probe.lock(0))
                    ++killedHoldingLock;
                writer.kill();
                QVERIFY(writer.waitForFinished(10000));
            }

            QString error;
            const auto file = RegFile::parse(readAll(storeFile()), &error);
            QVERIFY2(file, qUtf8Printable(QStringLiteral("round %1: %2").arg(round).arg(error)));
            // A parsed file is not proof enough, because lines that cannot be read are kept and
            // not refused; the parser must have nothing to report either.
            QVERIFY2(error.isEmpty(), qUtf8Printable(error));
            const RegValue *kept = file->value(kKey, QStringLiteral("Blob"));
            QVERIFY(kept);
            QVERIFY(kept->data == blob);
            const QString rate =
                SettingsStore().ReadSettingText(kSection, QStringLiteral("TaxRate"), QString());
            const auto match = whole.match(rate);
            QVERIFY2(match.hasMatch(), qUtf8Printable(rate));
            // The two numbers must agree and the run between them must have the matching length,
            // so the value comes from one write as a whole.
            QCOMPARE(match.captured(1), match.captured(3));
            QCOMPARE(match.captured(2).size(), qsizetype(match.captured(1).toLongLong() % 64));
        }
        QVERIFY(asideFiles().isEmpty());
        // The writer is inside a write nearly all the time; a kill there leaves
        // the lock to the next writer at once.
        QVERIFY(killedHoldingLock > 0);
        qInfo("%d of 30 kills landed inside a write", killedHoldingLock);
        // Temporary copies of killed writes go with the next write.
        SettingsStore().WriteSettingText(kSection, QStringLiteral("TaxRate"), QStringLiteral("1"));
        // Exactly two files may remain after up to 30 broken saves. Hidden files are listed
        // because the temporary copies start with a dot.
        QCOMPARE(
            QDir(keyFolder()).entryList(QDir::Files | QDir::Hidden),
            (QStringList{QStringLiteral("Corvelle.reg"), QStringLiteral("Corvelle.reg.lock")}));
    }

    void leftoverLockIsTakenAtOnce_data()
    {
        QTest::addColumn<QByteArray>("content");
        // A writer killed between making the lock file and naming itself in it.
        QTest::newRow("empty") << QByteArray();
        // Lock files as earlier versions wrote them: process id, program, host.
        QTest::newRow("owner gone") << QByteArray("2147483646\nstore_writer\n\n");
        QTest::newRow("owner alive, not writing")
            << QByteArray::number(QCoreApplication::applicationPid()) + "\ncorvelle\n\n";
        QTest::newRow("garbage") << QByteArray("\xFF\xFE lock\n");
    }

    // A lock file left behind, whatever it holds, keeps no writer waiting: the
    // lock is free at the first try.
    void leftoverLockIsTakenAtOnce()
    {
        QFETCH(QByteArray, content);
        QVERIFY(QDir().mkpath(keyFolder()));
        writeAll(storeFile() + QStringLiteral(".lock"), content);

        {
            corvelle::SettingsFileLock lock(storeFile() + QStringLiteral(".lock"));
            // The lock file exists before the lock is tried, so neither its presence nor its
            // content may count as a held lock. No waiting is allowed, and waits() confirms that
            // none took place.
            QVERIFY(lock.lock(0));
            QCOMPARE(lock.waits(), 0);
        }
        SettingsStore().WriteSettingText(kSection, QStringLiteral("TaxRate"), QStringLiteral("9"));
        QCOMPARE(SettingsStore().ReadSettingText(kSection, QStringLiteral("TaxRate"), QString()),
                 QStringLiteral("9"));
    }

    // A lock held by a live writer is waited for; once that writer is killed
    // the lock is free at the next try.
    void killedOwnersLockIsFreeAtOnce()
    {
        QProcess holder;
        holder.start(writerPath(), {QStringLiteral("hold")});
        QVERIFY(holder.waitForReadyRead(30000));
        QCOMPARE(holder.readLine().trimmed(), QByteArray("held"));

        {
            corvelle::SettingsFileLock lock(storeFile() + QStringLiteral(".lock"));
            // The first try has to give up after its 50 milliseconds, having waited at least once.
            // That object stays alive below without holding anything, so the new lock object can
            // succeed at its first try.
            QVERIFY(!lock.lock(50));
            QVERIFY(lock.waits() > 0);
            holder.kill();
            QVERIFY(holder.waitForFinished(10000));
            corvelle::SettingsFileLock after(storeFile() + QStringLiteral(".lock"));
            QVERIFY(after.lock(0));
            QCOMPARE(after.waits(), 0);
        }
        SettingsStore().WriteSettingText(kSection, QStringLiteral("TaxRate"), QStringLiteral("9"));
    }

    // A writer killed inside a save leaves a temporary copy; the next write
    // removes it, and never a file of the user's that only looks alike.
    void staleSavesAreRemovedAtTheNextWrite()
    {
        QVERIFY(QDir().mkpath(keyFolder()));
        // What marks a temporary copy is the leading dot, the full file name, .saving- and exactly
        // six characters. Seven characters, a missing dot or another file name put a file in the
        // list below, and so does a copy moved aside earlier, which is the user's old data.
        const QStringList stale{QStringLiteral(".Corvelle.reg.saving-a1B2c3"),
                                QStringLiteral(".Corvelle.reg.saving-XXXXXX")};
        const QStringList kept{QStringLiteral("Corvelle.reg.backup"),
                               QStringLiteral("Corvelle.reg.corrupt-20240101-000000"),
                               QStringLiteral(".Corvelle.reg.saving-1234567"),
                               QStringLiteral("Other.reg.saving-a1B2c3")};
        for (const QString &name : stale + kept)
            writeAll(keyFolder() + u'/' + name, "Windows Registry Editor Version 5.00\n");

        SettingsStore().WriteSettingText(kSection, QStringLiteral("TaxRate"), QStringLiteral("9"));
        for (const QString &name : stale)
            QVERIFY2(!QFile::exists(keyFolder() + u'/' + name), qUtf8Printable(name));
        for (const QString &name : kept)
            QVERIFY2(QFile::exists(keyFolder() + u'/' + name), qUtf8Printable(name));
    }

    // Two running instances, each with its store open, writing in turn: each
    // keeps the other's values, and the last write of a value wins.
    void twoInstancesWritingAlternately()
    {
        QProcess first;
        QProcess second;
        for (QProcess *p : {&first, &second}) {
            // The helper reads one command per line from its standard input and answers "ok". It
            // runs until the input is closed, so its store can stay open across the other
            // process's writes.
            p->start(writerPath(), {QStringLiteral("serve")});
            QVERIFY(p->waitForStarted());
        }
        const QList<std::pair<QProcess *, QByteArray>> steps{
            {&first, "TaxRate 17.5"}, {&second, "Left 10"},      {&first, "TaxRate 18"},
            {&second, "Top 20"},      {&first, "Sound 1"},       {&second, "Sound 0"},
            {&first, "MoneySym £"},   {&second, "TaxRate 19.5"}, {&first, "Left -3"},
        };
        for (const auto &[process, command] : steps) {
            process->write(command + '\n');
            // Waiting for the answer before the next command goes out makes the order of the
            // writes certain, and with it the values expected at the end.
            QVERIFY(process->waitForReadyRead(10000));
            QCOMPARE(process->readLine().trimmed(), QByteArray("ok"));
        }
        for (QProcess *p : {&first, &second}) {
            p->closeWriteChannel();
            QVERIFY(p->waitForFinished(10000));
        }

        // The last writes decide: TaxRate goes 17.5, 18, 19.5, Left goes 10, -3, and Sound goes 1,
        // 0. The defaults passed below all differ from the expected values, so a lost value cannot
        // pass unnoticed.
        SettingsStore store;
        QCOMPARE(store.ReadSettingText(kSection, QStringLiteral("TaxRate"), QString()),
                 QStringLiteral("19.5"));
        QCOMPARE(store.ReadSettingNumber(kSection, QStringLiteral("Left"), 0), -3);
        QCOMPARE(store.ReadSettingNumber(kSection, QStringLiteral("Top"), 0), 20);
        QCOMPARE(store.ReadSettingNumber(kSection, QStringLiteral("Sound"), 1), 0);
        QCOMPARE(store.ReadSettingText(kSection, QStringLiteral("MoneySym"), QString()),
                 QStringLiteral("£"));
    }

    // Two instances writing as fast as they can at the same time: not one
    // write of either is lost.
    void twoInstancesWritingAtOnce()
    {
        const int count = 150;
        QProcess first;
        QProcess second;
        first.start(writerPath(),
                    {QStringLiteral("loop"), QStringLiteral("A"), QString::number(count)});
        second.start(writerPath(),
                     {QStringLiteral("loop"), QStringLiteral("B"), QString::number(count)});
        for (QProcess *p : {&first, &second}) {
            QVERIFY(p->waitForFinished(120000));
            QCOMPARE(p->exitCode(), 0);
        }

        const auto file = storedFile();
        QVERIFY(file);
        // A write is lost when one process reads the file, the other saves, and the first then
        // saves its older copy. The lock therefore has to span reading and replacing. A single
        // loss of this kind leaves fewer than the 300 values expected.
        QCOMPARE(file->key(kKey)->values.size(), 2 * count);
        SettingsStore store;
        for (const QString &prefix : {QStringLiteral("A"), QStringLiteral("B")}) {
            // Names run from A-0 to B-149 and each stores its own index, so the default -1 can
            // only mean a missing value.
            for (int i = 0; i < count; ++i)
                QCOMPARE(store.ReadSettingNumber(kSection,
                                                 QStringLiteral("%1-%2").arg(prefix).arg(i), -1),
                         i);
        }
    }

    // One instance writing without pause does not starve another: each write
    // of the second gets its turn between two of the first.
    void writersTakeTurns()
    {
        QProcess spinner;
        spinner.start(writerPath(), {QStringLiteral("spin")});
        QVERIFY(spinner.waitForReadyRead(30000));
        // Waiting for this line makes sure that the spinner is already running when the second
        // writer starts; otherwise some of its writes might meet no competition.
        QCOMPARE(spinner.readLine().trimmed(), QByteArray("ready"));

        const int count = 200;
        QProcess second;
        second.start(writerPath(),
                     {QStringLiteral("loop"), QStringLiteral("B"), QString::number(count)});
        QVERIFY(second.waitForFinished(120000));
        // The second writer's output is collected for the failure message, and its exit code is
        // checked only after the spinner has been stopped.
        const QByteArray said = second.readAll();
        spinner.kill();
        QVERIFY(spinner.waitForFinished(10000));
        QVERIFY2(second.exitCode() == 0, said.constData());
        SettingsStore store;
        for (int i = 0; i < count; ++i)
            QCOMPARE(store.ReadSettingNumber(kSection, QStringLiteral("B-%1").arg(i), -1), i);
    }
};

QTEST_GUILESS_MAIN(TestSettingsStore)
#include "tst_core_settingsstore.moc"
