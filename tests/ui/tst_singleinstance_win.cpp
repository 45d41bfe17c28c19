// The single-instance lock on Windows, where process ids come round again:
// a lock left by a killed start may name the id a later start is given.
#include "ui/app/SingleInstance.h"

#include <QCoreApplication>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>
#include <QTest>

using corvelle::SingleInstance;

class TestSingleInstanceWin : public QObject
{
    Q_OBJECT

private slots:
    void lockNamingThisProcessIsTakenOver()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // What a start with this process id leaves behind when it is killed:
        // the lock file as Qt wrote it, with nobody holding it.
        QByteArray left;
        {
            QLockFile model(dir.filePath(QStringLiteral("model.lock")));
            QVERIFY(model.tryLock(0));
            QFile written(dir.filePath(QStringLiteral("model.lock")));
            QVERIFY(written.open(QIODevice::ReadOnly));
            left = written.readAll();
        }
        QVERIFY(left.startsWith(QByteArray::number(QCoreApplication::applicationPid()) + '\n'));
        QFile stale(dir.filePath(QStringLiteral("corvelle.lock")));
        QVERIFY(stale.open(QIODevice::WriteOnly));
        QCOMPARE(stale.write(left), left.size());
        stale.close();

        SingleInstance first(dir.path());
        QVERIFY(first.Claim());
        // Held now, and named with the same id: the next start is refused.
        SingleInstance second(dir.path());
        QVERIFY(!second.Claim());
    }
};

QTEST_GUILESS_MAIN(TestSingleInstanceWin)
#include "tst_singleinstance_win.moc"
