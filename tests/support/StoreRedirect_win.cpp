// The settings are in HKEY_CURRENT_USER: for the test, that key is mapped to
// a key of the test's own (RegOverridePredefKey), so the user's settings are
// never read or changed. The data folder is Qt's test-mode one, the same for
// every home: it is emptied for a home seen for the first time, as a new
// home's data folder is empty.
#include "support/StoreRedirect.h"

#include "ui/app/Application.h"

#include <QCryptographicHash>
#include <QDir>
#include <QStandardPaths>

#include <windows.h>

namespace corvelle::test {

namespace {

// The key HKEY_CURRENT_USER is mapped to now; null for the real one.
HKEY &CurrentOverride()
{
    static HKEY key = nullptr;
    return key;
}

} // namespace

struct StoreRedirect::Saved
{
    HKEY previous = nullptr;
    HKEY key = nullptr;
    std::wstring path;
    bool fresh = false;
};

StoreRedirect::StoreRedirect(const QString &home, bool fresh) : d(std::make_unique<Saved>())
{
    d->previous = CurrentOverride();
    d->fresh = fresh;
    // One key per home, below the real HKEY_CURRENT_USER: a sandbox that
    // shares another's home shares its settings, as a new start would.
    const QByteArray id =
        QCryptographicHash::hash(QDir(home).absolutePath().toUtf8(), QCryptographicHash::Sha256)
            .toHex()
            .left(16);
    d->path =
        (QStringLiteral("Software\\CorvelleTests\\") + QString::fromLatin1(id)).toStdWString();
    RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
    if (fresh)
        RegDeleteTreeW(HKEY_CURRENT_USER, d->path.c_str());
    DWORD made = 0;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, d->path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                        &d->key, &made) != ERROR_SUCCESS)
        qFatal("cannot make the test's registry key");
    RegOverridePredefKey(HKEY_CURRENT_USER, d->key);
    CurrentOverride() = d->key;

    QStandardPaths::setTestModeEnabled(true);
    if (fresh || made == REG_CREATED_NEW_KEY)
        QDir(Application::DataFolder()).removeRecursively();
}

StoreRedirect::~StoreRedirect()
{
    RegOverridePredefKey(HKEY_CURRENT_USER, d->previous);
    CurrentOverride() = d->previous;
    RegCloseKey(d->key);
    if (d->fresh) {
        RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
        RegDeleteTreeW(HKEY_CURRENT_USER, d->path.c_str());
        RegOverridePredefKey(HKEY_CURRENT_USER, d->previous);
    }
}

} // namespace corvelle::test
