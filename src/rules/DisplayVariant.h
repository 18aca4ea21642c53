// Which art set suits the screen, and the start-up copies that put the game's
// display-dependent files and outfit script in place.
#pragma once

#include "gamefolder/StartupCopies.h"

#include <string_view>
#include <vector>

namespace rules {

// The suffix of the display variant for a primary screen of width x height pixels:
// "_2" to "_8", or "" for the base variant.
std::string_view SelectDisplayVariant(int width, int height);

// The four copies of a variant, in order.
std::vector<gamefolder::CopyJob> DisplayVariantCopies(std::string_view suffix);

// Everything the tablet puts in place before it is first shown, for a screen of that
// size: the display variant, then the story script of the stored outfit.
std::vector<gamefolder::CopyJob> StartupCopies(int screenWidth, int screenHeight);

// Starts those copies beside the building of the windows; gamefolder::FinishStartupCopies
// waits for them. A copy that is already in place (see CopyUnlessInPlace) is left out.
void StartPreparingGameFolder(int screenWidth, int screenHeight);

// The same, waiting until they are done.
void PrepareGameFolder(int screenWidth, int screenHeight);

} // namespace rules
