#pragma once

#include <QStringList>

namespace corvelle {

// The program's command line as the user typed it, the program's name first.
// On Windows argv holds the arguments in the ANSI code page, where a "£" or
// "€" becomes "?", so the line is read again from the wide-character one.
QStringList CommandArguments(int argc, char **argv);

} // namespace corvelle
