// Windows has no font configuration to read ahead.
#include "ui/app/Fonts.h"

namespace corvelle {

FontConfigReader::FontConfigReader() = default;
FontConfigReader::~FontConfigReader() = default;

void FontConfigReader::Finish() {}

} // namespace corvelle
