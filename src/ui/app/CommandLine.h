#pragma once

#include <optional>

namespace corvelle {

// Options that print something and end the program before any window (and
// before any display is needed): --help (-h) and --version (-v). Returns the
// exit code when one of them was given, nothing otherwise. An option that
// neither the program nor Qt knows, or an argument, gets a message and the
// usage on standard error and the exit code 2. Other options are left to the
// start-up and to Qt.
std::optional<int> RunInformationOptions(int argc, char **argv);

} // namespace corvelle
