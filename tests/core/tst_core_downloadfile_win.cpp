// Downloads on Windows: created new in the user's temporary folder, renamed
// in one step, and removed only while the name is still the download's.
#include "core/update/DownloadFile.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace corvelle::update;

namespace {

QByteArray Contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

bool WriteFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

} // namespace

class TestDownloadFileWindows : public QObject
{
    Q_OBJECT
private slots:
    void folderIsTheUsersTemp();
    void createdNew();
    void renamedOverAnOlderFile();
    void removesOnlyItsOwnFile();
    void needsAFolder();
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

void TestDownloadFileWindows::createdNew()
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
    QCOMPARE(Contents(path), "abc");

    DownloadFile again;
    QVERIFY(!again.Create(path, false));
    QCOMPARE(Contents(path), "abc");

    DownloadFile replaced;
    QVERIFY(replaced.Create(path, true));
    replaced.Close();
    QCOMPARE(QFileInfo(path).size(), 0);

    // One object makes one file.
    QVERIFY(!replaced.Create(dir.filePath("other.exe"), false));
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
    QCOMPARE(Contents(final), "verified");

    // Only within its folder.
    QTemporaryDir elsewhere;
    DownloadFile moved;
    QVERIFY(moved.Create(dir.filePath("b.exe"), false));
    QVERIFY(!moved.RenameTo(elsewhere.filePath("b.exe")));
    QVERIFY(PathExists(dir.filePath("b.exe")));
}

void TestDownloadFileWindows::removesOnlyItsOwnFile()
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
    QCOMPARE(Contents(path), "someone else's");

    DownloadFile never;
    never.Remove();
    QVERIFY(PathExists(path));
}

void TestDownloadFileWindows::needsAFolder()
{
    QTemporaryDir dir;
    DownloadFile missing;
    QVERIFY(!missing.Create(dir.filePath("no/such/setup.exe"), false));
    QVERIFY(WriteFile(dir.filePath("plain"), "x"));
    DownloadFile inFile;
    QVERIFY(!inFile.Create(dir.filePath("plain/setup.exe"), false));
}

QTEST_GUILESS_MAIN(TestDownloadFileWindows)
#include "tst_core_downloadfile_win.moc"
