#pragma once

#include <QString>
#include <QtGlobal>

namespace corvelle {

// Parts of the program that pull in large libraries (the sound output, the
// update check's network and signature code) are modules loaded when first
// needed. A module is found relative to the program only, never on a search
// path: in the program's library folder once installed, beside the program in
// the build tree, and in the build tree's bin folder for tests and benchmarks.
// Returns the module's entry point `entry`, or null when no module of that
// name loads or it has no such entry. A loaded module stays loaded.
QFunctionPointer ModuleEntry(const QString &module, const char *entry);

} // namespace corvelle
