// Which art set suits the screen, and the start-up copies that put the game's
// display-dependent files and outfit script in place.
#pragma once

#include <string>
#include <string_view>

namespace tablet {

// The suffix of the display variant for a primary screen of width x height pixels:
// "_2" to "_8", or "" for the base variant.
std::string_view SelectDisplayVariant(int width, int height);

// The four copies of a variant, in order, each tried whatever became of the one before.
void ApplyDisplayVariant(std::string_view suffix);

// Copies the story script of an outfit code over "\script.dat": "\Data\dat13.dat" for
// exactly "1" (Classic), "\Data\dat12.dat" for anything else (Survivor).
void ApplyOutfitScript(std::string_view outfitCode);

// Everything the tablet prepares before it is first shown, for a screen of that size.
void PrepareGameFolder(int screenWidth, int screenHeight);

} // namespace tablet
