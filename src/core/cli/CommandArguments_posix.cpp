/*
 * Decodes each argument from the locale's 8-bit encoding, keeping the order of argv.
 */
#include "core/cli/CommandArguments.h"

namespace corvelle {

QStringList CommandArguments(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

} // namespace corvelle
