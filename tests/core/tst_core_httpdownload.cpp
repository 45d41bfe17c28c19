/*
 * Runs the update code's page and file transfers against a local HTTP server, then checks
 * signature verification and the file and folder a download is written to. The data functions
 * supply rows of scripted replies or inputs; the test of the same name registers the reply under a
 * path, runs one real transfer and compares the result, the bytes and the progress calls. One
 * server serves the whole run, so a reply stays registered under its path until a later test sets
 * another. Environment variables steer the proxy and folder tests, which is why they are cleared
 * at the start and put back by the tests that set them.
 */
#include "core/update/DownloadFile.h"
#include "core/update/HttpTransfer.h"
#include "core/update/Signature.h"

#include "support/UpdateTestSupport.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <stdexcept>

#include <unistd.h>

using namespace corvelle::update;
using corvelle::test::HttpReply;
using corvelle::test::HttpTestServer;
using corvelle::test::TestSigningKey;

namespace {

// Keeps the arguments of each handler call in order, total first, then received. The handler holds
// a pointer to this object, so the object must stay where it is until the transfer has returned.
struct Progress
{
    QList<QPair<qint64, qint64>> calls;
    BlockHandler Handler()
    {
        return [this](qint64 total, qint64 received) {
            calls.append({total, received});
        };
    }
};

} // namespace

class TestHttpDownload : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this slot once before the tests, which then run in the order they are declared
    // here.
    void initTestCase();

    void requestUrl_data();
    void requestUrl();
    void exactRequestBytes();
    void throughProxy();
    void pages_data();
    void pages();
    void files_data();
    void files();
    void failedWriteFailsTheFile();
    void handlerErrorLeavesTheTransfer();
    void slowHandlerIsNoStall();
    void deadServers_data();
    void deadServers();
    void idleCanAbandon();

    void signature_data();
    void signature();

    // What the download file does on POSIX systems besides what it does on
    // every system (tst_core_downloadfile).
    void downloadFileIsPrivateUntilVerified();
    void downloadFileReplaceRemovesLinkNotTarget();
    void downloadFileNeedsPrivateFolder();
    void downloadFileKeepsANewFileUnderItsName();
    void updateFolder();

private:
    // The connect and low-speed limits of the transfers to dead servers.
    static constexpr int DeadServerLimitMs = 3000;

    // Returns a new copy each time, so a test can change a limit without affecting the others. The
    // base URL names the local server, which is what lets a bare path such as /files/setup.exe
    // reach it. The one-second limits keep a transfer that goes wrong from holding up the run.
    HttpOptions Options() const
    {
        HttpOptions options;
        options.baseUrl = m_server.Url(QStringLiteral("/update.htm"));
        options.connectTimeoutMs = 1000;
        options.lowSpeedTimeMs = 1000;
        options.lowSpeedBytes = 100;
        return options;
    }

    // Both listeners live as long as the test object, so the ports that the data rows write into
    // their addresses stay valid while those rows run.
    HttpTestServer m_server;
    corvelle::test::FullListener m_full;
};

void TestHttpDownload::initTestCase()
{
    QVERIFY(m_server.IsListening());
    // libcurl takes its proxy from these variables. Left set, they could send the requests for the
    // local server elsewhere, or exempt the host that throughProxy expects to go to the proxy.
    for (const char *name : {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy",
                             "ALL_PROXY", "no_proxy", "NO_PROXY"})
        qunsetenv(name);
}

void TestHttpDownload::requestUrl_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("baseUrl");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("url");

    QTest::newRow("default port") << "http://www.m.example/u.htm"
                                  << "" << 80 << "http://www.m.example:80/u.htm";
    // The port option fills in for an address that names none, and an address without a scheme is
    // taken as http.
    QTest::newRow("HTTPPort applies") << "www.m.example/u.htm"
                                      << "" << 8080 << "http://www.m.example:8080/u.htm";
    QTest::newRow("explicit port wins") << "http://h:81/u.htm"
                                        << "" << 80 << "http://h:81/u.htm";
    QTest::newRow("bare path uses the page's server")
        << "/files/u.exe"
        << "http://pages.example:81/x/update.htm" << 80 << "http://pages.example:81/files/u.exe";
    QTest::newRow("bare path, base without scheme")
        << "/u.exe"
        << "pages.example/update.htm" << 80 << "http://pages.example:80/u.exe";
    // The port option is for http: an https address keeps its form and gets no :80, which would
    // send it to the wrong port.
    QTest::newRow("https used as it is") << "https://h/u.exe"
                                         << "" << 80 << "https://h/u.exe";
    QTest::newRow("bare path from https page") << "/u.exe"
                                               << "https://h/update.htm" << 80 << "https://h/u.exe";
    QTest::newRow("no path") << "http://h"
                             << "" << 80 << "http://h:80/";
    // The space becomes %20, and the two UTF-8 bytes C3 A9 of the accented letter become %C3%A9.
    QTest::newRow("spaces and non-ASCII encoded") << QString::fromUtf8("h/my file\xc3\xa9.exe")
                                                  << "" << 80 << "http://h:80/my%20file%C3%A9.exe";
    QTest::newRow("IPv6 host") << "http://[::1]:81/p"
                               << "" << 80 << "http://[::1]:81/p";
    // An empty result means refused. With a user part, the text before the @ could be mistaken for
    // the host, while the request would go to what follows it.
    QTest::newRow("user part refused") << "http://u@evil.example/p"
                                       << "" << 80 << "";
    QTest::newRow("other scheme refused") << "ftp://h/p"
                                          << "" << 80 << "";
    // A bare path needs a base URL to take its host from; with both missing there is nothing to
    // ask, so the result is empty.
    QTest::newRow("no host anywhere") << "/p"
                                      << "" << 80 << "";
}

void TestHttpDownload::requestUrl()
{
    QFETCH(QString, address);
    QFETCH(QString, baseUrl);
    QFETCH(int, port);
    QFETCH(QString, url);
    HttpOptions options;
    options.baseUrl = baseUrl;
    options.port = port;
    QCOMPARE(RequestUrl(address, options), url);
}

void TestHttpDownload::exactRequestBytes()
{
    m_server.SetReply("/corvelle/update.htm", HttpReply::Page("<html></html>"));
    m_server.SetReply("/files/setup.exe", HttpReply::File("MZ"));
    // Drops the requests that earlier tests left behind, because the whole list is compared below.
    m_server.ClearRequests();

    QVERIFY(GetPage(m_server.Url("/corvelle/update.htm"), Options(), {}));
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    // The bare path is resolved against the base URL from Options(), so this request has to reach
    // the same host and port as the page.
    QVERIFY(GetFile("/files/setup.exe", Options(), out, {}));

    const QByteArray host = m_server.HostPort().toLatin1();
    // Header order, spelling and the closing blank line are all part of the comparison. A header
    // added by libcurl, a changed HTTP version or an extra request makes the test fail.
    const QList<QByteArray> expected{
        "GET /corvelle/update.htm HTTP/1.0\r\nHost: " + host +
            "\r\nUser-Agent: TmxWebUpdate\r\nAccept: */*\r\nPragma: no-cache\r\n"
            "Cache-Control: no-cache\r\n\r\n",
        "GET /files/setup.exe HTTP/1.0\r\nHost: " + host +
            "\r\nUser-Agent: TmxWebUpdate\r\nAccept: */*\r\nPragma: no-cache\r\n"
            "Cache-Control: no-cache\r\n\r\n",
    };
    QCOMPARE(m_server.Requests(), expected);
}

void TestHttpDownload::throughProxy()
{
    // The system's proxy setting is followed: the request for a host that does
    // not even exist goes to the proxy, which answers it.
    m_server.SetReply("http://www.mossgrove.example/corvelle/update.htm",
                      HttpReply::Page("from the proxy"));
    m_server.ClearRequests();
    // Set for this one transfer and removed before the first check: a failing QCOMPARE returns
    // from the test at once and would otherwise leave the proxy set for the tests that follow.
    qputenv("http_proxy", m_server.Url("/").toLatin1());
    const auto page = GetPage("http://www.mossgrove.example/corvelle/update.htm", Options(), {});
    qunsetenv("http_proxy");

    // A transfer that failed has no value, and the word put in its place makes the comparison fail
    // with a readable message.
    QCOMPARE(page.value_or("failed"), "from the proxy");
    const QList<QByteArray> requests = m_server.Requests();
    QCOMPARE(requests.size(), 1);
    // A proxy needs the full address in the request line to know where to go, while a direct
    // request carries just the path. The Host line still names the wanted server, not the proxy.
    QVERIFY2(
        requests[0].startsWith("GET http://www.mossgrove.example/corvelle/update.htm HTTP/1.0\r\n"
                               "Host: www.mossgrove.example\r\n"),
        requests[0].constData());
    QVERIFY(!requests[0].contains("Proxy-Connection"));
}

void TestHttpDownload::pages_data()
{
    QTest::addColumn<HttpReply>("reply");
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<bool>("ok");

    HttpReply blocks = HttpReply::Page("");
    blocks.blocks = {"<html>", "<body>", "</body></html>"};
    blocks.head = "HTTP/1.0 200 OK\r\nContent-Length: 25\r\n\r\n";
    blocks.pauseMs = 30;
    QTest::newRow("in blocks") << blocks << MaxPageSize << true;

    // The base for the rows without a Content-Length. There the end of the connection ends the
    // page, and the handler is told a total of 0.
    HttpReply noLength;
    noLength.head = "HTTP/1.0 200 OK\r\n\r\n";
    noLength.blocks = {"page"};
    QTest::newRow("no length announced") << noLength << MaxPageSize << true;

    // The body of a 404 is still returned as a page, in contrast to files, where the same status
    // is a failure.
    HttpReply notFound = noLength;
    notFound.head = "HTTP/1.0 404 Not Found\r\n\r\n";
    QTest::newRow("status not examined") << notFound << MaxPageSize << true;

    // Announces 100 bytes and sends 4. A page is accepted as far as it came; a file with the same
    // shortfall is refused.
    HttpReply shortPage = HttpReply::File("part", 100);
    QTest::newRow("shorter than announced still a page") << shortPage << MaxPageSize << true;

    // The server does not close the connection, so the transfer has to finish on the announced
    // length instead of waiting for an end that does not come.
    HttpReply keptOpen = HttpReply::Page("<html>whole page</html>");
    keptOpen.stall = true;
    QTest::newRow("length reached, connection kept open") << keptOpen << MaxPageSize << true;

    QTest::newRow("nothing received") << HttpReply::Page("") << MaxPageSize << false;
    // The bound is inclusive: MaxPageSize bytes pass, and one more fails the page as a whole
    // instead of cutting it short.
    QTest::newRow("exactly at the bound")
        << HttpReply::Page(QByteArray(MaxPageSize, 'x')) << MaxPageSize << true;
    QTest::newRow("one byte over the bound")
        << HttpReply::Page(QByteArray(MaxPageSize + 1, 'x')) << MaxPageSize << false;
    // The two blocks make 1,228,800 bytes. With no length announced, the excess can be noticed
    // only by counting what arrives.
    HttpReply overUnannounced = noLength;
    overUnannounced.blocks = {QByteArray(600 * 1024, 'x'), QByteArray(600 * 1024, 'y')};
    QTest::newRow("over the bound, no length") << overUnannounced << MaxPageSize << false;
}

void TestHttpDownload::pages()
{
    QFETCH(HttpReply, reply);
    QFETCH(qint64, limit);
    QFETCH(bool, ok);
    m_server.SetReply("/page.htm", reply);
    Progress progress;

    const auto page = GetPage(m_server.Url("/page.htm"), Options(), progress.Handler(), limit);

    QCOMPARE(page.has_value(), ok);
    // A refused reply has no page to read, so the checks below would dereference an empty
    // optional.
    if (!ok)
        return;
    QCOMPARE(*page, reply.blocks.join());
    // Told after every block, with the announced length and the growing count.
    QVERIFY(!progress.calls.isEmpty());
    QCOMPARE(progress.calls.last().second, page->size());
    qint64 announced = 0;
    // The name with its colon and space is 16 characters. In "HTTP/1.0 200 OK\r\nContent-Length:
    // 25" it starts at 17, the digits at 33 and the next \r is at 35, so 35 - 17 - 16 = 2
    // characters are read. Without the header the total stays 0.
    if (const qsizetype at = reply.head.indexOf("Content-Length: "); at >= 0)
        announced = reply.head.mid(at + 16, reply.head.indexOf('\r', at) - at - 16).toLongLong();
    // The total must be the same in all calls, and the count must rise strictly: a call that
    // brought no new bytes would fail here.
    for (qsizetype i = 0; i < progress.calls.size(); ++i) {
        QCOMPARE(progress.calls[i].first, announced);
        if (i > 0)
            QVERIFY(progress.calls[i].second > progress.calls[i - 1].second);
    }
    // The pause keeps the blocks from arriving together, so there must be at least one call per
    // block. Without a pause they may be merged, and the number of calls says nothing.
    if (reply.pauseMs > 0)
        QVERIFY(progress.calls.size() >= reply.blocks.size());
}

void TestHttpDownload::files_data()
{
    QTest::addColumn<HttpReply>("reply");
    QTest::addColumn<bool>("ok");

    HttpReply blocks = HttpReply::File("");
    // Set by hand because the blocks are filled in separately: three blocks of 4 bytes make the 12
    // announced.
    blocks.head = "HTTP/1.0 200 OK\r\nContent-Length: 12\r\n\r\n";
    blocks.blocks = {"0123", "4567", "89ab"};
    blocks.pauseMs = 30;
    QTest::newRow("length announced, in blocks") << blocks << true;
    // The name is in lower case and two spaces precede the value; neither may keep the length from
    // being found.
    HttpReply lowerCase = HttpReply::File("");
    lowerCase.head = "HTTP/1.1 200 OK\r\ncontent-length:  3\r\n\r\n";
    lowerCase.blocks = {"abc"};
    QTest::newRow("header name in any case") << lowerCase << true;
    // A file without a length is refused, since a connection that broke off could not be told from
    // a complete file.
    QTest::newRow("no length announced") << HttpReply::File("MZ data", -1) << false;
    QTest::newRow("fewer bytes than announced") << HttpReply::File("MZ data", 10) << false;
    QTest::newRow("more bytes than announced") << HttpReply::File("MZ data", 3) << false;
    QTest::newRow("length not a number") << HttpReply::File("", -1) << false;
    // The body does have 3 bytes, but the value must be a number as a whole; reading the leading 3
    // and ignoring the x would let this row pass.
    HttpReply badLength = HttpReply::File("abc", -1);
    badLength.head = "HTTP/1.0 200 OK\r\nContent-Length: 3x\r\n\r\n";
    QTest::newRow("length not a number") << badLength << false;
    // Zero bytes announced and zero received is a complete file, whereas an empty page counts as a
    // failure.
    HttpReply empty = HttpReply::File("");
    QTest::newRow("empty file") << empty << true;
    HttpReply keptOpen = HttpReply::File("MZ whole file");
    keptOpen.stall = true;
    QTest::newRow("length reached, connection kept open") << keptOpen << true;
    // Length and body agree at 0, so the status alone has to fail this row.
    HttpReply notFound = HttpReply::File("");
    notFound.head = "HTTP/1.0 404 Not Found\r\nContent-Length: 0\r\n\r\n";
    QTest::newRow("404, empty") << notFound << false;
    // Replacing the status inside the finished head keeps the correct Content-Length, so an error
    // page that looks complete must still be refused for its status.
    HttpReply errorPage = HttpReply::File("<html>Server error</html>");
    errorPage.head.replace("200 OK", "500 Internal Server Error");
    QTest::newRow("500 with a body of the announced length") << errorPage << false;
    // The replacement text carries a line break and so adds a Location header too. The row expects
    // a failure, with the redirect's own body not taken for the file.
    HttpReply redirect = HttpReply::File("moved");
    redirect.head.replace("200 OK", "302 Found\r\nLocation: /elsewhere");
    QTest::newRow("redirect with a body") << redirect << false;
}

void TestHttpDownload::files()
{
    QFETCH(HttpReply, reply);
    QFETCH(bool, ok);
    m_server.SetReply("/file.exe", reply);
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    Progress progress;

    QCOMPARE(GetFile(m_server.Url("/file.exe"), Options(), out, progress.Handler()), ok);

    // Failures with status 200 and a Content-Length, such as 10 announced and 7 sent, are held to
    // the result alone, because part of the body may already have been written.
    if (ok) {
        QCOMPARE(out.data(), reply.blocks.join());
        // An empty file may finish without a handler call, and last() must not be used on an empty
        // list. Otherwise the final call has to report both total and received as the full size.
        if (!out.data().isEmpty())
            QCOMPARE(progress.calls.last(), qMakePair(out.data().size(), out.data().size()));
    } else if (!reply.head.contains("Content-Length: ") || !reply.head.contains(" 200 ")) {
        // Without an announced length, or with an error reply, nothing of
        // the body is read.
        QCOMPARE(out.data(), QByteArray());
        QVERIFY(progress.calls.isEmpty());
    }
}

void TestHttpDownload::failedWriteFailsTheFile()
{
    m_server.SetReply("/file.exe", HttpReply::File("MZ data"));
    // The reply is a good one; the buffer, open for reading only, refuses the write. The transfer
    // must pass that on as a failure instead of reporting a file that was not stored.
    QBuffer readOnly;
    readOnly.open(QIODevice::ReadOnly);
    QVERIFY(!GetFile(m_server.Url("/file.exe"), Options(), readOnly, {}));
}

void TestHttpDownload::handlerErrorLeavesTheTransfer()
{
    // An error thrown after a block crosses libcurl and reaches the caller.
    m_server.SetReply("/page.htm", HttpReply::Page("page"));
    const BlockHandler throwing = [](qint64, qint64) {
        throw std::runtime_error("handler");
    };
    QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                             GetPage(m_server.Url("/page.htm"), Options(), throwing));
}

void TestHttpDownload::slowHandlerIsNoStall()
{
    // The program busy with its own events (a box open, say) longer than the
    // stall time does not make the server count as silent.
    HttpReply reply = HttpReply::File("", 8);
    reply.blocks = {"abcd", "efgh"};
    // The second block comes a little after the program is done.
    reply.pauseMs = 3500;
    m_server.SetReply("/slow.exe", reply);
    int calls = 0;
    // Only the first call sleeps. Its 3 s exceed the 2 s stall limit set below, and the second
    // block is due about 500 ms after it returns. If the handler's own time counted as silence,
    // the transfer would be given up with 4 of 8 bytes.
    const BlockHandler busy = [&calls](qint64, qint64) {
        if (calls++ == 0)
            QThread::msleep(3000);
    };
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    HttpOptions options = Options();
    options.lowSpeedTimeMs = 2000;
    QVERIFY(GetFile(m_server.Url("/slow.exe"), options, out, busy));
    QCOMPARE(out.data(), QByteArray("abcdefgh"));
}

void TestHttpDownload::deadServers_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<HttpReply>("reply");
    QTest::addColumn<int>("deadlineMs");

    // A deadline of 60 s is far beyond the other limits, so the rows that use it must be ended by
    // the connect or low-speed limit.
    QTest::newRow("nothing listening")
        << QStringLiteral("http://127.0.0.1:%1/page.htm").arg(HttpTestServer::ClosedPort())
        << HttpReply() << 60000;
    QTest::newRow("connection never taken")
        << QStringLiteral("http://127.0.0.1:%1/page.htm").arg(m_full.Port()) << HttpReply()
        << 60000;
    HttpReply silent;
    silent.stall = true;
    QTest::newRow("accepts, never answers") << m_server.Url("/stall.htm") << silent << 60000;
    // 1000 bytes are announced but 11 are sent, so the limit has to work in the middle of a body
    // as well as before the head.
    HttpReply stallInBody = HttpReply::File("", 1000);
    stallInBody.blocks = {"first block"};
    stallInBody.stall = true;
    QTest::newRow("stalls in the body") << m_server.Url("/stall.htm") << stallInBody << 60000;
    // 10 bytes a second: with the head, under the 200 bytes in 3 s asked below.
    HttpReply drip = HttpReply::File("", 1000);
    drip.blocks = QByteArrayList(1000, "x");
    drip.pauseMs = 100;
    QTest::newRow("one byte at a time") << m_server.Url("/stall.htm") << drip << 60000;
    // 5,000 bytes a second, for 20 s: only the deadline ends it early.
    HttpReply steady = HttpReply::File("", 100000);
    steady.blocks = QByteArrayList(1000, QByteArray(100, 's'));
    steady.pauseMs = 20;
    QTest::newRow("steady, but past the deadline") << m_server.Url("/stall.htm") << steady << 1500;
}

void TestHttpDownload::deadServers()
{
    QFETCH(QString, address);
    QFETCH(HttpReply, reply);
    QFETCH(int, deadlineMs);
    m_server.SetReply("/stall.htm", reply);

    // However the server behaves, the caller gets its turn while the transfer
    // waits, and the transfer ends by its limits. The bounds leave a loaded
    // machine seconds to spare; what they catch is a wait the caller sits
    // out whole (3 s, the limits here) or a limit that is not kept (the
    // next is a minute away; 20 s for the steady one). How short the gaps
    // are: bench/.
    for (const bool file : {false, true}) {
        // Pages and files both go through this, with options and a clock of their own, so that
        // time spent on the first does not count against the second.
        HttpOptions options = Options();
        options.connectTimeoutMs = DeadServerLimitMs;
        options.lowSpeedTimeMs = DeadServerLimitMs;
        options.lowSpeedBytes = 200;
        QElapsedTimer clock;
        clock.start();
        // The deadline is a point in time, not a duration, so it has to be worked out anew just
        // before each transfer.
        options.deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(deadlineMs);
        qint64 last = 0;
        qint64 longestGap = 0;
        // Returning true lets the transfer go on. The time since the previous turn is recorded
        // first, then the mark is moved to now.
        options.idle = [&] {
            longestGap = std::max(longestGap, clock.elapsed() - last);
            last = clock.elapsed();
            return true;
        };
        // A received block gives the caller a turn too, so it ends a gap just as idle does.
        const BlockHandler onBlock = [&](qint64, qint64) {
            longestGap = std::max(longestGap, clock.elapsed() - last);
            last = clock.elapsed();
        };
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        if (file)
            QVERIFY(!GetFile(address, options, out, onBlock));
        else
            QVERIFY(!GetPage(address, options, onBlock));
        const qint64 took = clock.elapsed();
        // Counts the stretch from the last turn to the return. If idle was not called at all, this
        // is the whole duration.
        longestGap = std::max(longestGap, took - last);
        qInfo("%s: ended after %lld ms, longest wait without a turn %lld ms",
              file ? "file" : "page", took, longestGap);
        QVERIFY2(longestGap <= 1000,
                 qUtf8Printable(QStringLiteral("no turn for %1 ms").arg(longestGap)));
        // With the 60 s deadline the bound is 3000 + 5000 = 8000 ms; for the steady row it is 1500
        // + 5000 = 6500 ms.
        QVERIFY2(took <= std::min(deadlineMs, DeadServerLimitMs) + 5000,
                 qUtf8Printable(QStringLiteral("took %1 ms").arg(took)));
    }
}

void TestHttpDownload::idleCanAbandon()
{
    HttpReply silent;
    silent.stall = true;
    m_server.SetReply("/stall.htm", silent);
    HttpOptions options = Options();
    options.lowSpeedTimeMs = 60000;
    int calls = 0;
    // Answers true, true, then false. The count of exactly 3 checked below also shows that idle is
    // not called again once it has refused.
    options.idle = [&calls] {
        return ++calls < 3;
    };
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!GetPage(m_server.Url("/stall.htm"), options, {}));
    QCOMPARE(calls, 3);
    // Ended by the third answer, not by the server: that would take a minute.
    QVERIFY2(clock.elapsed() < 10000,
             qUtf8Printable(QStringLiteral("took %1 ms").arg(clock.elapsed())));
}

void TestHttpDownload::signature_data()
{
    QTest::addColumn<QByteArray>("signedData");
    QTest::addColumn<QString>("comment");
    QTest::addColumn<bool>("legacy");
    QTest::addColumn<QByteArray>("fileData");
    QTest::addColumn<bool>("otherKey");
    QTest::addColumn<QString>("params");
    QTest::addColumn<bool>("ok");

    const QByteArray data = "MZ an update file\n" + QByteArray(100000, '\x90');
    const QString comment = TestSigningKey::Comment("setup.exe", "3.1");
    QTest::newRow("good") << data << comment << false << data << false << QString() << true;
    QTest::newRow("good, legacy format")
        << data << comment << true << data << false << QString() << true;
    // The file and version fields are found among others, whatever their place; fields are
    // separated by tabs.
    QTest::newRow("good, with minisign's own fields")
        << data << "timestamp:1700000000\tfile:setup.exe\tversion:3.1\thashed" << false << data
        << false << QString() << true;
    // Changes one byte inside the filler and keeps the size, so a check of length or of the
    // beginning would not notice.
    QByteArray tampered = data;
    tampered[50] = 'x';
    QTest::newRow("file changed") << data << comment << false << tampered << false << QString()
                                  << false;
    QTest::newRow("file changed, legacy")
        << data << comment << true << tampered << false << QString() << false;
    QTest::newRow("file cut short")
        << data << comment << false << data.left(data.size() - 1) << false << QString() << false;
    QTest::newRow("another key") << data << comment << false << data << true << QString() << false;
    // The signature itself is valid here. It is refused because the signed comment says 3.0 while
    // the test asks for 3.1, which keeps an older signed file from being offered as the new one.
    QTest::newRow("other version") << data << TestSigningKey::Comment("setup.exe", "3.0") << false
                                   << data << false << QString() << false;
    QTest::newRow("other file") << data << TestSigningKey::Comment("other.exe", "3.1") << false
                                << data << false << QString() << false;
    // A comment that names neither file nor version is refused, not treated as matching anything.
    QTest::newRow("comment without names")
        << data << "signed" << false << data << false << QString() << false;
    const QString params = QStringLiteral("--install-dir=/opt/corvelle --quiet");
    QTest::newRow("parameters bound") << data << TestSigningKey::Comment("setup.exe", "3.1", params)
                                      << false << data << false << params << true;
    QTest::newRow("parameters changed")
        << data << TestSigningKey::Comment("setup.exe", "3.1", params) << false << data << false
        << "--install-dir=/opt/corvelle '--exec=sh -c id'" << false;
    QTest::newRow("parameters where none were signed")
        << data << comment << false << data << false << "--exec=id" << false;
    // Parameters must agree in both directions: signed ones that are absent from the page fail
    // just as unsigned ones do.
    QTest::newRow("parameters signed, none on the page")
        << data << TestSigningKey::Comment("setup.exe", "3.1", params) << false << data << false
        << QString() << false;
    // The signed --quiet is the beginning of what the page gives, so comparing by prefix would let
    // --exec=id through.
    QTest::newRow("parameters as a prefix")
        << data << TestSigningKey::Comment("setup.exe", "3.1", "--quiet") << false << data << false
        << "--quiet --exec=id" << false;
    // The first params field does match the page, yet the second makes the comment ambiguous, and
    // the whole is refused.
    QTest::newRow("parameters named twice")
        << data << TestSigningKey::Comment("setup.exe", "3.1", "--quiet") + "\tparams:--exec=id"
        << false << data << false << "--quiet" << false;
    // 3.10 begins with the expected 3.1, so the version has to be compared up to the end of its
    // field.
    QTest::newRow("version only as a prefix")
        << data << TestSigningKey::Comment("setup.exe", "3.10") << false << data << false
        << QString() << false;
}

void TestHttpDownload::signature()
{
    QFETCH(QByteArray, signedData);
    QFETCH(QString, comment);
    QFETCH(bool, legacy);
    QFETCH(QByteArray, fileData);
    QFETCH(bool, otherKey);
    QFETCH(QString, params);
    QFETCH(bool, ok);

    TestSigningKey key;
    QVERIFY2(key.IsValid(), "the minisign tool could not make a key");
    const QByteArray signature = key.Sign(signedData, comment, legacy);
    QVERIFY(!signature.isEmpty());
    // The second key is made on the spot: the signature stays well formed, but it belongs to a
    // different key.
    const QByteArray publicKey = otherKey ? TestSigningKey().PublicKey() : key.PublicKey();

    QBuffer file(&fileData);
    file.open(QIODevice::ReadOnly);
    file.seek(7); // read from its start whatever the position
    QCOMPARE(VerifySignature(publicKey, signature, file, "setup.exe", "3.1", params), ok);
}

void TestHttpDownload::downloadFileIsPrivateUntilVerified()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("setup.exe");
    {
        // The scope ends the object before the file is examined, which shows that a closed
        // download stays on disk when its object goes.
        DownloadFile file;
        QVERIFY(file.Create(path, false));
        QCOMPARE(file.File().write("abc"), 3);
        file.Close();
    }
    QFileInfo info(path);
    // Masks out the owner's read and write bits; whatever remains, such as group read or any
    // execute bit, fails the comparison. Qt reports owner and user separately, so both are listed.
    QCOMPARE(info.size(), 3);
    // Only the user may read it, and nobody may run it before it is verified.
    QCOMPARE(info.permissions() &
                 ~(QFile::ReadUser | QFile::WriteUser | QFile::ReadOwner | QFile::WriteOwner),
             QFile::Permissions());

    // With true as second argument the existing file of 3 bytes gives way to a new one, which the
    // size of 0 confirms. The file becomes executable only through the explicit call.
    DownloadFile replaced;
    QVERIFY(replaced.Create(path, true));
    QVERIFY(replaced.MakeExecutable());
    replaced.Close();
    QCOMPARE(QFileInfo(path).size(), 0);
    QVERIFY(QFileInfo(path).isExecutable());
}

void TestHttpDownload::downloadFileReplaceRemovesLinkNotTarget()
{
    QTemporaryDir dir;
    QTemporaryDir elsewhere;
    const QString target = elsewhere.filePath("precious");
    QFile precious(target);
    QVERIFY(precious.open(QIODevice::WriteOnly));
    precious.write("keep");
    precious.close();
    const QString path = dir.filePath("setup.exe");
    QVERIFY(QFile::link(target, path));

    // Without replacing, a link occupies the name like any file, and the failed attempt must leave
    // it in place.
    DownloadFile throughLink;
    QVERIFY(!throughLink.Create(path, false));
    QVERIFY(PathExists(path));

    // With its target gone, the link looks absent to QFile::exists, which follows links. Creating
    // through it would make a file at the target's place, so the target is checked to be still
    // missing afterwards.
    QFile::remove(target);
    QVERIFY2(PathExists(path), "a dangling link still takes the name");
    DownloadFile dangling;
    QVERIFY(!dangling.Create(path, false));
    QVERIFY(!QFile::exists(target));

    // Puts the target back, so that the replacement below has something it could wrongly
    // overwrite.
    QVERIFY(precious.open(QIODevice::WriteOnly));
    precious.write("keep");
    precious.close();
    DownloadFile replacing;
    QVERIFY(replacing.Create(path, true));
    replacing.File().write("new");
    replacing.Close();
    // The name now holds a regular file of its own. The target still reads "keep", so "new" was
    // not written through the link.
    QVERIFY(!QFileInfo(path).isSymLink());
    QVERIFY(precious.open(QIODevice::ReadOnly));
    QCOMPARE(precious.readAll(), "keep");
}

void TestHttpDownload::downloadFileNeedsPrivateFolder()
{
    QTemporaryDir dir;
    // The owner keeps full access, so creating the file would be possible. Create has to refuse
    // because others could write to the folder and swap the file.
    QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                  QFile::ExeOwner | QFile::WriteOther |
                                                  QFile::ReadOther | QFile::ExeOther));
    DownloadFile file;
    QVERIFY(!file.Create(dir.filePath("setup.exe"), false));
    QVERIFY(!PathExists(dir.filePath("setup.exe")));
}

void TestHttpDownload::downloadFileKeepsANewFileUnderItsName()
{
    // The download deleted while open and a new file made under its name:
    // not the download's to remove (a file moved aside is tested on every
    // system).
    QTemporaryDir dir;
    const QString path = dir.filePath("setup.exe");
    DownloadFile first;
    QVERIFY(first.Create(path, false));
    // On POSIX systems an open file outlives its name, so the download still holds its file while
    // the path is free for another.
    QVERIFY(QFile::remove(path));
    QFile other(path);
    QVERIFY(other.open(QIODevice::WriteOnly));
    other.close();
    // The path alone does not decide: Remove has to notice that the name now belongs to a
    // different file and leave that one alone.
    first.Remove();
    QVERIFY(PathExists(path));
}

void TestHttpDownload::updateFolder()
{
    const QByteArrayList names{"TMPDIR", "XDG_RUNTIME_DIR", "XDG_CACHE_HOME"};
    QList<QByteArray> saved;
    for (const QByteArray &name : names)
        saved << qgetenv(name.constData());
    QTemporaryDir home;
    // The temporary folder may itself lie behind a link. Resolving it first lets the expected
    // paths be compared as text.
    const QString root = QDir(home.path()).canonicalPath();
    QVERIFY(QDir(root).mkpath("tmp") && QDir(root).mkpath("runtime") && QDir(root).mkpath("cache"));
    // Access for the owner alone, as a runtime folder needs to be accepted as private.
    QVERIFY(QFile::setPermissions(root + "/runtime", QFile::ReadOwner | QFile::WriteOwner |
                                                         QFile::ExeOwner | QFile::ReadUser |
                                                         QFile::WriteUser | QFile::ExeUser));
    // A shared temporary folder where someone else already took the names a
    // program might make there.
    const QString tmp = root + "/tmp";
    QVERIFY(QFile::setPermissions(tmp, QFile::Permissions(0x7777)));
    // The link takes the name built from the user's number and leads to a folder that exists, so
    // code that merely checks for the folder would follow it.
    QVERIFY(QFile::link("/", tmp + "/corvelle-" + QString::number(geteuid())));
    qputenv("TMPDIR", tmp.toLocal8Bit());

    // The session's runtime folder first.
    qputenv("XDG_RUNTIME_DIR", (root + "/runtime").toLocal8Bit());
    qputenv("XDG_CACHE_HOME", (root + "/cache").toLocal8Bit());
    QCOMPARE(UpdateFolder(), root + "/runtime");

    // Without one, the user's cache folder for the program.
    qunsetenv("XDG_RUNTIME_DIR");
    const QString cache = UpdateFolder();
    QVERIFY2(cache.startsWith(root + "/cache/"), qUtf8Printable(cache));
    QVERIFY(QFileInfo(cache).isDir());
    // Create refuses a folder that others can write to, so its success shows that the cache folder
    // meets the download's own condition.
    DownloadFile inCache;
    QVERIFY(inCache.Create(cache + "/setup.exe", false));

    // Without a usable cache folder either, a new private folder every time.
    QFile blocker(root + "/not-a-folder");
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    qputenv("XDG_CACHE_HOME", (root + "/not-a-folder").toLocal8Bit());
    // Two calls must give two names: a fixed one could be taken beforehand by someone else in the
    // shared folder.
    const QString first = UpdateFolder();
    const QString second = UpdateFolder();
    QVERIFY2(first.startsWith(tmp + "/corvelle-") && !QFileInfo(first).isSymLink(),
             qUtf8Printable(first));
    QVERIFY(second != first && second.startsWith(tmp + "/corvelle-"));
    // Inside a folder open to all users, the new one must grant nothing to group or others.
    QCOMPARE(QFileInfo(first).permissions() &
                 (QFile::WriteOther | QFile::WriteGroup | QFile::ReadOther | QFile::ReadGroup),
             QFile::Permissions());
    DownloadFile inTemp;
    QVERIFY(inTemp.Create(first + "/setup.exe", false));

    // A null value means the variable was not set and is removed again; one that was set but empty
    // is put back as empty.
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (saved[i].isNull())
            qunsetenv(names[i].constData());
        else
            qputenv(names[i].constData(), saved[i]);
    }
}

// Runs with a core application object and no window system, so the test also works on machines
// without a display.
QTEST_GUILESS_MAIN(TestHttpDownload)
#include "tst_core_httpdownload.moc"
