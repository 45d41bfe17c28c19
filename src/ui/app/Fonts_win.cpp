// Windows has no font configuration to read ahead, and has the program's
// typefaces among its own fonts.
#include "ui/app/Fonts.h"

namespace corvelle {

FontConfigReader::FontConfigReader() = default;
FontConfigReader::~FontConfigReader() = default;

void FontConfigReader::Finish() {}

// Tahoma is one of Windows' own fonts: the font system finds it in the
// Windows Fonts folder, as every other program does.
void RegisterTahoma() {}

// The user's own choice of edge smoothing (ClearType or standard) applies,
// as in every other window. Asking for anti-aliasing here makes the font
// system draw bold text in thin grey strokes that read as regular weight.
void SetSmoothing(QFont &) {}

} // namespace corvelle
