#pragma once

#include <cstddef>
#include <cstdio>

namespace corvelle {

// Writes UTF-8 text to standard output or standard error. Redirected to a
// file or a pipe, the bytes go as they are. A Windows console shows text in
// its own code page (850 in a German one), where UTF-8 comes out garbled, so
// there the text is handed to the console as characters (ConsoleOutput_win.cpp).
void WriteText(std::FILE *stream, const char *utf8, std::size_t size);

} // namespace corvelle
