#include "core/calc/Errors.h"
#include "core/settings/RegFile.h"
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

using corvelle::RegFile;
using corvelle::RegKey;
using corvelle::RegValue;

namespace {

const QString kSection = QStringLiteral("Corvelle");
const QString kKey = QStringLiteral("HKEY_CURRENT_USER\\Software\\Mossgrove\\Corvelle");
const QByteArray kHeader = "Windows Registry Editor Version 5.00\n\n";

// A file holding the Corvelle section with the given value lines.
QByteArray sectionFile(const QByteArray &lines)
{
    return kHeader + "[HKEY_CURRENT_USER\\Software\\Mossgrove\\Corvelle]\n" + lines + "\n\n";
}

// Bytes as a regedit hex list: "61,00,62,00".
QByteArray hexList(const QByteArray &bytes)
{
    QByteArrayList items;
    for (char byte : bytes)
        items.append(QByteArray::number(static_cast<quint8>(byte), 16).rightJustified(2, '0'));
    return items.join(',');
}

// Text as the registry keeps it, UTF-16LE, without adding a NUL.
QByteArray utf16le(const QString &text)
{
    QByteArray bytes;
    for (QChar c : text) {
        bytes.append(static_cast<char>(c.unicode() & 0xff));
        bytes.append(static_cast<char>(c.unicode() >> 8));
    }
    return bytes;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace

class TestSettingsStore : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_config;
    QByteArray m_oldConfig;
    bool m_hadConfig = false;

    QString keyFolder() const { return m_config->path() + QStringLiteral("/Mossgrove"); }
    QString storeFile() const { return keyFolder() + QStringLiteral("/Corvelle.reg"); }

    void seed(const QByteArray &bytes)
    {
        QVERIFY(QDir().mkpath(keyFolder()));
        writeAll(storeFile(), bytes);
    }

    QStringList asideFiles() const
    {
        return QDir(keyFolder())
            .entryList({QStringLiteral("Corvelle.reg.corrupt-*")}, QDir::Files, QDir::Name);
    }

    std::optional<RegFile> storedFile() const { return RegFile::parse(readAll(storeFile())); }

    QString writerPath() const
    {
        return QCoreApplication::applicationDirPath() + QStringLiteral("/store_writer");
    }

private slots:
    void initTestCase()
    {
        m_hadConfig = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
        m_oldConfig = qgetenv("XDG_CONFIG_HOME");
    }

    // Every test starts with an empty per-user config folder of its own.
    void init()
    {
        m_config = std::make_unique<QTemporaryDir>();
        QVERIFY(m_config->isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config->path()));
    }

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
        QTest::newRow("expandable text is not expanded")
            << sectionFile("\"V\"=hex(2):" + hexList(utf16le(QString::fromUtf16(u"%TEMP%\0", 7))))
            << "%TEMP%" << none;
        QTest::newRow("text ends at the first NUL")
            << sectionFile("\"V\"=hex(1):" + hexList(utf16le(QString::fromUtf16(u"ab\0cd\0", 6))))
            << "ab" << none;
        QTest::newRow("text continued over lines")
            << sectionFile("\"V\"=hex(1):61,00,\\\n  62,00,\\\n  00,00") << "ab" << none;
        QTest::newRow("dword") << sectionFile("\"V\"=dword:00000001") << none << wrongType;
        QTest::newRow("binary") << sectionFile("\"V\"=hex:01") << none << wrongType;
        QTest::newRow("multi-string")
            << sectionFile("\"V\"=hex(7):61,00,00,00,00,00") << none << wrongType;
        QTest::newRow("qword") << sectionFile("\"V\"=hex(b):01,00,00,00,00,00,00,00") << none
                               << wrongType;
        QTest::newRow("binary without data") << sectionFile("\"V\"=hex:") << "" << none;
        QTest::newRow("dword type without data") << sectionFile("\"V\"=hex(4):") << "" << none;
        QTest::newRow("deleted value") << sectionFile("\"V\"=\"x\"\n\"V\"=-") << "dflt" << none;
        QTest::newRow("deleted parent key")
            << sectionFile("\"V\"=\"x\"") + "[-HKEY_CURRENT_USER\\Software\\Mossgrove]\n"
            << "dflt" << none;
        QTest::newRow("names ignore case") << sectionFile("\"v\"=\"x\"") << "x" << none;
        QTest::newRow("later line wins")
            << sectionFile("\"V\"=dword:1\n\"V\"=\"b\"") << "b" << none;
        QTest::newRow("comments and blank lines")
            << sectionFile("; kept by hand\n\n\"V\"=\"x\"") << "x" << none;
        QTest::newRow("BOM and CRLF")
            << "\xEF\xBB\xBF" + sectionFile("\"V\"=\"x\"").replace("\n", "\r\n") << "x" << none;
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
        QTest::newRow("absent") << QByteArray() << 466 << none;
        QTest::newRow("plain") << QByteArrayLiteral("\"Left\"=\"12\"") << 12 << none;
        QTest::newRow("negative") << QByteArrayLiteral("\"Left\"=\"-7\"") << -7 << none;
        QTest::newRow("plus sign") << QByteArrayLiteral("\"Left\"=\"+3\"") << 3 << none;
        QTest::newRow("leading zeros") << QByteArrayLiteral("\"Left\"=\"007\"") << 7 << none;
        QTest::newRow("largest") << QByteArrayLiteral("\"Left\"=\"2147483647\"") << 2147483647
                                 << none;
        QTest::newRow("smallest") << QByteArrayLiteral("\"Left\"=\"-2147483648\"")
                                  << int(-2147483647 - 1) << none;
        QTest::newRow("too large") << QByteArrayLiteral("\"Left\"=\"2147483648\"") << 466 << none;
        QTest::newRow("empty") << QByteArrayLiteral("\"Left\"=\"\"") << 466 << none;
        QTest::newRow("sign alone") << QByteArrayLiteral("\"Left\"=\"-\"") << 466 << none;
        QTest::newRow("letters") << QByteArrayLiteral("\"Left\"=\"abc\"") << 466 << none;
        QTest::newRow("fraction") << QByteArrayLiteral("\"Left\"=\"1.5\"") << 466 << none;
        QTest::newRow("blank before") << QByteArrayLiteral("\"Left\"=\" 12\"") << 466 << none;
        QTest::newRow("blank after") << QByteArrayLiteral("\"Left\"=\"12 \"") << 466 << none;
        QTest::newRow("Pascal hex") << QByteArrayLiteral("\"Left\"=\"$1F\"") << 466 << none;
        QTest::newRow("C hex") << QByteArrayLiteral("\"Left\"=\"0x1F\"") << 466 << none;
        QTest::newRow("other digits") << QByteArray("\"Left\"=\"١٢\"") << 466 << none;
        QTest::newRow("number cut at NUL")
            << "\"Left\"=hex(1):" + hexList(utf16le(QString::fromUtf16(u"12\0x\0", 5))) << 12
            << none;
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
        QTest::newRow("looks like file syntax")
            << "\"]=-\n"
            << "\"]=-\n"
            << "\"TaxRate\"=hex(1):" + hexList(utf16le(QString::fromUtf16(u"\"]=-\n\0", 6)));
        QTest::newRow("line breaks kept")
            << "1\r\n2"
            << "1\r\n2" << QByteArray("\"TaxRate\"=hex(1):31,00,0d,00,0a,00,32,00,00,00");
        QTest::newRow("NUL ends the text")
            << QString::fromUtf16(u"a\0b", 3) << "a"
            << QByteArray("\"TaxRate\"=hex(1):61,00,00,00,62,00,00,00");
        QTest::newRow("lone surrogate kept") << QString(QChar(0xD800)) << QString(QChar(0xD800))
                                             << QByteArray("\"TaxRate\"=hex(1):00,d8,00,00");
    }

    void writeAndReadBack()
    {
        QFETCH(QString, value);
        QFETCH(QString, readBack);
        QFETCH(QByteArray, line);

        SettingsStore().WriteSettingText(kSection, QStringLiteral("TaxRate"), value);
        QCOMPARE(SettingsStore().ReadSettingText(kSection, QStringLiteral("TaxRate"),
                                                 QStringLiteral("17.5")),
                 readBack);
        QVERIFY2(readAll(storeFile()).contains("\n" + line + "\n"), readAll(storeFile()));
    }

    // A first start writes the rate and nothing else; the folder holds no
    // lock or temporary file afterwards.
    void firstWriteMakesOnlyTheSection()
    {
        SettingsStore store;
        QVERIFY(QFileInfo(keyFolder()).isDir());
        QCOMPARE(store.ReadSettingText(kSection, QStringLiteral("TaxRate"), QStringLiteral("17.5")),
                 QStringLiteral("17.5"));
        QVERIFY(!QFile::exists(storeFile()));

        store.WriteSettingText(kSection, QStringLiteral("TaxRate"), QStringLiteral("17.5"));
        QCOMPARE(readAll(storeFile()), sectionFile("\"TaxRate\"=\"17.5\""));
        QCOMPARE(
            QDir(keyFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList{QStringLiteral("Corvelle.reg")});

        store.WriteSettingNumber(kSection, QStringLiteral("Left"), -466);
        QCOMPARE(readAll(storeFile()), sectionFile("\"TaxRate\"=\"17.5\"\n\"Left\"=\"-466\""));
    }

    // A write replaces one value, whatever its type was, and keeps every other
    // key and value as it was, in its place.
    void writeKeepsEverythingElse()
    {
        QByteArray blob;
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
        store.WriteSettingNumber(kSection, QStringLiteral("Left"), 100);
        store.WriteSettingText(kSection, QStringLiteral("taxrate"), QStringLiteral("20"));
        store.WriteSettingText(kSection, QStringLiteral("Sound"), QStringLiteral("1"));

        const auto after = storedFile();
        QVERIFY(after);
        QCOMPARE(after->keys.size(), 3);
        QCOMPARE(after->keys[0], original->keys[0]);
        QCOMPARE(after->keys[2], original->keys[2]);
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

    // A store object caches nothing: what one writes, every other one reads,
    // also one that was opened before the write.
    void storesSeeEachOthersWrites()
    {
        SettingsStore outer;
        QCOMPARE(outer.ReadSettingText(kSection, QStringLiteral("TaxRate"), QStringLiteral("17.5")),
                 QStringLiteral("17.5"));
        SettingsStore().WriteSettingText(kSection, QStringLiteral("TaxRate"), QStringLiteral("9"));
        QCOMPARE(outer.ReadSettingText(kSection, QStringLiteral("TaxRate"), QStringLiteral("17.5")),
                 QStringLiteral("9"));
        outer.WriteSettingNumber(kSection, QStringLiteral("Top"), 248);
        SettingsStore later;
        QCOMPARE(later.ReadSettingText(kSection, QStringLiteral("TaxRate"), QString()),
                 QStringLiteral("9"));
        QCOMPARE(later.ReadSettingNumber(kSection, QStringLiteral("Top"), 0), 248);
    }

    void writeFailures_data()
    {
        QTest::addColumn<QString>("obstacle"); // what stands in the way
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("error");

        QTest::newRow("file where the key folder goes") << "Mossgrove"
                                                        << "TaxRate"
                                                        << "Failed to create key Corvelle";
        QTest::newRow("folder where the section file goes") << "Mossgrove/Corvelle.reg/"
                                                            << "TaxRate"
                                                            << "Failed to set data for 'TaxRate'";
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

        QTest::newRow("empty file") << QByteArray("");
        QTest::newRow("not a registry file") << QByteArray("TaxRate=17.5\n");
        QTest::newRow("REGEDIT4 header") << "REGEDIT4\n\n" + sectionFile("").mid(kHeader.size());
        QTest::newRow("value outside a key") << kHeader + "\"TaxRate\"=\"17.5\"\n";
        QTest::newRow("unterminated text") << sectionFile("\"TaxRate\"=\"17.5");
        QTest::newRow("unknown escape") << sectionFile("\"TaxRate\"=\"1\\7\"");
        QTest::newRow("stray text") << sectionFile("\"TaxRate\"=\"17.5\" x");
        QTest::newRow("dword too long") << sectionFile("\"Left\"=dword:000000001");
        QTest::newRow("bad hex byte") << sectionFile("\"Left\"=hex:0g");
        QTest::newRow("ends inside a continued value")
            << kHeader + "[HKEY_CURRENT_USER\\Software\\Mossgrove\\Corvelle]\n\"B\"=hex:01,\\\n";
        QTest::newRow("unclosed key") << kHeader + "[HKEY_CURRENT_USER\\Software\n";
        QTest::newRow("not UTF-8") << sectionFile("\"MoneySym\"=\"\xA3\"");
        QTest::newRow("UTF-16 of odd length") << QByteArray("\xFF\xFEW\0i\0n", 7);
    }

    // The file is put aside, byte for byte, under a name that says why; the
    // program goes on with the defaults and the next write starts a new file.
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

        // Also when the write is the first to meet the damaged file.
        seed(content);
        store.WriteSettingNumber(kSection, QStringLiteral("Sound"), 1);
        QCOMPARE(readAll(storeFile()), sectionFile("\"Sound\"=\"1\""));
        aside = asideFiles();
        QCOMPARE(aside.size(), 2);
        QCOMPARE(readAll(keyFolder() + u'/' + aside[1]), content);
    }

    // Every type survives a save and a reread; long data is wrapped as regedit
    // wraps it, within its line width.
    void regFileRoundTripsEveryType()
    {
        QByteArray blob;
        for (int i = 0; i < 200; ++i)
            blob.append(static_cast<char>(255 - i));
        RegFile file;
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
        QVERIFY(lines.contains("\"Dword\"=dword:8000002a"));
        QVERIFY(lines.contains("@=\"default\""));
        QVERIFY(lines.contains("\"Text \\\"quoted\\\" \\\\\"=\"£€¥\""));
        QVERIFY(lines.contains("\"Odd type\"=hex(12345):00"));

        QString error;
        const auto reread = RegFile::parse(saved, &error);
        QVERIFY2(reread, qPrintable(error));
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

        const QRegularExpression whole(QStringLiteral("^(\\d+):(x*):(\\d+)$"));
        int killedHoldingLock = 0;
        for (int round = 0; round < 30; ++round) {
            QProcess writer;
            writer.start(writerPath(), {QStringLiteral("spin")});
            QVERIFY2(writer.waitForReadyRead(30000), qPrintable(writer.errorString()));
            QCOMPARE(writer.readLine().trimmed(), QByteArray("ready"));
            // Until the kill, look at the file as another instance would: it
            // is the whole old file or the whole new one, never a part.
            QElapsedTimer running;
            running.start();
            const qint64 killAt = QRandomGenerator::global()->bounded(100);
            do {
                const QByteArray seen = readAll(storeFile());
                QVERIFY2(
                    seen.startsWith(kHeader) && seen.endsWith("\n\n"),
                    qPrintable(QStringLiteral("round %1: %2 bytes").arg(round).arg(seen.size())));
            } while (running.elapsed() < killAt);
            writer.kill();
            QVERIFY(writer.waitForFinished(10000));
            if (QFile::exists(storeFile() + QStringLiteral(".lock")))
                ++killedHoldingLock;

            QString error;
            const auto file = RegFile::parse(readAll(storeFile()), &error);
            QVERIFY2(file, qPrintable(QStringLiteral("round %1: %2").arg(round).arg(error)));
            const RegValue *kept = file->value(kKey, QStringLiteral("Blob"));
            QVERIFY(kept);
            QVERIFY(kept->data == blob);
            const QString rate =
                SettingsStore().ReadSettingText(kSection, QStringLiteral("TaxRate"), QString());
            const auto match = whole.match(rate);
            QVERIFY2(match.hasMatch(), qPrintable(rate));
            QCOMPARE(match.captured(1), match.captured(3));
            QCOMPARE(match.captured(2).size(), qsizetype(match.captured(1).toLongLong() % 64));
        }
        QVERIFY(asideFiles().isEmpty());
        // The writer is inside a write nearly all the time; a kill there leaves
        // its lock behind, which the next writer must take over.
        QVERIFY(killedHoldingLock > 0);
        qInfo("%d of 30 kills landed inside a write", killedHoldingLock);
    }

    // Two running instances, each with its store open, writing in turn: each
    // keeps the other's values, and the last write of a value wins.
    void twoInstancesWritingAlternately()
    {
        QProcess first;
        QProcess second;
        for (QProcess *p : {&first, &second}) {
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
            QVERIFY(process->waitForReadyRead(10000));
            QCOMPARE(process->readLine().trimmed(), QByteArray("ok"));
        }
        for (QProcess *p : {&first, &second}) {
            p->closeWriteChannel();
            QVERIFY(p->waitForFinished(10000));
        }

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
        QCOMPARE(file->key(kKey)->values.size(), 2 * count);
        SettingsStore store;
        for (const QString &prefix : {QStringLiteral("A"), QStringLiteral("B")}) {
            for (int i = 0; i < count; ++i)
                QCOMPARE(store.ReadSettingNumber(kSection,
                                                 QStringLiteral("%1-%2").arg(prefix).arg(i), -1),
                         i);
        }
    }
};

QTEST_GUILESS_MAIN(TestSettingsStore)
#include "tst_core_settingsstore.moc"
