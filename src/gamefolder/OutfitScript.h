// The story script that goes with the heroine's outfit: chosen at every start and again
// when the player saves a new outfit.
#pragma once

#include "gamefolder/StartupCopies.h"

#include <string_view>

namespace gamefolder {

// The copy of an outfit code's story script over "\script.dat" of `gameDir`:
// "\Data\dat13.dat" for exactly "1" (Classic), "\Data\dat12.dat" for anything else
// (Survivor).
CopyJob OutfitScriptCopy(std::string_view gameDir, std::string_view outfitCode);

// Makes that copy.
void ApplyOutfitScript(std::string_view gameDir, std::string_view outfitCode);

} // namespace gamefolder
