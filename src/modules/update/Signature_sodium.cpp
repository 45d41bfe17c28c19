// The signature check itself, with libsodium: built into the corvelle_update
// module.
#include "core/update/NetModule.h"

#include <QList>

#include <sodium.h>

#include <array>
#include <optional>

namespace corvelle::update {

namespace {

// A decoded public key and a decoded file signature share one layout: two bytes of algorithm mark,
// this many of key id, then the key or signature itself.
constexpr size_t KeyIdSize = 8;

// Gives the bytes only when the entire text decodes to exactly expectedSize of them, so callers
// may slice the result at fixed offsets unchecked.
std::optional<QByteArray> DecodeBase64(const QByteArray &text, size_t expectedSize)
{
    QByteArray bytes(static_cast<qsizetype>(expectedSize) + 1, '\0');
    size_t length = 0;
    const char *end = nullptr;
    // Decoding stops at the first character outside the alphabet and still reports success, so end
    // must be compared with the end of the text to refuse trailing characters.
    if (sodium_base642bin(reinterpret_cast<unsigned char *>(bytes.data()),
                          static_cast<size_t>(bytes.size()), text.constData(),
                          static_cast<size_t>(text.size()), nullptr, &length, &end,
                          sodium_base64_VARIANT_ORIGINAL) != 0 ||
        end != text.constData() + text.size() || length != expectedSize)
        return std::nullopt;
    bytes.truncate(static_cast<qsizetype>(length));
    return bytes;
}

const unsigned char *Bytes(const QByteArray &data)
{
    return reinterpret_cast<const unsigned char *>(data.constData());
}

// BLAKE2b-512 of the whole file, as minisign signs it by default.
std::optional<std::array<unsigned char, crypto_generichash_BYTES_MAX>> HashFile(QIODevice &file)
{
    crypto_generichash_state state;
    if (crypto_generichash_init(&state, nullptr, 0, crypto_generichash_BYTES_MAX) != 0)
        return std::nullopt;
    std::array<char, 64 * 1024> buffer;
    for (;;) {
        const qint64 got = file.read(buffer.data(), static_cast<qint64>(buffer.size()));
        // A read error must not pass for the end of the file, or the hash would cover only a part
        // of it.
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            break;
        crypto_generichash_update(&state, reinterpret_cast<const unsigned char *>(buffer.data()),
                                  static_cast<unsigned long long>(got));
    }
    std::array<unsigned char, crypto_generichash_BYTES_MAX> hash;
    if (crypto_generichash_final(&state, hash.data(), hash.size()) != 0)
        return std::nullopt;
    return hash;
}

// Fields are compared whole, tab to tab. Run parameters must match in both directions: with "/S"
// expected, one field "params:/S" passes, while a missing field, or two of them, is refused. With
// none expected, the field may be missing or empty.
bool CommentNames(const QByteArray &comment, const QString &fileName, const QString &version,
                  const QString &runParameters)
{
    const QList<QByteArray> fields = comment.split('\t');
    QByteArrayList params;
    for (const QByteArray &field : fields) {
        if (field.startsWith("params:"))
            params << field.mid(7);
    }
    const bool paramsBound = params.isEmpty() ? runParameters.isEmpty()
                                              : params == QByteArrayList{runParameters.toUtf8()};
    return fields.contains("file:" + fileName.toUtf8()) &&
           fields.contains("version:" + version.toUtf8()) && paramsBound;
}

} // namespace

namespace net {

// One key checks two signatures: the first over the file, the second over the comment that names
// it. Each failure gives a plain false, without a reason.
bool VerifySignature(const QByteArray &publicKey, const QByteArray &signature, QIODevice &file,
                     const QString &fileName, const QString &version, const QString &runParameters)
{
    // A positive result means the library was already initialised, which is no failure.
    if (sodium_init() < 0)
        return false;

    const auto key = DecodeBase64(publicKey.trimmed(), 2 + KeyIdSize + crypto_sign_PUBLICKEYBYTES);
    if (!key || !key->startsWith("Ed"))
        return false;

    QList<QByteArray> lines = signature.split('\n');
    for (QByteArray &line : lines) {
        // Signature files with CRLF line ends are accepted; a '\r' left in place would spoil the
        // base64 lines and the signed comment.
        if (line.endsWith('\r'))
            line.chop(1);
    }
    const QByteArray trustedPrefix = "trusted comment: ";
    if (lines.size() < 4 || !lines[0].startsWith("untrusted comment:") ||
        !lines[2].startsWith(trustedPrefix))
        return false;
    const auto fileSignature = DecodeBase64(lines[1], 2 + KeyIdSize + crypto_sign_BYTES);
    const auto globalSignature = DecodeBase64(lines[3], crypto_sign_BYTES);
    if (!fileSignature || !globalSignature)
        return false;
    // The id only tells early that another key was used; the signature checks below decide.
    if (fileSignature->mid(2, KeyIdSize) != key->mid(2, KeyIdSize))
        return false;

    const QByteArray publicKeyBytes = key->mid(2 + KeyIdSize);
    const QByteArray signatureBytes = fileSignature->mid(2 + KeyIdSize);
    const QByteArray algorithm = fileSignature->left(2);

    // The caller may have left the position anywhere, and both branches read on from it.
    if (!file.seek(0))
        return false;
    bool fileOk = false;
    // "ED" signs the hash of the file, "Ed" its content, which is then read into memory whole.
    // Another mark leaves fileOk false.
    if (algorithm == "ED") {
        const auto hash = HashFile(file);
        fileOk = hash && crypto_sign_verify_detached(Bytes(signatureBytes), hash->data(),
                                                     hash->size(), Bytes(publicKeyBytes)) == 0;
    } else if (algorithm == "Ed") {
        const QByteArray content = file.readAll();
        fileOk = crypto_sign_verify_detached(Bytes(signatureBytes), Bytes(content),
                                             static_cast<unsigned long long>(content.size()),
                                             Bytes(publicKeyBytes)) == 0;
    }
    if (!fileOk)
        return false;

    const QByteArray comment = lines[2].mid(trustedPrefix.size());
    // The second signature covers the first one together with the comment, so a comment taken from
    // another signature file does not fit here.
    const QByteArray signedComment = signatureBytes + comment;
    if (crypto_sign_verify_detached(Bytes(*globalSignature), Bytes(signedComment),
                                    static_cast<unsigned long long>(signedComment.size()),
                                    Bytes(publicKeyBytes)) != 0)
        return false;
    return CommentNames(comment, fileName, version, runParameters);
}

} // namespace net

} // namespace corvelle::update
