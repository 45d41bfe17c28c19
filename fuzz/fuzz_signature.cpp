// The signature reader. The input is a signature file for a fixed update
// file under a fixed key; the only one that may verify is the genuine one,
// made with minisign (its lines are below and in the seed corpus). Anything
// else accepted is a forgery: a signature file is accepted only when it
// carries the genuine signature line, trusted comment and global signature.

#include "FuzzCheck.h"

#include "core/update/Signature.h"

#include <QBuffer>
#include <QByteArray>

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
    return corvelle::update::VerifySignature(PublicKey, signature, file,
                                             QStringLiteral("update.bin"), QStringLiteral("9.0"));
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
        FUZZ_CHECK(signature.contains(SignatureLine));
        FUZZ_CHECK(signature.contains(TrustedComment));
        FUZZ_CHECK(signature.contains(GlobalLine));
    }
    return 0;
}
