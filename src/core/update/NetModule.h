#pragma once

#include "core/update/HttpTransfer.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <optional>

// The update check's transfers (libcurl) and signature check (libsodium) are
// built into a module of their own, corvelle_update, that the program loads
// at the first check: a program that never checks for updates never loads
// either library or the dozens they bring with them. GetPage, GetFile and
// VerifySignature reach the module through NetModule().
namespace corvelle::update {

// The module's code. `url` is a request address as RequestUrl makes it.
namespace net {
std::optional<QByteArray> GetPage(const QString &url, const HttpOptions &options,
                                  const BlockHandler &onBlock, qint64 limit);
bool GetFile(const QString &url, const HttpOptions &options, QIODevice &out,
             const BlockHandler &onBlock);
bool VerifySignature(const QByteArray &publicKey, const QByteArray &signature, QIODevice &file,
                     const QString &fileName, const QString &version, const QString &runParameters);
} // namespace net

struct NetFunctions
{
    decltype(&net::GetPage) getPage;
    decltype(&net::GetFile) getFile;
    decltype(&net::VerifySignature) verifySignature;
};

// The module's one entry point, found by this name.
using NetFunctionsEntry = const NetFunctions *(*)();
inline constexpr char NetModuleName[] = "corvelle_update";
inline constexpr char NetFunctionsEntryName[] = "CorvelleUpdateNetFunctions";

// The module's functions, loaded at the first call; null when the module
// cannot be loaded, and then every transfer and every signature check fails.
const NetFunctions *NetModule();

} // namespace corvelle::update
