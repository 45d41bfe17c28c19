#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

namespace corvelle {

// The desktop's "open" for a link; false when nothing could open it.
bool ShellOpenUrl(const QUrl &url);

// Starts a program directly, its parameters passed as separate arguments and
// never through a shell; false when it could not be started.
bool ShellStartProgram(const QString &program, const QStringList &arguments);

// While a hook is set, it is called instead of the desktop and its answer is
// the result: tests see what would be opened or started. Empty hooks restore
// the desktop.
using OpenUrlHook = std::function<bool(const QUrl &)>;
using StartProgramHook = std::function<bool(const QString &, const QStringList &)>;
void SetOpenUrlHook(OpenUrlHook hook);
void SetStartProgramHook(StartProgramHook hook);

// The desktop's own ways, one file per platform (Shell_posix.cpp,
// Shell_win.cpp); the functions above call them when no hook is set.
namespace desktop {
bool OpenUrl(const QUrl &url);
bool StartProgram(const QString &program, const QStringList &arguments);
} // namespace desktop

} // namespace corvelle
