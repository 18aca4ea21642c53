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

// The four copies of a variant in `gameDir` (GameDir), in order.
std::vector<gamefolder::CopyJob> DisplayVariantCopies(std::string_view gameDir,
                                                      std::string_view suffix);

// Everything the game folder `gameDir` needs in place before the tablet is first shown,
// for a screen of that size and the stored outfit code: the display variant, then the
// outfit's story script.
std::vector<gamefolder::CopyJob> StartupCopies(std::string_view gameDir, int screenWidth,
                                               int screenHeight, std::string_view outfitCode);

} // namespace rules
