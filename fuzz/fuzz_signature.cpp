// The signature reader. The input is a signature file for a fixed update
// file under a fixed key; the only one that may verify is the genuine one,
// made with minisign (its lines are below and in the seed corpus). Anything
// else accepted is a forgery: a signature file is accepted only when its
// signature line and global signature line hold the genuine bytes and its
// trusted comment is the genuine one. The base64 text itself may differ:
// libsodium 1.0.18 reads some bytes above 0x7F as base64 digits (0xEE as
// "/"), which changes the text but not the signature.

#include "FuzzCheck.h"

#include "core/update/NetModule.h"

#include <QBuffer>
#include <QByteArray>
#include <QList>

#include <sodium.h>

#include <cstddef>
#include <cstdint>

namespace {

const QByteArray PublicKey = "RWSwYeN37n9KgInwH32diHtWj2y3VHnl0SmhEaMFhV81pC35GxTjU539";
const QByteArray Message = "Corvelle 9.0 update, fuzzing fixture\n";
const QByteArray SignatureLine =
    "RUSwYeN37n9KgO8Rqh26TAcQyIG2tR4OdDBFzBCFxEEcAr6XpY+XW6R0AwySa6oaYBo3"
    "YGkf83HDCkVS1cNkE4V4PoEIjGC/8Qs=";
const QByteArray TrustedComment = "file:update.bin\tversion:9.0";
const QByteArray GlobalLine = "ycFwlcsnE4Wo7VXqWHluS/hITd9Qo8eOL22X4gAfbP4U2kPVpBnnXiYg3upePzMPPomc"
                              "NHGk2GiudGfgYYQYDQ==";

bool Verifies(const QByteArray &signature)
{
    QByteArray message = Message;
    QBuffer file(&message);
    file.open(QIODevice::ReadOnly);
    return corvelle::update::net::VerifySignature(
        PublicKey, signature, file, QStringLiteral("update.bin"), QStringLiteral("9.0"), QString());
}

QByteArray Decoded(const QByteArray &base64)
{
    QByteArray bytes(base64.size(), '\0');
    size_t length = 0;
    if (sodium_base642bin(reinterpret_cast<unsigned char *>(bytes.data()), size_t(bytes.size()),
                          base64.constData(), size_t(base64.size()), nullptr, &length, nullptr,
                          sodium_base64_VARIANT_ORIGINAL) != 0)
        return {};
    return bytes.left(qsizetype(length));
}

// The lines of a signature file, as minisign writes them: the line break is
// "\n", and a "\r" before it belongs to the break.
QList<QByteArray> Lines(const QByteArray &file)
{
    QList<QByteArray> lines = file.split('\n');
    for (QByteArray &line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // The fixture itself must hold, or every run would prove nothing.
    const QByteArray genuine = "untrusted comment: signature from minisign secret key\n" +
                               SignatureLine + "\ntrusted comment: " + TrustedComment + "\n" +
                               GlobalLine + "\n";
    FUZZ_CHECK(Verifies(genuine));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray signature(reinterpret_cast<const char *>(data), qsizetype(size));
    if (Verifies(signature)) {
        const QList<QByteArray> lines = Lines(signature);
        FUZZ_CHECK(lines.size() >= 4);
        FUZZ_CHECK(Decoded(lines[1]) == Decoded(SignatureLine));
        FUZZ_CHECK(lines[2] == "trusted comment: " + TrustedComment);
        FUZZ_CHECK(Decoded(lines[3]) == Decoded(GlobalLine));
    }
    return 0;
}
