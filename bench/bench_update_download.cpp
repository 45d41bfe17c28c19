// An update download from a server on 127.0.0.1, through the whole web update
// component (page, version, download into the target folder), against curl
// fetching the same file from the same server; and the longest time the event
// loop went without handling an event during the download (a 1 ms timer
// records when it is served). Then checks against a server that takes the
// connection and never answers: the longest gap between events while the
// check waits, and how long after the low-speed limit the check ends; and
// checks cancelled during a slow download, as Exit does: how long after the
// cancel the check returns.
//
//   bench_update_download [ROUNDS] [MIB]

#include "BenchReport.h"

#include "core/Version.h"

#include "support/UpdateTestSupport.h"
#include "ui/update/WebUpdate.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace corvelle::bench;
using Clock = std::chrono::steady_clock;

namespace {

// The result is negative when b lies before a, so callers pass the earlier instant first.
double MsBetween(Clock::time_point a, Clock::time_point b)
{
    return std::chrono::duration<double, std::milli>(b - a).count();
}

// Serves the update page and the file, one connection at a time, on a thread
// of its own since the component reads on the user-interface thread.
class Server
{
public:
    // "PORT" in the page becomes the server's port.
    Server(QByteArray page, QByteArray file) : m_page(std::move(page)), m_file(std::move(file))
    {
        // When listening fails, no thread is started and the port stays 0, which main takes as "no
        // server".
        m_listen = corvelle::test::ListenOnLoopback(8, m_port);
        if (m_listen < 0)
            return;
        // The port must be in the page before the thread starts: Run reads m_page and m_file
        // without a lock, so neither may change from then on.
        m_page.replace("PORT", QByteArray::number(m_port));
        m_thread = std::thread([this] { Run(); });
    }
    ~Server()
    {
        // The order matters: the flag ends the loop, the join waits for a reply still being sent,
        // and only then is the descriptor closed, so Run never polls a closed or reused one.
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        close(m_listen);
    }
    int Port() const { return m_port; }

private:
    // Waits in steps of 100 ms, so that a stop is noticed within that time when nobody connects.
    // Each connection gets one request and one reply.
    void Run()
    {
        while (!m_stop) {
            pollfd p{m_listen, POLLIN, 0};
            if (poll(&p, 1, 100) <= 0)
                continue;
            const int client = accept(m_listen, nullptr, nullptr);
            if (client < 0)
                continue;
            QByteArray request;
            char buffer[4096];
            // A request may arrive in pieces, so reading goes on to the blank line that ends its
            // headers. If the peer closes early, whatever came is used.
            while (!request.contains("\r\n\r\n")) {
                const ssize_t n = read(client, buffer, sizeof buffer);
                if (n <= 0)
                    break;
                request.append(buffer, n);
            }
            // The path is the second word of the request line: "GET /update.htm HTTP/1.1" gives
            // "/update.htm". With fewer than two words, value() gives an empty path and the reply
            // is a 404.
            const QByteArray path = request.split(' ').value(1);
            const QByteArray *body = path.endsWith("/update.htm")   ? &m_page
                                     : path.endsWith("/update.bin") ? &m_file
                                                                    : nullptr;
            QByteArray head = body ? "HTTP/1.0 200 OK\r\nContent-Type: application/octet-stream\r\n"
                                     "Content-Length: " +
                                         QByteArray::number(body->size()) + "\r\n\r\n"
                                   : "HTTP/1.0 404 Not Found\r\nContent-Length: 0\r\n\r\n";
            bool ok = Send(client, head.constData(), head.size());
            if (body && ok)
                Send(client, body->constData(), body->size());
            close(client);
        }
    }
    // write() may take only part of the data, so the loop moves on by what was really written;
    // false means that the connection failed midway.
    static bool Send(int fd, const char *data, qint64 size)
    {
        while (size > 0) {
            const ssize_t n = write(fd, data, size_t(std::min<qint64>(size, 1 << 20)));
            if (n <= 0)
                return false;
            data += n;
            size -= n;
        }
        return true;
    }

    QByteArray m_page, m_file;
    int m_listen = -1;
    quint16 m_port = 0;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

struct Download
{
    // Stays -1 until a run has been measured, so a negative time means failure to main.
    double ms = -1;
    double longestGapMs = 0;
};

// The component set to download what the page at `url` offers into
// `folder`, without asking.
void DownloadWithoutAsking(WebUpdate &update, const QString &url, const QString &version,
                           const QString &folder)
{
    TUpdateSettings settings;
    settings.ProductInfo.URL = url;
    settings.ProductInfo.Version = version;
    settings.Options = uoOverwrite;
    // A build without the maker's key only announces updates; any key lets
    // this one download. Nothing is verified or started (no uoRunUpdate).
    settings.PublicKey = QByteArrayLiteral("benchmark");
    settings.TargetFolder = folder;
    update.SetSettings(settings);
    // The information window is never shown: the answers are the same for
    // every component, and outlive them all.
    struct NoInfoWindow : UpdateQuestions
    {
        InfoWindowStart ShowInfo() override { return {false, true}; }
    };
    static NoInfoWindow answers;
    update.SetQuestions(&answers);
}

Download ThroughComponent(const QString &base, const QString &folder)
{
    WebUpdate update;
    DownloadWithoutAsking(update, base + QStringLiteral("/update.htm"), corvelle::ProgramVersion(),
                          folder);

    Download result;
    Clock::time_point start, lastTick;
    bool downloading = false;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    ticker.setInterval(1);
    QObject::connect(&ticker, &QTimer::timeout, &ticker, [&] {
        const Clock::time_point now = Clock::now();
        if (downloading)
            result.longestGapMs = std::max(result.longestGapMs, MsBetween(lastTick, now));
        lastTick = now;
    });
    QObject::connect(&update, &WebUpdate::beforeDownload, &update, [&] {
        start = lastTick = Clock::now();
        downloading = true;
    });
    QObject::connect(&update, &WebUpdate::afterDownload, &update, [&] {
        const Clock::time_point end = Clock::now();
        result.longestGapMs = std::max(result.longestGapMs, MsBetween(lastTick, end));
        result.ms = MsBetween(start, end);
        downloading = false;
    });
    ticker.start();
    if (!update.RunUpdateCheck())
        result.ms = -1;
    return result;
}

// A check whose page never comes; the low-speed limit ends it.
Download AgainstSilentServer(const QString &url, int limitMs)
{
    WebUpdate update;
    TUpdateSettings settings;
    settings.ProductInfo.URL = url;
    settings.ProductInfo.Version = QStringLiteral("3.0");
    settings.LowSpeedTimeMs = limitMs;
    update.SetSettings(settings);
    Download result;
    Clock::time_point lastTick;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    ticker.setInterval(1);
    QObject::connect(&ticker, &QTimer::timeout, &ticker, [&] {
        const Clock::time_point now = Clock::now();
        result.longestGapMs = std::max(result.longestGapMs, MsBetween(lastTick, now));
        lastTick = now;
    });
    ticker.start();
    const Clock::time_point start = lastTick = Clock::now();
    const bool found = update.RunUpdateCheck();
    const Clock::time_point end = Clock::now();
    result.longestGapMs = std::max(result.longestGapMs, MsBetween(lastTick, end));
    result.ms = found ? -1 : MsBetween(start, end);
    return result;
}

// A check cancelled 200 ms into a download that would take a minute; the
// milliseconds from the cancel to the check's return, or -1.
double CancelDuringDownload(const QString &url, const QString &folder)
{
    WebUpdate update;
    DownloadWithoutAsking(update, url, QStringLiteral("3.0"), folder);
    Clock::time_point cancelled;
    QObject::connect(&update, &WebUpdate::beforeDownload, &update, [&] {
        QTimer::singleShot(200, &update, [&] {
            cancelled = Clock::now();
            update.Cancel();
        });
    });
    update.RunUpdateCheck();
    const Clock::time_point end = Clock::now();
    return cancelled == Clock::time_point() ? -1 : MsBetween(cancelled, end);
}

double ThroughCurl(const QString &url, const QString &file)
{
    QProcess curl;
    curl.start(QStringLiteral("curl"),
               {QStringLiteral("-s"), QStringLiteral("-o"), file, QStringLiteral("-w"),
                QStringLiteral("%{time_total}"), url});
    // This also catches a curl that could not be started, and one still running after two minutes.
    if (!curl.waitForFinished(120000) || curl.exitCode() != 0)
        return -1;
    // curl reports its own transfer time in seconds, so starting the process is not counted:
    // "0.080" becomes 80 ms. Text that is no number becomes 0, which main rejects.
    return curl.readAllStandardOutput().trimmed().toDouble() * 1000.0;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    const qint64 mib = argc > 2 ? std::max(1, std::atoi(argv[2])) : 64;

    QByteArray file(mib << 20, Qt::Uninitialized);
    for (qsizetype i = 0; i < file.size(); ++i)
        file[i] = char((i * 2654435761u) >> 24);
    const QByteArray page =
        "<html><head>\n"
        "<META NAME=\"mxProduct\" CONTENT=\"Corvelle\">\n"
        "<META NAME=\"mxVersion\" CONTENT=\"9.0\">\n"
        "<META NAME=\"mxDownload\" CONTENT=\"http://127.0.0.1:PORT/update.bin\">\n"
        "<META NAME=\"mxClientSideName\" CONTENT=\"update.bin\">\n"
        "</head></html>\n";
    Server server(page, file);
    if (server.Port() == 0) {
        std::fprintf(stderr, "bench_update_download: no server\n");
        return 1;
    }
    const QString base = QStringLiteral("http://127.0.0.1:%1").arg(server.Port());
    QTemporaryDir folder;
    const QString target = folder.filePath(QStringLiteral("update.bin"));

    std::vector<double> ours, theirs, gaps;
    for (int round = 0; round < rounds; ++round) {
        for (int turn = 0; turn < 2; ++turn) {
            if ((round + turn) % 2 == 0) {
                const Download d = ThroughComponent(base, folder.path());
                if (d.ms < 0 || QFile(target).size() != file.size()) {
                    std::fprintf(stderr, "bench_update_download: the download failed\n");
                    return 1;
                }
                ours.push_back(d.ms);
                gaps.push_back(d.longestGapMs);
            } else {
                const double ms = ThroughCurl(base + QStringLiteral("/update.bin"), target);
                if (ms <= 0) {
                    std::fprintf(stderr, "bench_update_download: curl failed\n");
                    return 1;
                }
                theirs.push_back(ms);
            }
            QFile::remove(target);
        }
    }

    // A silent server, a few times: each check takes the limit's time.
    const int limitMs = 1000;
    corvelle::test::HttpTestServer silent;
    corvelle::test::HttpReply nothing;
    nothing.stall = true;
    silent.SetReply("/update.htm", nothing);
    std::vector<double> overshoots, silentGaps;
    for (int round = 0; round < std::min(rounds, 5); ++round) {
        const Download d = AgainstSilentServer(silent.Url(QStringLiteral("/update.htm")), limitMs);
        if (d.ms < 0) {
            std::fprintf(stderr, "bench_update_download: a silent server's check found a page\n");
            return 1;
        }
        overshoots.push_back(d.ms - limitMs);
        silentGaps.push_back(d.longestGapMs);
    }

    // Cancelled downloads: 100 bytes every 100 ms, 60 s for the whole file.
    corvelle::test::HttpTestServer slow;
    QByteArray offer = page;
    offer.replace("http://127.0.0.1:PORT/update.bin", "/slow.bin");
    slow.SetReply("/update.htm", corvelle::test::HttpReply::Page(offer));
    corvelle::test::HttpReply trickle = corvelle::test::HttpReply::File(QByteArray(60000, 's'));
    trickle.blocks = QByteArrayList(600, QByteArray(100, 's'));
    trickle.pauseMs = 100;
    slow.SetReply("/slow.bin", trickle);
    std::vector<double> cancels;
    for (int round = 0; round < std::min(rounds, 5); ++round) {
        const double ms =
            CancelDuringDownload(slow.Url(QStringLiteral("/update.htm")), folder.path());
        if (ms < 0) {
            std::fprintf(stderr, "bench_update_download: the slow download never started\n");
            return 1;
        }
        cancels.push_back(ms);
        QFile::remove(folder.filePath(QStringLiteral("update.bin")));
    }

    const double mibf = double(mib);
    const double oursRate = mibf / (Median(ours) / 1000.0);
    const double curlRate = mibf / (Median(theirs) / 1000.0);
    const double longest = *std::max_element(gaps.begin(), gaps.end());
    std::printf("Update download, %lld MiB, %d interleaved rounds (medians)\n", mib, rounds);
    Goals goals;
    goals.AtLeast("  throughput",
                  Format("%.0f MiB/s", oursRate) + Format(" = %.2fx", oursRate / curlRate),
                  Format("curl %.0f MiB/s", curlRate), oursRate / curlRate, 0.8, "x curl");
    goals.AtMost("  longest gap between events",
                 Format("%.1f ms", longest) + Format(" (median run %.1f)", Median(gaps)),
                 "every run, 1 ms timer", longest, 50, " ms");
    const double longestSilent = *std::max_element(silentGaps.begin(), silentGaps.end());
    std::printf("A silent server, %d checks, low-speed limit %d ms\n", int(silentGaps.size()),
                limitMs);
    goals.AtMost("  longest gap between events",
                 Format("%.1f ms", longestSilent) +
                     Format(" (median run %.1f)", Median(silentGaps)),
                 "every check, 1 ms timer", longestSilent, 50, " ms");
    goals.AtMost(
        "  check ended after the limit",
        Format("%.0f ms", Median(overshoots)) +
            Format(" (longest %.0f)", *std::max_element(overshoots.begin(), overshoots.end())),
        Format("limit %.0f ms", limitMs), Median(overshoots), 700, " ms");
    const double longestCancel = *std::max_element(cancels.begin(), cancels.end());
    std::printf("A slow download cancelled, as Exit does, %d checks\n", int(cancels.size()));
    goals.AtMost("  check returned after the cancel",
                 Format("%.1f ms", longestCancel) + Format(" (median %.1f)", Median(cancels)),
                 "every check", longestCancel, 1000, " ms");
    return goals.ExitStatus("bench_update_download");
}
