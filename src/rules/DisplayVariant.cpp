/*
 * Turns a screen size into an art suffix, and that suffix into a list of file copies.
 * StartupCopies chains the two steps and appends the outfit script's job last. The result is a
 * list of jobs handed back to the caller.
 */
#include "rules/DisplayVariant.h"

#include "gamefolder/GamePaths.h"
#include "gamefolder/OutfitScript.h"

namespace rules {

std::string_view SelectDisplayVariant(int w, int h)
{
    // The order matters: several rules look at the width alone.
    if (w == 1920 && h == 1200)
        return "_7";
    if (w == 1920 && h == 1080)
        return "_6";
    if (w == 1680)
        return "_5";
    if (w == 1600 || (w == 1440 && h == 1080))
        return "_4";
    if (w == 1400 || (w == 1440 && h == 900))
        return "_3";
    if (w == 1366 || (w == 1280 && (h == 768 || h == 720 || h == 800)) || (w == 1440 && h == 768))
        return "_8";
    // Reached only by 1280-wide screens whose height is not 768, 720 or 800: 1280 x 1024 gives
    // "_2", while 1280 x 720 has already returned "_8".
    if (w == 1280)
        return "_2";
    return "";
}

std::vector<gamefolder::CopyJob> DisplayVariantCopies(std::string_view gameDir,
                                                      std::string_view suffix)
{
    using namespace gamefolder;
    const auto source = [&](std::string_view number) {
        std::string rel(paths::kArtsFolder);
        rel.append(number).append(suffix).append(".art");
        return GamePath(gameDir, rel);
    };
    // One source serves two targets: with suffix "_7", both kDataDat and kArt001 are to be filled
    // from Art001_7.art.
    const std::string art001 = source("Art001");
    return {{GamePath(gameDir, paths::kDataDat), art001},
            {GamePath(gameDir, paths::kArt001), art001},
            {GamePath(gameDir, paths::kArt004), source("Art004")},
            {GamePath(gameDir, paths::kArt005), source("Art005")}};
}

std::vector<gamefolder::CopyJob> StartupCopies(std::string_view gameDir, int screenWidth,
                                               int screenHeight, std::string_view outfitCode)
{
    std::vector<gamefolder::CopyJob> jobs =
        DisplayVariantCopies(gameDir, SelectDisplayVariant(screenWidth, screenHeight));
    jobs.push_back(gamefolder::OutfitScriptCopy(gameDir, outfitCode));
    return jobs;
}

} // namespace rules
