#pragma once

#include <QIODevice>

namespace corvelle::update {

// What a downloaded update file is, told by its first bytes and never by its
// name.
enum class FileKind { DebianPackage, ElfProgram, WindowsProgram, Other };

// Reads the start of the file (from its beginning, whatever the position).
FileKind KindOfFile(QIODevice &file);

// How a verified update of that kind is started on this system: a Debian
// package goes to the desktop's software installer, a program of the system's
// own kind is started, anything else is not started at all.
enum class StartWith { Desktop, Program, Nothing };
StartWith HowToStart(FileKind kind);

} // namespace corvelle::update
