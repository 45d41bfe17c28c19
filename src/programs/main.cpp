/*
 * Passes the arguments on to RunProgram, whose result becomes the exit code.
 */
#include "ui/Program.h"

int main(int argc, char **argv)
{
    return corvelle::RunProgram(argc, argv);
}
