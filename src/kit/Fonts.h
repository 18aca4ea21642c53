// The program's fonts. The windows were designed for "MS Sans Serif" and "Tahoma"; where
// those are missing, free look-alikes are loaded once (LoadProgramFonts) and fontconfig's
// fallback covers the rest.
#pragma once

#include <QFont>

namespace kit {

// Registers the look-alike font files found on this system. Call once after the
// application object exists.
void LoadProgramFonts();

// Every window's default font: "MS Sans Serif", 11 pixels high (8 points at 96 dpi).
QFont WindowFont();

// "Tahoma" at the given pixel height.
QFont Tahoma(int pixelHeight, bool bold = false);

} // namespace kit
