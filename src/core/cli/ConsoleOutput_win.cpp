#include "core/cli/ConsoleOutput.h"

#include <QString>

#include <windows.h>

#include <io.h>

#include <algorithm>

namespace corvelle {

void WriteText(std::FILE *stream, const char *utf8, std::size_t size)
{
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
    DWORD mode = 0;
    // GetConsoleMode succeeds only on a console: a file, a pipe or no handle
    // at all takes the bytes.
    if (handle == INVALID_HANDLE_VALUE || !GetConsoleMode(handle, &mode)) {
        std::fwrite(utf8, 1, size, stream);
        return;
    }
    // What the stream still holds goes first, in its order.
    std::fflush(stream);
    const QString text = QString::fromUtf8(utf8, qsizetype(size));
    const auto *next = reinterpret_cast<const wchar_t *>(text.utf16());
    qsizetype left = text.size();
    while (left > 0) {
        // In pieces the console takes at once, never splitting a character
        // of two UTF-16 units.
        qsizetype piece = std::min<qsizetype>(left, 16384);
        if (piece < left && QChar::isHighSurrogate(char16_t(next[piece - 1])))
            --piece;
        DWORD written = 0;
        if (!WriteConsoleW(handle, next, DWORD(piece), &written, nullptr) || written == 0)
            return;
        next += written;
        left -= qsizetype(written);
    }
}

} // namespace corvelle
