#include "ui/widgets/FileDialog.h"

// Qt keeps a file dialog's state in ~/.config/QtProject.conf, beside every
// other Qt program's settings file; nothing removes the program's own.

namespace corvelle {

DialogStateScope::DialogStateScope() = default;
DialogStateScope::~DialogStateScope() = default;
void DialogStateScope::Begin() {}
void DialogStateScope::End() {}

} // namespace corvelle
