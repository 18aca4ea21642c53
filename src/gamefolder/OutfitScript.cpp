/*
 * Picks one of two story scripts by outfit code and copies it over the script file in the game
 * folder; the choice can be had as a CopyJob without copying.
 */
#include "gamefolder/OutfitScript.h"

#include "gamefolder/FileOps.h"
#include "gamefolder/GamePaths.h"

namespace gamefolder {

CopyJob OutfitScriptCopy(std::string_view gameDir, std::string_view outfitCode)
{
    const std::string_view script =
        outfitCode == "1" ? paths::kScriptClassic : paths::kScriptSurvivor;
    return {GamePath(gameDir, paths::kScriptDat), GamePath(gameDir, script)};
}

void ApplyOutfitScript(std::string_view gameDir, std::string_view outfitCode)
{
    const CopyJob copy = OutfitScriptCopy(gameDir, outfitCode);
    CopyGameFile(copy.target, copy.source);
}

} // namespace gamefolder
