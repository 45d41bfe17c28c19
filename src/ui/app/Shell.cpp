/*
 * Routes each request to open a link or start a program to its hook if one is set, else to the
 * platform's own function in desktop, and returns that answer unchanged.
 */
#include "ui/app/Shell.h"

namespace corvelle {

namespace {

OpenUrlHook &UrlHook()
{
    static OpenUrlHook hook;
    return hook;
}

StartProgramHook &ProgramHook()
{
    static StartProgramHook hook;
    return hook;
}

} // namespace

void SetOpenUrlHook(OpenUrlHook hook)
{
    UrlHook() = std::move(hook);
}

void SetStartProgramHook(StartProgramHook hook)
{
    ProgramHook() = std::move(hook);
}

bool ShellOpenUrl(const QUrl &url)
{
    // An empty std::function tests false, which selects the desktop.
    if (UrlHook())
        return UrlHook()(url);
    return desktop::OpenUrl(url);
}

bool ShellStartProgram(const QString &program, const QStringList &arguments)
{
    if (ProgramHook())
        return ProgramHook()(program, arguments);
    return desktop::StartProgram(program, arguments);
}

} // namespace corvelle
