// Print... against print servers of the test's own, through the real
// print module: a server that takes the connection and never answers, then
// a private cupsd whose queue prints, refuses jobs (cupsreject), is
// stopped (cupsdisable), or has a backend that never finishes. The window
// answers throughout, the print dialog comes within the bound, and what
// became of the job is said under the buttons.
#include "support/WindowTest.h"

#include "core/history/History.h"
#include "ui/history/HistoryBox.h"
#include "ui/widgets/FilterEdit.h"
#include "support/PrivateCups.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace corvelle;
using namespace corvelle::test;

class PrintQueueTest : public WindowTest
{
    Q_OBJECT

private:
    std::unique_ptr<PrivateCups> m_cups;

    HistoryBox *box() const { return f->findChild<HistoryBox *>(QStringLiteral("HistoryBox")); }
    template <typename T> T *part(const char *name) const
    {
        return box() ? box()->findChild<T *>(QString::fromLatin1(name)) : nullptr;
    }

    // Three sums typed, the tape opened with Ctrl+H.
    bool openTape()
    {
        if (!StartWindow({{QStringLiteral("Rates"), QStringLiteral("20")}}))
            return false;
        for (const char *amount : {"100", "200", "50"}) {
            ui.amountField->setFocus();
            QTest::keyClicks(ui.amountField, QString::fromLatin1(amount));
            QTest::keyClick(ui.amountField, Qt::Key_T, Qt::AltModifier);
            QTest::keyClick(ui.amountField, Qt::Key_C, Qt::AltModifier);
        }
        QTest::keyClick(ui.amountField, Qt::Key_H, Qt::ControlModifier);
        return box() && QTest::qWaitForWindowActive(box());
    }

    // Press Print... and print on `queue` once its dialog is up; how long
    // the dialog took to come, -1 when it never came.
    qint64 printOn(const QString &queue)
    {
        QElapsedTimer clock;
        clock.start();
        qint64 shown = -1;
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal || modal->objectName() != QLatin1String("PrintDialog"))
                return;
            poll.stop();
            shown = clock.elapsed();
            // The queue chosen in the dialog's list, as the user picks it.
            if (auto *printers = modal->findChild<QComboBox *>(QStringLiteral("printers")))
                printers->setCurrentIndex(printers->findText(queue));
            QMetaObject::invokeMethod(modal, "accept", Qt::QueuedConnection);
        });
        poll.start(10);
        Press(part<QPushButton>("PrintButton"));
        const bool came = QTest::qWaitFor([&] { return shown >= 0; }, 20000);
        const bool closed = QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }, 10000);
        return came && closed ? shown : -1;
    }

    QString status() const
    {
        const QLabel *label = part<QLabel>("PrintStatus");
        return label && label->isVisible() ? label->text() : QString();
    }

private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("cupsd"), {QStringLiteral("/usr/sbin")}).isEmpty())
            QSKIP("cupsd (cups) is not installed");
    }
    void cleanup() { StopWindow(); }

    // A server that takes the connection and never answers: the window
    // goes on (a timer of its thread ticks all along), and says so within
    // the bound, offering Save as PDF.
    void silentServer()
    {
        // Listening is enough: the system takes the connection, and nothing
        // ever reads or answers it.
        const int silent = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        QVERIFY(silent >= 0);
        const auto closeSilent = qScopeGuard([silent] { close(silent); });
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        QVERIFY(bind(silent, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0);
        QVERIFY(listen(silent, 16) == 0);
        QVERIFY(getsockname(silent, reinterpret_cast<sockaddr *>(&address), &length) == 0);
        qputenv("CUPS_SERVER", QStringLiteral("127.0.0.1:%1").arg(ntohs(address.sin_port)).toUtf8());
        QVERIFY(openTape());
        p->messages.Expect(QStringLiteral("The print server does not answer."));
        p->messages.answers << QMessageBox::No;
        QElapsedTimer clock;
        clock.start();
        qint64 last = 0;
        qint64 longestGap = 0;
        QTimer tick;
        connect(&tick, &QTimer::timeout, this, [&] {
            longestGap = std::max(longestGap, clock.elapsed() - last);
            last = clock.elapsed();
        });
        tick.start(20);
        Press(part<QPushButton>("PrintButton"));
        QTRY_COMPARE_WITH_TIMEOUT(p->messages.texts().size(), 1, 10000);
        QVERIFY2(clock.elapsed() < 4000, qPrintable(QString::number(clock.elapsed())));
        QVERIFY2(longestGap < 1000, qPrintable(QString::number(longestGap)));
        // The question did reach the server.
        const int asked = accept(silent, nullptr, nullptr);
        QVERIFY(asked >= 0);
        close(asked);
    }

    // A queue that prints, one that takes no jobs, one that is stopped and
    // one busy with a job that never ends: the dialog comes within the
    // bound each time, and the tape's fate is said.
    void jobFates_data()
    {
        QTest::addColumn<QString>("queue");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("said");
        QTest::newRow("printed") << "Done" << "" << "The tape was printed on Done.";
        QTest::newRow("refused") << "Done" << "cupsreject" << "The printer Done takes no jobs: the tape was not printed.";
        QTest::newRow("stopped") << "Done" << "cupsdisable" << "The printer Done is stopped: the tape waits in its queue.";
        QTest::newRow("busy") << "Hang" << "" << "The tape went to the printer Hang.";
    }
    void jobFates()
    {
        QFETCH(QString, queue);
        QFETCH(QString, before);
        QFETCH(QString, said);
        if (!m_cups) {
            m_cups = std::make_unique<PrivateCups>();
            if (!m_cups->Start())
                QSKIP("no private cupsd could be started");
        }
        QVERIFY(PrivateCups::Run(QStringLiteral("cupsaccept"), {queue}));
        QVERIFY(PrivateCups::Run(QStringLiteral("cupsenable"), {queue}));
        if (!before.isEmpty())
            QVERIFY(PrivateCups::Run(before, {queue}));
        QVERIFY(openTape());
        // The window's thread ticks all along, its longest gap kept.
        QElapsedTimer clock;
        clock.start();
        qint64 last = 0;
        qint64 longestGap = 0;
        QTimer tick;
        connect(&tick, &QTimer::timeout, this, [&] {
            longestGap = std::max(longestGap, clock.elapsed() - last);
            last = clock.elapsed();
        });
        tick.start(20);
        const qint64 shown = printOn(queue);
        QVERIFY2(shown >= 0 && shown < 2000, qPrintable(QString::number(shown)));
        QTRY_COMPARE_WITH_TIMEOUT(status(), said, 20000);
        // A while more of the job followed, or of the queue printing for ever.
        QTest::qWait(1500);
        QCOMPARE(status(), said);
        QVERIFY2(longestGap < 1000, qPrintable(QString::number(longestGap)));
    }
};

CORVELLE_TEST_MAIN(PrintQueueTest)
#include "tst_printqueue_posix.moc"
