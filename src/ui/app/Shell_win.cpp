// The desktop's "open" and program starts on Windows, both through
// ShellExecute: it follows the user's choice of program for a link, and an
// installer that asks for administrator rights gets Windows' consent prompt,
// where CreateProcess would only fail.
#include "ui/app/Shell.h"

#include "core/update/WindowsArguments.h"

#include <QDir>

#include <windows.h>

#include <shellapi.h>

namespace corvelle::desktop {

namespace {

bool Execute(const QString &file, const QString &parameters)
{
    const std::wstring wideFile = file.toStdWString();
    const std::wstring wideParameters = parameters.toStdWString();
    SHELLEXECUTEINFOW info{};
    info.cbSize = sizeof(info);
    // No error box from the shell: the caller tells the user in its own words.
    info.fMask = SEE_MASK_FLAG_NO_UI | SEE_MASK_NOASYNC;
    info.lpVerb = L"open";
    info.lpFile = wideFile.c_str();
    info.lpParameters = wideParameters.empty() ? nullptr : wideParameters.c_str();
    info.nShow = SW_SHOWNORMAL;
    return ShellExecuteExW(&info);
}

} // namespace

bool OpenUrl(const QUrl &url)
{
    if (url.isEmpty())
        return false;
    // A local file goes by its path, the way the shell knows it.
    return Execute(url.isLocalFile() ? QDir::toNativeSeparators(url.toLocalFile())
                                     : QString::fromUtf8(url.toEncoded()),
                   QString());
}

bool StartProgram(const QString &program, const QStringList &arguments)
{
    return Execute(QDir::toNativeSeparators(program), update::WindowsCommandLine(arguments));
}

} // namespace corvelle::desktop
