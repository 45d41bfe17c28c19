#pragma once

#include <QFont>

#include <thread>

namespace corvelle {

// Reads the system's font configuration on a thread of its own while the
// application object is made, which asks for no font; Finish, at the latest
// the destructor, waits for it, and must come before anything asks for one.
// It takes the reading off the start-up's path; without a font
// configuration to read (Fonts_win.cpp) it does nothing.
class FontConfigReader
{
public:
    FontConfigReader();
    ~FontConfigReader();
    FontConfigReader(const FontConfigReader &) = delete;
    FontConfigReader &operator=(const FontConfigReader &) = delete;

    void Finish();

private:
    std::thread m_thread;
};

// Makes the interface typefaces available: the look-alikes of "MS Sans Serif"
// and "Tahoma" where the system has them, else metric-close substitutes.
void LoadFonts();

// The window typeface at a character height in pixels.
QFont UiFont(int pixelHeight, bool bold = false);
QFont TahomaFont(int pixelHeight, bool bold = false);

// The platform's part (Fonts_fontconfig.cpp, Fonts_win.cpp): makes Tahoma
// available where the system does not have it, once, before the first Tahoma
// font is made; and sets how a font's edges are smoothed.
void RegisterTahoma();
void SetSmoothing(QFont &font);

} // namespace corvelle
