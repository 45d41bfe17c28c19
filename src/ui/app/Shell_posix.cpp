// The desktop's "open" and program starts on Linux and the like.
#include "ui/app/Shell.h"

#include <QDesktopServices>
#include <QProcess>

namespace corvelle::desktop {

bool OpenUrl(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}

bool StartProgram(const QString &program, const QStringList &arguments)
{
    return QProcess::startDetached(program, arguments);
}

} // namespace corvelle::desktop
