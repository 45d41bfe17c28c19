// Downloads on Windows, besides what they do on every system
// (tst_core_downloadfile): made in the user's temporary folder, readable by
// others but written by the download alone, renamed in one step.
#include "core/update/DownloadFile.h"

#include "support/Files.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace corvelle::update;
using corvelle::test::ReadAll;
using corvelle::test::WriteFile;

class TestDownloadFileWindows : public QObject
{
    Q_OBJECT
private slots:
    void folderIsTheUsersTemp();
    void writtenByTheDownloadAlone();
    void renamedOverAnOlderFile();
};

void TestDownloadFileWindows::folderIsTheUsersTemp()
{
    const QString folder = UpdateFolder();
    QCOMPARE(QDir(folder).canonicalPath(), QDir(QDir::tempPath()).canonicalPath());
    DownloadFile file;
    const QString path =
        folder + QStringLiteral("/corvelle-test-%1.exe").arg(QCoreApplication::applicationPid());
    QVERIFY(file.Create(path, true));
    file.Remove();
    QVERIFY(!PathExists(path));
}

void TestDownloadFileWindows::writtenByTheDownloadAlone()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("setup.exe");
    {
        DownloadFile file;
        QVERIFY(file.Create(path, false));
        QCOMPARE(file.File().write("abc"), 3);
        // Others may read it while it is written; it is the download's alone
        // to write.
        QFile reader(path);
        QVERIFY(reader.open(QIODevice::ReadOnly));
        QFile writer(path);
        QVERIFY(!writer.open(QIODevice::WriteOnly | QIODevice::Append));
        QVERIFY(file.MakeExecutable());
        file.Close();
    }
    QCOMPARE(ReadAll(path), "abc");
}

void TestDownloadFileWindows::renamedOverAnOlderFile()
{
    QTemporaryDir dir;
    const QString final = dir.filePath("setup.exe");
    QVERIFY(WriteFile(final, "older download"));
    DownloadFile file;
    QVERIFY(file.Create(final + ".part", false));
    file.File().write("verified");
    QVERIFY(file.File().flush());
    // Renamed while still open, as the update does.
    QVERIFY(file.RenameTo(final));
    QCOMPARE(file.Path(), final);
    QVERIFY(!PathExists(final + ".part"));
    file.Close();
    QCOMPARE(ReadAll(final), "verified");

    // Only within its folder.
    QTemporaryDir elsewhere;
    DownloadFile moved;
    QVERIFY(moved.Create(dir.filePath("b.exe"), false));
    QVERIFY(!moved.RenameTo(elsewhere.filePath("b.exe")));
    QVERIFY(PathExists(dir.filePath("b.exe")));
}

QTEST_GUILESS_MAIN(TestDownloadFileWindows)
#include "tst_core_downloadfile_win.moc"
