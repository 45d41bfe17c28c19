// The settings file and the data folder follow the XDG variables.
#include "support/StoreRedirect.h"

#include <QtGlobal>

namespace corvelle::test {

namespace {

struct Variable
{
    explicit Variable(const char *name)
        : name(name), old(qgetenv(name)), hadOld(qEnvironmentVariableIsSet(name))
    {}
    void Restore() const
    {
        if (hadOld)
            qputenv(name, old);
        else
            qunsetenv(name);
    }
    const char *name;
    QByteArray old;
    // qgetenv gives an empty array for an unset variable as well as an empty one, so this flag
    // decides whether Restore sets or removes it.
    bool hadOld;
};

} // namespace

struct StoreRedirect::Saved
{
    Variable config{"XDG_CONFIG_HOME"};
    Variable data{"XDG_DATA_HOME"};
};

// Saved is built in the initialiser list, so it reads both old values before the body overwrites
// them; the second argument has no effect here.
StoreRedirect::StoreRedirect(const QString &home, bool) : d(std::make_unique<Saved>())
{
    qputenv("XDG_CONFIG_HOME", home.toLocal8Bit());
    qputenv("XDG_DATA_HOME", (home + QStringLiteral("/data")).toLocal8Bit());
}

StoreRedirect::~StoreRedirect()
{
    d->config.Restore();
    d->data.Restore();
}

} // namespace corvelle::test
