#include "ui/app/SessionEnd.h"

#include <QGuiApplication>
#include <QSessionManager>

namespace corvelle {

// The session manager's part, the same on every platform; the signals and
// the system's messages are in the platform's file.
void ConnectSessionManager(SessionEnd *sessionEnd)
{
    // Both requests come at a save (commit first, then the state); the
    // second finds nothing changed and writes nothing. Nothing is asked: the
    // session goes on, or ends, as the manager says.
    const auto save = [sessionEnd](QSessionManager &) { emit sessionEnd->saveRequested(); };
    QObject::connect(qGuiApp, &QGuiApplication::commitDataRequest, sessionEnd, save,
                     Qt::DirectConnection);
    QObject::connect(qGuiApp, &QGuiApplication::saveStateRequest, sessionEnd, save,
                     Qt::DirectConnection);
}

} // namespace corvelle
