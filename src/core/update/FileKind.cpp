#include "core/update/FileKind.h"

#include <QByteArray>

namespace corvelle::update {

FileKind KindOfFile(QIODevice &file)
{
    if (!file.seek(0))
        return FileKind::Other;
    const QByteArray head = file.read(21);
    // An ar archive whose first member is "debian-binary", as dpkg-deb writes it.
    if (head.startsWith("!<arch>\ndebian-binary"))
        return FileKind::DebianPackage;
    if (head.startsWith("\x7f"
                        "ELF"))
        return FileKind::Executable;
    return FileKind::Other;
}

} // namespace corvelle::update
