// The settings store on Windows: values in the registry below
// HKEY_CURRENT_USER\Software\Mossgrove, checked through the registry's own
// functions. Every case works in a section of its own, removed afterwards, so
// the user's settings are never touched.
#include "core/calc/Errors.h"
#include "core/settings/SettingsStore.h"

#include <QRandomGenerator>
#include <QTest>

#include <windows.h>

namespace {

// Ends in a backslash so that a section name can be appended directly.
const QString kBase = QStringLiteral("Software\\Mossgrove\\");

std::wstring Wide(const QString &text)
{
    return text.toStdWString();
}

// The value as the registry holds it: its type and bytes; no type when absent.
struct RawValue
{
    DWORD type = REG_NONE;
    QByteArray data;
    bool present = false;
};

// Asks twice: the first call has no buffer and only fetches the size, the second copies the data.
// RRF_NOEXPAND keeps a REG_EXPAND_SZ value as it is stored; without it the function would replace
// %TEMP% by the folder's path.
RawValue ReadRaw(const QString &section, const QString &name)
{
    RawValue raw;
    DWORD size = 0;
    const std::wstring key = Wide(kBase + section);
    if (RegGetValueW(HKEY_CURRENT_USER, key.c_str(), Wide(name).c_str(), RRF_RT_ANY | RRF_NOEXPAND,
                     &raw.type, nullptr, &size) != ERROR_SUCCESS)
        return raw;
    raw.data.resize(qsizetype(size));
    raw.present =
        RegGetValueW(HKEY_CURRENT_USER, key.c_str(), Wide(name).c_str(), RRF_RT_ANY | RRF_NOEXPAND,
                     &raw.type, raw.data.data(), &size) == ERROR_SUCCESS;
    // The second call sets size to the bytes it really copied, so a larger first estimate leaves
    // no tail in the data.
    raw.data.resize(qsizetype(size));
    return raw;
}

// Stores the bytes exactly as given, under any type and without adding a terminator, so that a row
// can plant text lacking its NUL or a value of the wrong type. The key is created when it is
// missing, and is closed whether or not the value could be set.
bool WriteRaw(const QString &section, const QString &name, DWORD type, const QByteArray &data)
{
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, Wide(kBase + section).c_str(), 0, nullptr, 0,
                        KEY_ALL_ACCESS, nullptr, &key, nullptr) != ERROR_SUCCESS)
        return false;
    const bool ok = RegSetValueExW(key, Wide(name).c_str(), 0, type,
                                   reinterpret_cast<const BYTE *>(data.constData()),
                                   DWORD(data.size())) == ERROR_SUCCESS;
    RegCloseKey(key);
    return ok;
}

// The size counts one unit more than the text, for the NUL that utf16() puts at the end: "20"
// gives 6 bytes. Rows that want the terminator gone chop 2 bytes off.
QByteArray Utf16Z(const QString &text)
{
    return QByteArray(reinterpret_cast<const char *>(text.utf16()), (text.size() + 1) * 2);
}

} // namespace

class TestRegistryStore : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void textRoundTrip_data();
    void textRoundTrip();
    void readsWhatOthersWrote_data();
    void readsWhatOthersWrote();
    void absentGivesDefault();
    void numbers();
    void severalInOneSave();

private:
    QString m_section;
};

void TestRegistryStore::init()
{
    // A random 32-bit number in the name keeps runs apart. The section itself is not created here,
    // which absentGivesDefault relies on.
    m_section = QStringLiteral("CorvelleTest-%1").arg(QRandomGenerator::global()->generate());
}

// Runs after every data row. The delete's result is not checked, because a test may never have
// made its section; that the key cannot be opened afterwards is what counts.
void TestRegistryStore::cleanup()
{
    RegDeleteTreeW(HKEY_CURRENT_USER, Wide(kBase + m_section).c_str());
    HKEY left = nullptr;
    QCOMPARE(RegOpenKeyExW(HKEY_CURRENT_USER, Wide(kBase + m_section).c_str(), 0, KEY_READ, &left),
             LONG(ERROR_FILE_NOT_FOUND));
}

void TestRegistryStore::textRoundTrip_data()
{
    QTest::addColumn<QString>("value");
    QTest::newRow("plain") << QStringLiteral("17.5");
    // A null QString compares equal to the empty text read back, and the registry must hold just
    // the two bytes of the terminator.
    QTest::newRow("empty") << QString();
    QTest::newRow("non-ASCII") << QStringLiteral("Zürich € Łódź 税");
    // The first character lies above U+FFFF and takes a surrogate pair in UTF-16, so its two
    // halves must survive the trip together.
    QTest::newRow("outside the BMP") << QString::fromUtf8("\xF0\x9F\x92\xB6 rate");
    QTest::newRow("backslashes and quotes") << QStringLiteral("C:\\a \"b\" [c]=d");
    QTest::newRow("line breaks") << QStringLiteral("one\r\ntwo\nthree");
    // Makes 80002 bytes with the terminator, so a read through a small fixed buffer would cut it.
    QTest::newRow("long") << QString(40000, QLatin1Char('x'));
}

void TestRegistryStore::textRoundTrip()
{
    QFETCH(QString, value);
    SettingsStore().WriteSettingText(m_section, QStringLiteral("Value"), value);
    // A new store reads it back, and the registry holds it as REG_SZ text.
    QCOMPARE(SettingsStore().ReadSettingText(m_section, QStringLiteral("Value"), "default"), value);
    const RawValue raw = ReadRaw(m_section, QStringLiteral("Value"));
    QVERIFY(raw.present);
    QCOMPARE(raw.type, DWORD(REG_SZ));
    QCOMPARE(raw.data, Utf16Z(value));
}

void TestRegistryStore::readsWhatOthersWrote_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("text"); // null: the value is of the wrong type

    QTest::newRow("REG_SZ") << int(REG_SZ) << Utf16Z("20") << QStringLiteral("20");
    QTest::newRow("REG_SZ without its NUL")
        << int(REG_SZ) << Utf16Z("abc").chopped(2) << QStringLiteral("abc");
    QTest::newRow("REG_EXPAND_SZ unexpanded")
        << int(REG_EXPAND_SZ) << Utf16Z("%TEMP%") << QStringLiteral("%TEMP%");
    // QString("") is empty but not null, so this row expects text; the rows below pass a null
    // QString and expect an error.
    QTest::newRow("empty REG_SZ") << int(REG_SZ) << QByteArray() << QString("");
    // The length is given because the data contains NULs, at which a plain C string would end. The
    // bytes are 20 in little-endian order.
    QTest::newRow("REG_DWORD") << int(REG_DWORD) << QByteArray("\x14\0\0\0", 4) << QString();
    QTest::newRow("REG_BINARY") << int(REG_BINARY) << QByteArray("\x01\x02", 2) << QString();
}

// Plants the value behind the store's back with WriteRaw, then takes one of two paths: a null text
// expects InvalidDataType naming the value, any other text must be read back exactly.
void TestRegistryStore::readsWhatOthersWrote()
{
    QFETCH(int, type);
    QFETCH(QByteArray, data);
    QFETCH(QString, text);
    QVERIFY(WriteRaw(m_section, QStringLiteral("Rate"), DWORD(type), data));
    SettingsStore store;
    if (text.isNull()) {
        try {
            store.ReadSettingText(m_section, QStringLiteral("Rate"), QString());
            // QFAIL returns from the function, so the write further down is reached only after the
            // expected error.
            QFAIL("a value that is not text was read as text");
        } catch (const corvelle::Error &error) {
            QCOMPARE(error.id(), corvelle::ErrorId::InvalidDataType);
            QCOMPARE(error.argument(), QStringLiteral("Rate"));
        }
        // Writing replaces it, whatever its type was.
        store.WriteSettingText(m_section, QStringLiteral("Rate"), QStringLiteral("7"));
        QCOMPARE(ReadRaw(m_section, QStringLiteral("Rate")).type, DWORD(REG_SZ));
        QCOMPARE(store.ReadSettingNumber(m_section, QStringLiteral("Rate"), 0), 7);
    } else {
        QCOMPARE(store.ReadSettingText(m_section, QStringLiteral("Rate"), "default"), text);
    }
}

void TestRegistryStore::absentGivesDefault()
{
    SettingsStore store;
    // Neither the section nor the value.
    QCOMPARE(store.ReadSettingText(m_section, QStringLiteral("Rate"), "17.5"), "17.5");
    QCOMPARE(store.ReadSettingNumber(m_section, QStringLiteral("Left"), -3), -3);
    // Reading creates nothing.
    HKEY key = nullptr;
    // Looks past the store with the registry's own function, since the store's answer would be the
    // default whether or not the reads had made the key.
    QCOMPARE(RegOpenKeyExW(HKEY_CURRENT_USER, Wide(kBase + m_section).c_str(), 0, KEY_READ, &key),
             LONG(ERROR_FILE_NOT_FOUND));
    // The section, but not the value.
    store.WriteSettingText(m_section, QStringLiteral("Other"), QStringLiteral("x"));
    QCOMPARE(store.ReadSettingText(m_section, QStringLiteral("Rate"), "17.5"), "17.5");
}

void TestRegistryStore::numbers()
{
    SettingsStore store;
    // Written as a subtraction because 2147483648 does not fit an int, so the lowest value cannot
    // be spelled as one negated int literal.
    store.WriteSettingNumber(m_section, QStringLiteral("Top"), -2147483647 - 1);
    QCOMPARE(ReadRaw(m_section, QStringLiteral("Top")).data, Utf16Z("-2147483648"));
    QCOMPARE(store.ReadSettingNumber(m_section, QStringLiteral("Top"), 0), -2147483647 - 1);
    // Text that is no number gives the default.
    store.WriteSettingText(m_section, QStringLiteral("Top"), QStringLiteral("12px"));
    // Reading only the leading digits would give 12; the whole text has to be a number.
    QCOMPARE(store.ReadSettingNumber(m_section, QStringLiteral("Top"), 5), 5);
}

void TestRegistryStore::severalInOneSave()
{
    // The three values go in through one call on a temporary store and are read by another store,
    // so they have to come from the registry.
    SettingsStore().WriteSettingTexts(m_section, {{QStringLiteral("Left"), QStringLiteral("10")},
                                                  {QStringLiteral("Top"), QStringLiteral("20")},
                                                  {QStringLiteral("Exit"), QStringLiteral("1")}});
    SettingsStore store;
    QCOMPARE(store.ReadSettingNumber(m_section, QStringLiteral("Left"), 0), 10);
    QCOMPARE(store.ReadSettingNumber(m_section, QStringLiteral("Top"), 0), 20);
    QCOMPARE(store.ReadSettingText(m_section, QStringLiteral("Exit"), QString()), "1");
}

QTEST_GUILESS_MAIN(TestRegistryStore)
#include "tst_core_registrystore_win.moc"
