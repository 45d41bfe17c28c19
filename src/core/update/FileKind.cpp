#include "core/update/FileKind.h"

#include <QByteArray>
#include <QtEndian>

namespace corvelle::update {

namespace {

// A Windows program: the MZ header whose field at 0x3C points to the PE
// header's signature.
bool IsWindowsProgram(QIODevice &file, const QByteArray &head)
{
    if (!head.startsWith("MZ") || head.size() < 0x40)
        return false;
    const quint32 offset = qFromLittleEndian<quint32>(head.constData() + 0x3C);
    if (offset < 0x40 || offset > 0x10000000 || !file.seek(offset))
        return false;
    return file.read(4) == QByteArray("PE\0\0", 4);
}

} // namespace

FileKind KindOfFile(QIODevice &file)
{
    if (!file.seek(0))
        return FileKind::Other;
    const QByteArray head = file.read(0x40);
    // An ar archive whose first member is "debian-binary", as dpkg-deb writes it.
    if (head.startsWith("!<arch>\ndebian-binary"))
        return FileKind::DebianPackage;
    if (head.startsWith("\x7f"
                        "ELF"))
        return FileKind::ElfProgram;
    if (IsWindowsProgram(file, head))
        return FileKind::WindowsProgram;
    return FileKind::Other;
}

StartWith HowToStart(FileKind kind)
{
#ifdef Q_OS_WIN
    return kind == FileKind::WindowsProgram ? StartWith::Program : StartWith::Nothing;
#else
    switch (kind) {
    case FileKind::DebianPackage:
        return StartWith::Desktop;
    case FileKind::ElfProgram:
        return StartWith::Program;
    case FileKind::WindowsProgram:
    case FileKind::Other:
        break;
    }
    return StartWith::Nothing;
#endif
}

} // namespace corvelle::update
