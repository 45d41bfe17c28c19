#pragma once

#include <optional>

namespace corvelle {

// Options that print something and end the program before any window (and
// before any display is needed): --help (-h) and --version (-v). Returns the
// exit code when one of them was given, nothing otherwise. Other options are
// left to the start-up and to Qt.
std::optional<int> RunInformationOptions(int argc, char **argv);

} // namespace corvelle
