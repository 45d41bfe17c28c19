/*
 * Builds the one socket path that listener and later starts share.
 */
#include "ui/app/SingleInstance.h"

namespace corvelle {

QString SingleInstance::SocketPath() const
{
    return m_folder + QStringLiteral("/corvelle.socket");
}

} // namespace corvelle
