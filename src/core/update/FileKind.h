#pragma once

#include <QIODevice>

namespace corvelle::update {

// What a downloaded update file is, told by its first bytes and never by its
// name: a Debian package goes to the desktop's software installer, a program
// is started.
enum class FileKind { DebianPackage, Executable, Other };

// Reads the start of the file (from its beginning, whatever the position).
FileKind KindOfFile(QIODevice &file);

} // namespace corvelle::update
