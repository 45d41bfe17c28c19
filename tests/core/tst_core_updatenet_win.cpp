// The update module as Windows builds it: libcurl (on Schannel) and libsodium,
// both cross-built, loaded from corvelle_update.dll. The transfers go to a
// server on this machine's loopback address; the signatures are the minisign
// tool's, made once for this test.
#include "core/update/HttpTransfer.h"
#include "core/update/NetModule.h"
#include "core/update/Signature.h"

#include <QBuffer>
#include <QHostAddress>
#include <QMap>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <atomic>
#include <mutex>
#include <thread>

using namespace corvelle::update;

namespace {

// A key pair made with "minisign -G -W" and the signature of kSignedFile made
// with "minisign -S -t 'file:setup.exe<TAB>version:3.1<TAB>params:/S'".
const QByteArray kPublicKey = "RWRWfWzJH0fg0wB9Iopg5sUhdBYkI0GYbTWRh70ghon1ptWLeq60u9e0";
const QByteArray kOtherPublicKey = "RWRXvJONtHCyBPhvhYfmJ2aHgHciaPzfE9xa/2xEK7bzeB14lV7j7LSU";
// The signature covers exactly these bytes, so changing any of them means signing again.
const QByteArray kSignedFile = "MZ the update for the test\n";
// The tabs in the trusted comment separate the file, version and parameter fields that the
// signatures test varies. The last line signs that comment too, so editing it breaks the
// signature.
const QByteArray kSignature =
    "untrusted comment: signature from minisign secret key\n"
    "RURWfWzJH0fg0wL8d4nt5y5xhsW94RpTSN8oZAkbvWzoQ/"
    "Ecs8GescrVKL6cjbEJ3E3zPwWX41qSxYCSLVgcy4YXk+3smaixRwM=\n"
    "trusted comment: file:setup.exe\tversion:3.1\tparams:/S\n"
    "1rkSlG/kbKjBn2JqiJ/cyKvzteX2iQ3FzKpQaUgheb+32QaOYgbrdl1xFL+JHN//l212yqjRNKLQSC0hVPu1Ag==\n";

// Answers each connection with the reply for its path, then closes it; runs
// in a thread of its own, since the transfers block the test's thread.
class LoopbackServer
{
public:
    // Returns once the thread has published a port, so callers can connect straight away. A failed
    // listen stores -1, which ends the wait as well.
    explicit LoopbackServer(QMap<QByteArray, QByteArray> replies)
        : m_replies(std::move(replies)), m_thread([this] { Serve(); })
    {
        while (m_port.load() == 0)
            std::this_thread::yield();
    }
    ~LoopbackServer()
    {
        // The serving loop looks at this flag between waits of at most 50 ms, so the join is short
        // when no connection is being served.
        m_stop = true;
        m_thread.join();
    }
    int Port() const { return m_port.load(); }
    // Returns a copy taken under the lock, as the server thread may be appending at the same
    // moment.
    QByteArrayList Requests() const
    {
        std::lock_guard lock(m_mutex);
        return m_requests;
    }

private:
    void Serve()
    {
        // Created inside the thread because Qt sockets belong to the thread that makes them.
        QTcpServer server;
        // No port is given, so the system picks a free one and parallel runs do not collide.
        if (!server.listen(QHostAddress::LocalHost)) {
            m_port = -1;
            return;
        }
        m_port = server.serverPort();
        while (!m_stop) {
            if (!server.waitForNewConnection(50))
                continue;
            QTcpSocket *socket = server.nextPendingConnection();
            QByteArray request;
            // Reads up to the blank line that ends the request headers; the 5-second limit keeps a
            // silent client from blocking the thread for good.
            while (!request.contains("\r\n\r\n") && socket->waitForReadyRead(5000))
                request += socket->readAll();
            // The second word of the request line is the path: "GET /update.htm HTTP/1.0" gives
            // "/update.htm". value() yields an empty path for a malformed line.
            const QByteArray path = request.split(' ').value(1);
            {
                // Recorded before the reply is written, so a client that has its answer will find
                // its request in the list.
                std::lock_guard lock(m_mutex);
                m_requests << request;
            }
            socket->write(m_replies.value(
                path, "HTTP/1.0 404 Not Found\r\nContent-Length: 9\r\n\r\nnot found"));
            socket->waitForBytesWritten(5000);
            socket->disconnectFromHost();
            // The socket may already be closed by now, and waiting for a disconnect is valid only
            // on one that is not.
            if (socket->state() != QAbstractSocket::UnconnectedState)
                socket->waitForDisconnected(5000);
            delete socket;
        }
    }

    QMap<QByteArray, QByteArray> m_replies;
    std::atomic<bool> m_stop = false;
    std::atomic<int> m_port = 0;
    mutable std::mutex m_mutex;
    QByteArrayList m_requests;
    // Declared last because members are built in this order: the thread starts at once and uses
    // the ones above.
    std::thread m_thread;
};

// Content-Length is taken from the body, so it matches: the 26-byte version page gets
// "Content-Length: 26".
QByteArray Reply(const QByteArray &body)
{
    return "HTTP/1.0 200 OK\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" +
           body;
}

} // namespace

class TestUpdateNetWindows : public QObject
{
    Q_OBJECT
private slots:
    void moduleLoads();
    void transfers();
    void signatures_data();
    void signatures();
};

void TestUpdateNetWindows::moduleLoads()
{
    const NetFunctions *functions = NetModule();
    QVERIFY2(functions, "corvelle_update.dll did not load");
    QVERIFY(functions->getPage && functions->getFile && functions->verifySignature);
}

void TestUpdateNetWindows::transfers()
{
    // 27 + 300000 = 300027 bytes, far more than one network read brings, so the pieces have to be
    // joined in order.
    const QByteArray file = kSignedFile + QByteArray(300000, 'f');
    LoopbackServer server({{"/update.htm", Reply("<mxVersion>3.1</mxVersion>")},
                           {"/files/setup.exe", Reply(file)},
                           {"/short.exe", "HTTP/1.0 200 OK\r\nContent-Length: 10\r\n\r\nMZ"}});
    // Also catches the -1 of a failed listen.
    QVERIFY(server.Port() > 0);
    HttpOptions options;
    options.baseUrl = QStringLiteral("http://127.0.0.1");
    options.port = server.Port();

    // Overwritten at each progress call, so after a transfer it holds the last count reported,
    // which must equal the file size.
    qint64 lastReceived = 0;
    const auto counting = [&lastReceived](qint64, qint64 received) {
        lastReceived = received;
    };
    const std::optional<QByteArray> page = GetPage("/update.htm", options, counting);
    QCOMPARE(page.value_or("(failed)"), "<mxVersion>3.1</mxVersion>");
    QVERIFY(server.Requests().value(0).startsWith("GET /update.htm HTTP/1.0\r\n"));
    QVERIFY(server.Requests().value(0).contains("User-Agent: TmxWebUpdate\r\n"));

    QByteArray received;
    QBuffer out(&received);
    QVERIFY(out.open(QIODevice::WriteOnly));
    QVERIFY(GetFile("/files/setup.exe", options, out, counting));
    QCOMPARE(received.size(), file.size());
    QVERIFY(received == file);
    QCOMPARE(lastReceived, file.size());

    // A file cut short, a missing one and a server that is not there all fail.
    QBuffer shortOut;
    // The reply announces 10 bytes and sends 2 before closing, which must count as a failure.
    QVERIFY(shortOut.open(QIODevice::WriteOnly));
    QVERIFY(!GetFile("/short.exe", options, shortOut, counting));
    QBuffer missing;
    QVERIFY(missing.open(QIODevice::WriteOnly));
    QVERIFY(!GetFile("/none.exe", options, missing, counting));
    HttpOptions nobody = options;
    // Nothing is expected to listen on port 1; the timeout caps the wait where the connection is
    // dropped instead of refused.
    nobody.port = 1;
    nobody.connectTimeoutMs = 2000;
    QVERIFY(!GetPage("/update.htm", nobody, counting));
}

void TestUpdateNetWindows::signatures_data()
{
    QTest::addColumn<QByteArray>("publicKey");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("params");
    QTest::addColumn<bool>("makers");

    // The one row that must verify; the rows after it each change a single input and keep the same
    // signature.
    QTest::newRow("the maker's file") << kPublicKey << kSignedFile << "3.1"
                                      << "/S" << true;
    QTest::newRow("another key") << kOtherPublicKey << kSignedFile << "3.1"
                                 << "/S" << false;
    // Swapping Z for Y keeps the length, so a check of the size alone would not notice.
    QTest::newRow("one byte changed")
        << kPublicKey << QByteArray(kSignedFile).replace("MZ", "MY") << "3.1"
        << "/S" << false;
    QTest::newRow("another version") << kPublicKey << kSignedFile << "3.2"
                                     << "/S" << false;
    QTest::newRow("other parameters") << kPublicKey << kSignedFile << "3.1"
                                      << "/S /D=C:\\x" << false;
}

void TestUpdateNetWindows::signatures()
{
    QFETCH(QByteArray, publicKey);
    QFETCH(QByteArray, file);
    QFETCH(QString, version);
    QFETCH(QString, params);
    QFETCH(bool, makers);
    QBuffer device(&file);
    QVERIFY(device.open(QIODevice::ReadOnly));
    // The name matches the trusted comment in all rows, so a refusal comes from the input the row
    // has changed.
    QCOMPARE(VerifySignature(publicKey, kSignature, device, "setup.exe", version, params), makers);
}

QTEST_GUILESS_MAIN(TestUpdateNetWindows)
#include "tst_core_updatenet_win.moc"
