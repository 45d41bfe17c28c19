#pragma once

#include <QObject>
#include <QString>

namespace corvelle::test {

// The child of a window with this object name, found as a user's tools find
// it; a name that is missing ends the test run, naming it.
template <typename T> T *Named(const QObject *owner, const char *name)
{
    T *part = owner->findChild<T *>(QString::fromLatin1(name));
    if (!part)
        qFatal("%s has no %s", qPrintable(owner->objectName()), name);
    return part;
}

} // namespace corvelle::test
