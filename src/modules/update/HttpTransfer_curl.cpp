// The transfers themselves, with libcurl: built into the corvelle_update module.
#include "core/update/NetModule.h"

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

// CURLM and CURL are the same type to the compiler.
struct CurlMultiDeleter
{
    void operator()(CURLM *handle) const { curl_multi_cleanup(handle); }
};

using Clock = std::chrono::steady_clock;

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
    // Every byte of the reply, head included, for the low-speed check.
    qint64 bytesSeen = 0;
    // The announced length has arrived: the transfer ends there, whatever the
    // connection does afterwards.
    bool complete = false;
    // Time spent in the program's own handlers, which is no slowness of the
    // server.
    Clock::duration busy{0};
    // An error of the block handler, carried past libcurl and raised again.
    std::exception_ptr error;
};

size_t HeaderLine(char *data, size_t size, size_t count, void *context)
{
    auto &transfer = *static_cast<Transfer *>(context);
    const size_t length = size * count;
    transfer.bytesSeen += static_cast<qint64>(length);
    const QByteArray line = QByteArray(data, static_cast<qsizetype>(length)).trimmed();
    if (line.startsWith("HTTP/")) {
        // A new response begins (after an interim 1xx one, for instance).
        transfer.announced = -1;
        const QList<QByteArray> parts = line.split(' ');
        transfer.status = parts.size() > 1 ? parts[1].toInt() : 0;
    } else if (line.isEmpty()) {
        const bool interim = transfer.status >= 100 && transfer.status < 200;
        if (interim)
            return length;
        // An error reply is never taken for the file, whatever its body.
        if (transfer.file && (transfer.status != 200 || transfer.announced < 0))
            return 0;
        if (transfer.announced == 0) {
            transfer.complete = true;
            return 0;
        }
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
    const auto length = static_cast<qint64>(size * count);
    transfer.bytesSeen += length;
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
        const auto began = Clock::now();
        try {
            (*transfer.onBlock)(transfer.announced < 0 ? 0 : transfer.announced, transfer.received);
        } catch (...) {
            transfer.error = std::current_exception();
            return 0;
        }
        transfer.busy += Clock::now() - began;
    }
    if (transfer.announced >= 0 && transfer.received == transfer.announced) {
        // A server that keeps the connection open after the body would
        // otherwise hold the transfer until the speed check gives up.
        transfer.complete = true;
        return 0;
    }
    return size * count;
}

// Drives the transfer in steps of at most IdleIntervalMs, so that the caller's
// idle work runs however the server behaves, and applies the deadline and the
// low-speed limit. True when the transfer ended by itself without error, or
// once the announced length was complete.
bool Drive(CURL *easy, const HttpOptions &options, Transfer &transfer)
{
    std::unique_ptr<CURLM, CurlMultiDeleter> multi(curl_multi_init());
    if (!multi || curl_multi_add_handle(multi.get(), easy) != CURLM_OK)
        return false;
    struct Detach
    {
        CURLM *multi;
        CURL *easy;
        ~Detach() { curl_multi_remove_handle(multi, easy); }
    } detach{multi.get(), easy};

    const auto started = Clock::now();
    const auto window = std::chrono::milliseconds(options.lowSpeedTimeMs);
    Clock::duration windowStart{0};
    qint64 windowBytes = 0;
    for (;;) {
        int running = 0;
        if (curl_multi_perform(multi.get(), &running) != CURLM_OK || transfer.error)
            return false;
        if (running == 0) {
            int left = 0;
            CURLcode result = CURLE_FAILED_INIT;
            while (CURLMsg *message = curl_multi_info_read(multi.get(), &left)) {
                if (message->msg == CURLMSG_DONE)
                    result = message->data.result;
            }
            return transfer.complete || result == CURLE_OK;
        }
        const auto now = Clock::now();
        if (now >= options.deadline)
            return false;
        const auto active = now - started - transfer.busy;
        if (active - windowStart >= window) {
            if (transfer.bytesSeen - windowBytes < options.lowSpeedBytes)
                return false;
            windowStart = active;
            windowBytes = transfer.bytesSeen;
        }
        if (options.idle) {
            const bool goOn = options.idle();
            transfer.busy += Clock::now() - now;
            if (!goOn)
                return false;
        }
        if (curl_multi_poll(multi.get(), nullptr, 0, IdleIntervalMs, nullptr) != CURLM_OK)
            return false;
    }
}

bool Perform(const QString &url, const HttpOptions &options, Transfer &transfer)
{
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
    // The size the curl program reads with: a sixth of the reads and polls
    // of libcurl's 16 KiB default on a fast line.
    set = set && curl_easy_setopt(h, CURLOPT_BUFFERSIZE, 100L * 1024) == CURLE_OK;
    set = set && curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS,
                                  static_cast<long>(options.connectTimeoutMs)) == CURLE_OK;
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
    const bool done = Drive(h, options, transfer);
    if (transfer.error)
        std::rethrow_exception(transfer.error);
    return done;
}

} // namespace

namespace net {

std::optional<QByteArray> GetPage(const QString &url, const HttpOptions &options,
                                  const BlockHandler &onBlock, qint64 limit)
{
    QByteArray page;
    Transfer transfer;
    transfer.page = &page;
    transfer.pageLimit = limit;
    transfer.onBlock = &onBlock;
    if (!Perform(url, options, transfer) || page.isEmpty())
        return std::nullopt;
    return page;
}

bool GetFile(const QString &url, const HttpOptions &options, QIODevice &out,
             const BlockHandler &onBlock)
{
    Transfer transfer;
    transfer.file = &out;
    transfer.onBlock = &onBlock;
    return Perform(url, options, transfer) && transfer.status == 200 && transfer.announced >= 0 &&
           transfer.received == transfer.announced;
}

} // namespace net

} // namespace corvelle::update
