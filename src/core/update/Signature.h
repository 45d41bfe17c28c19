#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

namespace corvelle::update {

// Checks that a downloaded update file is the maker's: `signature` is the text
// of a minisign signature file for it, `publicKey` the base64 line of the
// maker's minisign public key. Both the file's signature and the signature of
// the trusted comment must hold, under that key. The trusted comment is a list
// of tab-separated "key:value" fields and must contain "file:" followed by
// `fileName` and "version:" followed by `version`, so that an older signed file
// cannot be passed off as another version or another file. The parameters the
// file is started with are bound the same way: the field "params:" must hold
// exactly `runParameters`, and a comment without it allows none.
// The file is read from its start; true only when everything checks out.
bool VerifySignature(const QByteArray &publicKey, const QByteArray &signature, QIODevice &file,
                     const QString &fileName, const QString &version, const QString &runParameters);

} // namespace corvelle::update
