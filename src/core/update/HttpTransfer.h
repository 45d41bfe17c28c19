#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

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
    // A server that does not answer the connection in this time, or sends
    // nothing for this long, fails the transfer instead of freezing the program.
    int connectTimeoutMs = 15000;
    int stallTimeoutMs = 30000;
};

// A page is read into memory only up to this size; more fails the read.
inline constexpr qint64 MaxPageSize = 1024 * 1024;

// Runs after each block of the body with the length the server announced (0
// when it announced none) and the count of bytes received so far. An error it
// throws ends the transfer and leaves the call that made it.
using BlockHandler = std::function<void(qint64 total, qint64 received)>;

// One GET of a page into memory: HTTP/1.0, user agent "TmxWebUpdate", any
// media type, no caches, the system's proxy, nothing retried. The status code
// is not looked at: whatever body arrives is the page. Succeeds when at least
// one byte arrived and no more than the limit.
std::optional<QByteArray> GetPage(const QString &address, const HttpOptions &options,
                                  const BlockHandler &onBlock, qint64 limit = MaxPageSize);

// One GET of a file, written to `out` as it arrives. Succeeds only when the
// server announced a length and exactly that many bytes arrived and were
// written; without an announced length nothing of the body is read.
bool GetFile(const QString &address, const HttpOptions &options, QIODevice &out,
             const BlockHandler &onBlock);

// The address a request goes to, or empty when the address is unusable.
QString RequestUrl(const QString &address, const HttpOptions &options);

} // namespace corvelle::update
