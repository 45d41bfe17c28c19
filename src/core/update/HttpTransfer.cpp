#include "core/update/HttpTransfer.h"

#include "core/update/UpdatePage.h"

#include <QRegularExpression>

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <exception>
#include <memory>

namespace corvelle::update {

namespace {

struct CurlDeleter
{
    void operator()(CURL *handle) const { curl_easy_cleanup(handle); }
    void operator()(curl_slist *list) const { curl_slist_free_all(list); }
};

// What the callbacks of one transfer share.
struct Transfer
{
    QByteArray *page = nullptr;
    qint64 pageLimit = 0;
    QIODevice *file = nullptr;
    const BlockHandler *onBlock = nullptr;
    qint64 announced = -1;
    qint64 received = 0;
    int status = 0;
    // The stall clock runs from the moment the connection stands.
    bool connected = false;
    std::chrono::steady_clock::time_point lastActivity;
    std::chrono::milliseconds stallTimeout{0};
    // An error of the block handler, carried past libcurl and raised again.
    std::exception_ptr error;
};

bool IsUsableHost(const QString &host)
{
    static const QRegularExpression pattern(
        QStringLiteral("^([A-Za-z0-9._-]+|\\[[0-9A-Fa-f:.]+\\])(:[0-9]{1,5})?$"));
    return pattern.match(host).hasMatch();
}

bool HasPort(const QString &host)
{
    return host.lastIndexOf(QLatin1Char(':')) > host.lastIndexOf(QLatin1Char(']'));
}

// Bytes a request line may not carry as they are get percent-encoded.
QByteArray EncodePath(const QString &path)
{
    QByteArray result;
    for (const char c : path.toUtf8()) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte >= 0x7f)
            result += '%' + QByteArray::number(byte, 16).toUpper().rightJustified(2, '0');
        else
            result += c;
    }
    return result;
}

int Connected(void *context, char *, char *, int, int)
{
    auto &transfer = *static_cast<Transfer *>(context);
    transfer.connected = true;
    transfer.lastActivity = std::chrono::steady_clock::now();
    return CURL_PREREQFUNC_OK;
}

// Called about once a second and after every read; a nonzero result ends the
// transfer as a failed one.
int CheckStall(void *context, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    const auto &transfer = *static_cast<Transfer *>(context);
    return transfer.connected &&
                   std::chrono::steady_clock::now() - transfer.lastActivity > transfer.stallTimeout
               ? 1
               : 0;
}

size_t HeaderLine(char *data, size_t size, size_t count, void *context)
{
    auto &transfer = *static_cast<Transfer *>(context);
    transfer.lastActivity = std::chrono::steady_clock::now();
    const size_t length = size * count;
    const QByteArray line = QByteArray(data, static_cast<qsizetype>(length)).trimmed();
    if (line.startsWith("HTTP/")) {
        // A new response begins (after an interim 1xx one, for instance).
        transfer.announced = -1;
        const QList<QByteArray> parts = line.split(' ');
        transfer.status = parts.size() > 1 ? parts[1].toInt() : 0;
    } else if (line.isEmpty()) {
        const bool interim = transfer.status >= 100 && transfer.status < 200;
        if (!interim && transfer.file && transfer.announced < 0)
            return 0;
    } else if (line.size() > 15 && line.first(15).toLower() == "content-length:") {
        bool ok = false;
        const QByteArray value = line.mid(15).trimmed();
        const qint64 announced = value.toLongLong(&ok);
        const bool digitsOnly =
            !value.isEmpty() &&
            std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; });
        transfer.announced = ok && digitsOnly ? announced : -1;
    }
    return length;
}

size_t BodyBlock(char *data, size_t size, size_t count, void *context)
{
    auto &transfer = *static_cast<Transfer *>(context);
    transfer.lastActivity = std::chrono::steady_clock::now();
    const auto length = static_cast<qint64>(size * count);
    transfer.received += length;
    if (transfer.page) {
        if (transfer.received > transfer.pageLimit)
            return 0;
        transfer.page->append(data, length);
    } else {
        if (transfer.announced < 0 || transfer.received > transfer.announced)
            return 0;
        if (transfer.file->write(data, length) != length)
            return 0;
    }
    if (*transfer.onBlock) {
        try {
            (*transfer.onBlock)(transfer.announced < 0 ? 0 : transfer.announced, transfer.received);
        } catch (...) {
            transfer.error = std::current_exception();
            return 0;
        }
        // Time the program spent on its own events is no silence of the server.
        transfer.lastActivity = std::chrono::steady_clock::now();
    }
    return size * count;
}

bool Perform(const QString &address, const HttpOptions &options, Transfer &transfer)
{
    const QString url = RequestUrl(address, options);
    if (url.isEmpty())
        return false;
    std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
    if (!curl)
        return false;
    curl_slist *headers = nullptr;
    for (const char *header :
         {"Accept: */*", "Pragma: no-cache", "Cache-Control: no-cache", "Proxy-Connection:"}) {
        curl_slist *more = curl_slist_append(headers, header);
        if (!more) {
            curl_slist_free_all(headers);
            return false;
        }
        headers = more;
    }
    std::unique_ptr<curl_slist, CurlDeleter> headerList(headers);

    CURL *h = curl.get();
    const QByteArray urlBytes = url.toUtf8();
    const QByteArray userName = options.userName.toUtf8();
    const QByteArray password = options.password.toUtf8();
    bool set = curl_easy_setopt(h, CURLOPT_URL, urlBytes.constData()) == CURLE_OK;
    set = set && curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK;
    set = set && curl_easy_setopt(h, CURLOPT_HTTPGET, 1L) == CURLE_OK;
    set = set && curl_easy_setopt(h, CURLOPT_HTTP_VERSION, CURL_HTTP_VERSION_1_0) == CURLE_OK;
    set = set && curl_easy_setopt(h, CURLOPT_USERAGENT, "TmxWebUpdate") == CURLE_OK;
    set = set && curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers) == CURLE_OK;
    set = set && curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L) == CURLE_OK;
    set = set && curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L) == CURLE_OK;
    set = set && curl_easy_setopt(h, CURLOPT_FRESH_CONNECT, 1L) == CURLE_OK;
    set = set && curl_easy_setopt(h, CURLOPT_FORBID_REUSE, 1L) == CURLE_OK;
    set = set && curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS,
                                  static_cast<long>(options.connectTimeoutMs)) == CURLE_OK;
    transfer.stallTimeout = std::chrono::milliseconds(options.stallTimeoutMs);
    set = set && curl_easy_setopt(h, CURLOPT_PREREQFUNCTION, &Connected) == CURLE_OK;
    set = set && curl_easy_setopt(h, CURLOPT_PREREQDATA, &transfer) == CURLE_OK;
    set = set && curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, &CheckStall) == CURLE_OK;
    set = set && curl_easy_setopt(h, CURLOPT_XFERINFODATA, &transfer) == CURLE_OK;
    set = set && curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L) == CURLE_OK;
    // The length is judged here, so that a body longer than announced is
    // seen instead of being cut off quietly.
    set = set && curl_easy_setopt(h, CURLOPT_IGNORE_CONTENT_LENGTH, 1L) == CURLE_OK;
    set = set && curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, &HeaderLine) == CURLE_OK;
    set = set && curl_easy_setopt(h, CURLOPT_HEADERDATA, &transfer) == CURLE_OK;
    set = set && curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &BodyBlock) == CURLE_OK;
    set = set && curl_easy_setopt(h, CURLOPT_WRITEDATA, &transfer) == CURLE_OK;
    if (!userName.isEmpty()) {
        set = set && curl_easy_setopt(h, CURLOPT_USERNAME, userName.constData()) == CURLE_OK;
        set = set && curl_easy_setopt(h, CURLOPT_PASSWORD, password.constData()) == CURLE_OK;
    }
    if (!set)
        return false;
    const CURLcode result = curl_easy_perform(h);
    if (transfer.error)
        std::rethrow_exception(transfer.error);
    return result == CURLE_OK;
}

} // namespace

QString RequestUrl(const QString &address, const HttpOptions &options)
{
    Address target = SplitAddress(address);
    if (target.host.isEmpty()) {
        const Address base = SplitAddress(NormalisePageUrl(options.baseUrl));
        target.host = base.host;
        target.https = base.https;
    }
    if (!IsUsableHost(target.host))
        return {};
    QString host = target.host;
    if (!target.https && !HasPort(host))
        host += QLatin1Char(':') + QString::number(options.port);
    return (target.https ? QStringLiteral("https://") : QStringLiteral("http://")) + host +
           QString::fromLatin1(EncodePath(target.path));
}

std::optional<QByteArray> GetPage(const QString &address, const HttpOptions &options,
                                  const BlockHandler &onBlock, qint64 limit)
{
    QByteArray page;
    Transfer transfer;
    transfer.page = &page;
    transfer.pageLimit = limit;
    transfer.onBlock = &onBlock;
    if (!Perform(address, options, transfer) || page.isEmpty())
        return std::nullopt;
    return page;
}

bool GetFile(const QString &address, const HttpOptions &options, QIODevice &out,
             const BlockHandler &onBlock)
{
    Transfer transfer;
    transfer.file = &out;
    transfer.onBlock = &onBlock;
    return Perform(address, options, transfer) && transfer.announced >= 0 &&
           transfer.received == transfer.announced;
}

} // namespace corvelle::update
