// corvelle-calc: the window's calculations for a shell or a script.
#include "core/cli/CalcCommand.h"

int main(int argc, char **argv)
{
    return corvelle::RunCalcCommand(argc, argv);
}
