/*
 * Passes the bytes on unchanged, to a terminal as to a file.
 */
#include "core/cli/ConsoleOutput.h"

namespace corvelle {

void WriteText(std::FILE *stream, const char *utf8, std::size_t size)
{
    std::fwrite(utf8, 1, size, stream);
}

} // namespace corvelle
