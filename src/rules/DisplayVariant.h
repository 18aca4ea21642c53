// Which art set suits the screen, and the start-up copies that put the game's
// display-dependent files and outfit script in place.
#pragma once

#include <string>
#include <string_view>

namespace rules {

// The suffix of the display variant for a primary screen of width x height pixels:
// "_2" to "_8", or "" for the base variant.
std::string_view SelectDisplayVariant(int width, int height);

// The four copies of a variant, in order, each tried whatever became of the one before.
void ApplyDisplayVariant(std::string_view suffix);

// Everything the tablet prepares before it is first shown, for a screen of that size:
// the display variant, and the story script of the stored outfit.
void PrepareGameFolder(int screenWidth, int screenHeight);

} // namespace rules
