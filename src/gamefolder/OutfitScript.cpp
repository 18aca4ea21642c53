#include "gamefolder/OutfitScript.h"

#include "gamefolder/FileOps.h"
#include "gamefolder/GamePaths.h"

namespace gamefolder {

void ApplyOutfitScript(std::string_view outfitCode)
{
    const std::string_view script =
        outfitCode == "1" ? paths::kScriptClassic : paths::kScriptSurvivor;
    CopyGameFile(GamePath(paths::kScriptDat), GamePath(script));
}

} // namespace gamefolder
