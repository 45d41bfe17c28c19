/*
 * Turns an address into a full request URL and passes it to the transfer functions of the
 * separately loaded module. GetPage and GetFile both go through RequestUrl and NetModule first,
 * and fail without any transfer when the URL is empty or the module is null.
 */
#include "core/update/HttpTransfer.h"

#include "core/update/NetModule.h"
#include "core/update/UpdatePage.h"

#include <QRegularExpression>

namespace corvelle::update {

namespace {

bool IsUsableHost(const QString &host)
{
    static const QRegularExpression pattern(
        QStringLiteral("^([A-Za-z0-9._-]+|\\[[0-9A-Fa-f:.]+\\])(:[0-9]{1,5})?$"));
    return pattern.match(host).hasMatch();
}

bool HasPort(const QString &host)
{
    // A colon inside brackets belongs to an IPv6 address: "[::1]" has no port, "[::1]:80" has one.
    // Without a bracket the right side is -1, so any colon counts.
    return host.lastIndexOf(QLatin1Char(':')) > host.lastIndexOf(QLatin1Char(']'));
}

// Bytes a request line may not carry as they are get percent-encoded.
QByteArray EncodePath(const QString &path)
{
    QByteArray result;
    for (const char c : path.toUtf8()) {
        const auto byte = static_cast<unsigned char>(c);
        // A space becomes "%20" and a line feed "%0A", padded to two digits. "%" itself passes
        // through, so a path already encoded is not encoded twice.
        if (byte <= 0x20 || byte >= 0x7f)
            result += '%' + QByteArray::number(byte, 16).toUpper().rightJustified(2, '0');
        else
            result += c;
    }
    return result;
}

} // namespace

QString RequestUrl(const QString &address, const HttpOptions &options)
{
    Address target = SplitAddress(address);
    // An address such as "/files/a.bin" has no host and takes both host and scheme from the base.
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
    const QString url = RequestUrl(address, options);
    const NetFunctions *module = NetModule();
    if (url.isEmpty() || !module)
        return std::nullopt;
    return module->getPage(url, options, onBlock, limit);
}

bool GetFile(const QString &address, const HttpOptions &options, QIODevice &out,
             const BlockHandler &onBlock)
{
    const QString url = RequestUrl(address, options);
    const NetFunctions *module = NetModule();
    return !url.isEmpty() && module && module->getFile(url, options, out, onBlock);
}

} // namespace corvelle::update
