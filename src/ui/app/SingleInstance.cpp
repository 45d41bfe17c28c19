#include "ui/app/SingleInstance.h"

#include <QDir>
#include <QStandardPaths>

namespace corvelle {

QString SingleInstance::RuntimeFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return folder.isEmpty() ? QDir::tempPath() : folder;
}

QString SingleInstance::SocketPath() const
{
    return m_folder + QStringLiteral("/corvelle.socket");
}

} // namespace corvelle
