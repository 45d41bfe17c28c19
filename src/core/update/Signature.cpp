/*
 * Hands the check to the module that NetModule loads; without the module the answer is false, so
 * an unchecked file never counts as verified.
 */
#include "core/update/Signature.h"

#include "core/update/NetModule.h"

namespace corvelle::update {

bool VerifySignature(const QByteArray &publicKey, const QByteArray &signature, QIODevice &file,
                     const QString &fileName, const QString &version, const QString &runParameters)
{
    const NetFunctions *module = NetModule();
    return module &&
           module->verifySignature(publicKey, signature, file, fileName, version, runParameters);
}

} // namespace corvelle::update
