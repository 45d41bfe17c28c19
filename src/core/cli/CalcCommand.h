#pragma once

namespace corvelle {

// The whole of corvelle-calc: reads the command line and standard input,
// prints the results, and returns the exit status.
int RunCalcCommand(int argc, char **argv);

} // namespace corvelle
