// The story script that goes with the heroine's outfit: chosen at every start and again
// when the player saves a new outfit.
#pragma once

#include <string_view>

namespace gamefolder {

// Copies the story script of an outfit code over "\script.dat": "\Data\dat13.dat" for
// exactly "1" (Classic), "\Data\dat12.dat" for anything else (Survivor).
void ApplyOutfitScript(std::string_view outfitCode);

} // namespace gamefolder
