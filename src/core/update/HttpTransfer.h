#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>

namespace corvelle::update {

// How every request of an update check is made.
struct HttpOptions
{
    // Its host (and scheme) serve addresses that name no host of their own.
    QString baseUrl;
    // The port of http addresses that name none.
    int port = 80;
    QString userName;
    QString password;
    // A server that does not take the connection in this time fails the
    // transfer.
    int connectTimeoutMs = 15000;
    // A transfer fails when, over this long, fewer than `lowSpeedBytes`
    // arrive: a silent server and a trickle alike. Time the program spends on
    // its own events does not count.
    int lowSpeedTimeMs = 30000;
    qint64 lowSpeedBytes = 1024;
    // No transfer runs past this moment, however steadily data comes.
    std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max();
    // Called while the transfer waits for the network, at least every
    // `IdleIntervalMs`; false abandons the transfer as a failed one.
    std::function<bool()> idle;
};

// The longest the transfer waits for the network before it calls `idle`.
inline constexpr int IdleIntervalMs = 10;

// A page is read into memory only up to this size; more fails the read.
inline constexpr qint64 MaxPageSize = 1024 * 1024;

// Runs after each block of the body with the length the server announced (0
// when it announced none) and the count of bytes received so far. An error it
// throws ends the transfer and leaves the call that made it.
using BlockHandler = std::function<void(qint64 total, qint64 received)>;

// One GET of a page into memory: HTTP/1.0, user agent "TmxWebUpdate", any
// media type, no caches, the system's proxy, nothing retried. The status code
// is not looked at: whatever body arrives is the page. Succeeds when at least
// one byte arrived and no more than the limit; when the server announced a
// length, the page ends there even if the connection stays open.
std::optional<QByteArray> GetPage(const QString &address, const HttpOptions &options,
                                  const BlockHandler &onBlock, qint64 limit = MaxPageSize);

// One GET of a file, written to `out` as it arrives. Succeeds only when the
// server answered with status 200, announced a length, and exactly that many
// bytes arrived and were written; otherwise nothing of the body is read.
bool GetFile(const QString &address, const HttpOptions &options, QIODevice &out,
             const BlockHandler &onBlock);

// The address a request goes to, or empty when the address is unusable.
QString RequestUrl(const QString &address, const HttpOptions &options);

} // namespace corvelle::update
