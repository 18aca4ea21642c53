// The program's fonts. The windows were designed for "MS Sans Serif" and "Tahoma"; where
// those are missing, free look-alikes are loaded once (LoadProgramFonts) and fontconfig's
// fallback covers the rest.
#pragma once

#include <QFont>

namespace kit {

// Registers the look-alike font files found on this system and makes WindowFont the
// application's font. Call once after the application object exists. It takes what a
// FontsAhead has read.
void LoadProgramFonts();

// Reads the look-alike font files, prepares the bold face and loads the system's font
// configuration on a thread of its own for as long as it lives, for LoadProgramFonts to
// take: made at the top of main, that work is done while the application object is made.
// Its end waits for the thread.
class FontsAhead {
public:
    FontsAhead();
    ~FontsAhead();
    // Waits for the thread, keeping what it read for LoadProgramFonts. A start that ends
    // before LoadProgramFonts calls it before the application object goes: the thread
    // loads the font configuration that the application's font database takes over.
    void Finish() const;
    FontsAhead(const FontsAhead&) = delete;
    FontsAhead& operator=(const FontsAhead&) = delete;
};

// Every window's default font: "MS Sans Serif", 11 pixels high (8 points at 96 dpi), or
// where that is missing Tahoma, then DejaVu Sans.
QFont WindowFont();

// "Tahoma" at the given pixel height.
QFont Tahoma(int pixelHeight, bool bold = false);

} // namespace kit
