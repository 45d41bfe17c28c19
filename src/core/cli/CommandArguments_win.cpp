/*
 * Takes the arguments from the process's own wide-character command line, split by the shell's
 * parser, and uses the given argv only when that parser fails.
 */
#include "core/cli/CommandArguments.h"

#include <windows.h>

#include <shellapi.h>

namespace corvelle {

QStringList CommandArguments(int argc, char **argv)
{
    int count = 0;
    wchar_t **wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!wide) {
        QStringList arguments;
        for (int i = 0; i < argc; ++i)
            arguments << QString::fromLocal8Bit(argv[i]);
        return arguments;
    }
    QStringList arguments;
    for (int i = 0; i < count; ++i)
        arguments << QString::fromWCharArray(wide[i]);
    // The strings were copied above, so the parser's block can go.
    LocalFree(wide);
    return arguments;
}

} // namespace corvelle
