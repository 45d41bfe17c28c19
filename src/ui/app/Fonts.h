#pragma once

#include <QFont>

namespace corvelle {

// Makes the interface typefaces available: the look-alikes of "MS Sans Serif"
// and "Tahoma" where the system has them, else metric-close substitutes.
void LoadFonts();

// The window typeface at a character height in pixels.
QFont UiFont(int pixelHeight, bool bold = false);
QFont TahomaFont(int pixelHeight, bool bold = false);

} // namespace corvelle
