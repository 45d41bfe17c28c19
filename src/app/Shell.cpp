/*
 * Opens links and starts programs through the desktop, unless the Application carries a hook for
 * that request, in which case the hook acts instead and its result is returned.
 */
#include "app/Shell.h"

#include "app/Application.h"

#include <QDesktopServices>
#include <QProcess>

namespace corvelle {

bool ShellOpenUrl(const QUrl &url)
{
    if (auto *app = Application::instance(); app && app->openUrlHook())
        return app->openUrlHook()(url);
    return QDesktopServices::openUrl(url);
}

bool ShellStartProgram(const QString &program, const QStringList &arguments)
{
    if (auto *app = Application::instance(); app && app->startProgramHook())
        return app->startProgramHook()(program, arguments);
    return QProcess::startDetached(program, arguments);
}

} // namespace corvelle
