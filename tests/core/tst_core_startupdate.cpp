// What a verified update file is taken for, and how a Windows program gets
// its parameters.
#include "core/update/FileKind.h"
#include "core/update/WindowsArguments.h"

#include <QBuffer>
#include <QTest>

#ifdef Q_OS_WIN
#include <windows.h>

#include <shellapi.h>
#endif

using namespace corvelle::update;

namespace {

// An MZ header whose field at 0x3C points to `offset`, with `tail` there.
QByteArray MzFile(quint32 offset, const QByteArray &tail)
{
    // The explicit length keeps the trailing zero byte. Padding to 0x3C and adding four bytes,
    // lowest first, makes a 0x40-byte header; offset 0x80 is stored as 80 00 00 00. The qMax keeps
    // an offset below 0x40 from cutting that header off, so the tail then lands at 0x40 and not at
    // the offset.
    QByteArray file("MZ\x90\x00", 4);
    file.resize(0x3C, '\0');
    file.append(char(offset & 0xff)).append(char((offset >> 8) & 0xff));
    file.append(char((offset >> 16) & 0xff)).append(char(offset >> 24));
    file.resize(qMax<qsizetype>(file.size(), offset), '\0');
    return file + tail;
}

} // namespace

class TestStartUpdate : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test pairs each slot with the one named the same plus _data and runs it once per row, so
    // the names must stay in step.
    void kinds_data();
    void kinds();
    void commandLine_data();
    void commandLine();
};

void TestStartUpdate::kinds_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<FileKind>("kind");

    // Without the length, the array would end at the first zero byte and hold only "PE".
    const QByteArray pe("PE\0\0", 4);
    QTest::newRow("Debian package")
        << QByteArray("!<arch>\ndebian-binary   1342943816  0     0") << FileKind::DebianPackage;
    // The same archive magic as the row above, so the first member's name has to decide.
    QTest::newRow("other ar archive") << QByteArray("!<arch>\ncontrol.tar.gz  ") << FileKind::Other;
    // The literal is split because E is a hex digit and would otherwise be read as part of the
    // \x7f escape.
    QTest::newRow("ELF program") << QByteArray("\x7f"
                                               "ELF\x02\x01\x01\x00",
                                               8) +
                                        QByteArray(100, 'x')
                                 << FileKind::ElfProgram;
    QTest::newRow("Windows program")
        << MzFile(0x80, pe + QByteArray(200, 'x')) << FileKind::WindowsProgram;
    // The smallest accepted layout here: the signature fills bytes 0x40 to 0x43 and the file ends
    // there.
    QTest::newRow("PE header right after the MZ header")
        << MzFile(0x40, pe) << FileKind::WindowsProgram;
    QTest::newRow("MZ without PE header") << MzFile(0x80, "NE\0\0") << FileKind::Other;
    // The field still says 0x80, but only 0x60 bytes remain.
    QTest::newRow("PE offset past the end") << MzFile(0x80, {}).left(0x60) << FileKind::Other;
    QTest::newRow("PE offset inside the MZ header") << MzFile(0x10, pe) << FileKind::Other;
    // The bytes at 0x3C are all 'w', which read as an offset of 0x77777777, far beyond the roughly
    // 1000 bytes present.
    QTest::newRow("MZ text only") << QByteArray("MZ\x90 a Windows program") + QByteArray(1000, 'w')
                                  << FileKind::Other;
    QTest::newRow("short MZ") << QByteArray("MZ") << FileKind::Other;
    QTest::newRow("empty") << QByteArray() << FileKind::Other;
}

void TestStartUpdate::kinds()
{
    QFETCH(QByteArray, content);
    QFETCH(FileKind, kind);
    QBuffer file(&content);
    QVERIFY(file.open(QIODevice::ReadOnly));
    file.seek(file.size() / 2); // read from its start whatever the position
    QCOMPARE(KindOfFile(file), kind);

    // Only this system's own kinds are ever started.
#ifdef Q_OS_WIN
    const StartWith expected =
        kind == FileKind::WindowsProgram ? StartWith::Program : StartWith::Nothing;
#else
    const StartWith expected = kind == FileKind::ElfProgram      ? StartWith::Program
                               : kind == FileKind::DebianPackage ? StartWith::Desktop
                                                                 : StartWith::Nothing;
#endif
    // The expectation comes from the row's kind, not from a second call to KindOfFile.
    QCOMPARE(HowToStart(kind), expected);
}

void TestStartUpdate::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("line");

    QTest::newRow("none") << QStringList() << QString();
    QTest::newRow("plain") << QStringList{"/S", "/D=C:\\Corvelle"} << "/S /D=C:\\Corvelle";
    // Without the quotes the empty argument would vanish and x would move into its place.
    QTest::newRow("empty argument") << QStringList{"", "x"} << "\"\" x";
    QTest::newRow("spaces") << QStringList{"/D=C:\\Program Files\\Corvelle"}
                            << "\"/D=C:\\Program Files\\Corvelle\"";
    QTest::newRow("tab") << QStringList{"a\tb"} << "\"a\tb\"";
    QTest::newRow("quote") << QStringList{"say \"hi\""} << "\"say \\\"hi\\\"\"";
    // Backslashes before a quote are doubled and one more escapes the quote, so two become five.
    QTest::newRow("backslashes before a quote") << QStringList{"a\\\\\"b"} << "\"a\\\\\\\\\\\"b\"";
    QTest::newRow("backslashes inside stay") << QStringList{"a\\\\b c"} << "\"a\\\\b c\"";
    // The last backslash is doubled, or it would escape the closing quote.
    QTest::newRow("backslash at the end of a quoted argument")
        << QStringList{"C:\\My Folder\\"} << "\"C:\\My Folder\\\\\"";
    // No closing quote follows, so the backslash stays single.
    QTest::newRow("backslash at the end, unquoted") << QStringList{"C:\\"} << "C:\\";
    QTest::newRow("non-ASCII") << QStringList{"Zürich", "Łódź x"} << "Zürich \"Łódź x\"";
}

void TestStartUpdate::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, line);
    QCOMPARE(WindowsCommandLine(arguments), line);

#ifdef Q_OS_WIN
    // Windows' own reading of the line gives the arguments back; the program
    // name goes first, as it does in a real command line.
    const std::wstring whole = (QStringLiteral("setup.exe ") + line).toStdWString();
    int count = 0;
    LPWSTR *parsed = CommandLineToArgvW(whole.c_str(), &count);
    QVERIFY(parsed);
    QStringList back;
    // Index 0 is setup.exe. For the row without arguments count is 1, and the list stays empty.
    for (int i = 1; i < count; ++i)
        back << QString::fromWCharArray(parsed[i]);
    // One call frees the pointers and their strings together. It comes before QCOMPARE, which
    // returns from the function on a mismatch and would leak the block.
    LocalFree(parsed);
    QCOMPARE(back, arguments);
#endif
}

QTEST_GUILESS_MAIN(TestStartUpdate)
#include "tst_core_startupdate.moc"
