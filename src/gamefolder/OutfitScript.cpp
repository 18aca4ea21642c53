#include "gamefolder/OutfitScript.h"

#include "gamefolder/FileOps.h"
#include "gamefolder/GamePaths.h"

namespace gamefolder {

CopyJob OutfitScriptCopy(std::string_view outfitCode)
{
    const std::string_view script =
        outfitCode == "1" ? paths::kScriptClassic : paths::kScriptSurvivor;
    return {GamePath(paths::kScriptDat), GamePath(script)};
}

void ApplyOutfitScript(std::string_view outfitCode)
{
    FinishStartupCopies();
    const CopyJob copy = OutfitScriptCopy(outfitCode);
    CopyGameFile(copy.target, copy.source);
}

} // namespace gamefolder
