#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

namespace corvelle {

// The desktop's "open" for a link; false when nothing could open it.
bool ShellOpenUrl(const QUrl &url);

// Starts a program directly, its parameters passed as separate arguments and
// never through a shell; false when it could not be started.
bool ShellStartProgram(const QString &program, const QStringList &arguments);

} // namespace corvelle
