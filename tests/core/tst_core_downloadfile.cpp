// The download file on every system: created new once, replaced only when
// asked, removed only while the name is still its own, and never made in a
// folder that is not there.
#include "core/update/DownloadFile.h"

#include "support/Files.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace corvelle::update;
using corvelle::test::ReadAll;
using corvelle::test::WriteFile;

class TestDownloadFile : public QObject
{
    Q_OBJECT
private slots:
    void createdNewOnce();
    void removesOnlyItsOwnFile();
    void needsAFolder();
};

void TestDownloadFile::createdNewOnce()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("setup.exe");
    {
        DownloadFile file;
        QVERIFY(file.Create(path, false));
        QCOMPARE(file.File().write("abc"), 3);
        file.Close();
    }
    QCOMPARE(ReadAll(path), "abc");

    DownloadFile again;
    QVERIFY(!again.Create(path, false));
    QCOMPARE(ReadAll(path), "abc");

    DownloadFile replaced;
    QVERIFY(replaced.Create(path, true));
    replaced.Close();
    QCOMPARE(QFileInfo(path).size(), 0);

    // One object makes one file.
    QVERIFY(!replaced.Create(dir.filePath("other.exe"), false));
}

void TestDownloadFile::removesOnlyItsOwnFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("setup.exe");
    DownloadFile file;
    QVERIFY(file.Create(path, false));
    file.File().write("partial");
    file.Remove();
    QVERIFY(!PathExists(path));

    // A file that took the name since is not this one's to remove. The
    // download is moved aside rather than deleted, so that the new file
    // cannot get its file number.
    DownloadFile first;
    QVERIFY(first.Create(path, false));
    QVERIFY(QFile::rename(path, dir.filePath("aside.exe")));
    QVERIFY(WriteFile(path, "someone else's"));
    first.Remove();
    QCOMPARE(ReadAll(path), "someone else's");

    DownloadFile never;
    never.Remove();
    QVERIFY(PathExists(path));
}

void TestDownloadFile::needsAFolder()
{
    QTemporaryDir dir;
    DownloadFile missing;
    QVERIFY(!missing.Create(dir.filePath("no/such/setup.exe"), false));
    QVERIFY(!PathExists(dir.filePath("no")));
    QVERIFY(WriteFile(dir.filePath("plain"), "x"));
    DownloadFile inFile;
    QVERIFY(!inFile.Create(dir.filePath("plain/setup.exe"), false));
    QCOMPARE(ReadAll(dir.filePath("plain")), "x");
}

QTEST_GUILESS_MAIN(TestDownloadFile)
#include "tst_core_downloadfile.moc"
