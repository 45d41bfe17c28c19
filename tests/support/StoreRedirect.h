#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

namespace corvelle::test {

// Sends the program's per-user settings and data to a test's own place for
// as long as it lives: the folders below `home` where they are files, a
// registry key of the test's own where they are in the registry. `fresh`
// says that `home` is new, so that nothing stored before may show through.
class StoreRedirect
{
public:
    StoreRedirect(const QString &home, bool fresh);
    ~StoreRedirect();
    StoreRedirect(const StoreRedirect &) = delete;
    StoreRedirect &operator=(const StoreRedirect &) = delete;

private:
    struct Saved;
    std::unique_ptr<Saved> d;
};

} // namespace corvelle::test
