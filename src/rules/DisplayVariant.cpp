#include "rules/DisplayVariant.h"

#include "gamefolder/CopyRecord.h"
#include "gamefolder/GameDir.h"
#include "gamefolder/GamePaths.h"
#include "gamefolder/OutfitScript.h"
#include "settings/Settings.h"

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
    if (w == 1280)
        return "_2";
    return "";
}

std::vector<gamefolder::CopyJob> DisplayVariantCopies(std::string_view suffix)
{
    using namespace gamefolder;
    const auto source = [&](std::string_view number) {
        std::string rel(paths::kArtsFolder);
        rel.append(number).append(suffix).append(".art");
        return GamePath(rel);
    };
    const std::string art001 = source("Art001");
    return {{GamePath(paths::kDataDat), art001},
            {GamePath(paths::kArt001), art001},
            {GamePath(paths::kArt004), source("Art004")},
            {GamePath(paths::kArt005), source("Art005")}};
}

std::vector<gamefolder::CopyJob> StartupCopies(int screenWidth, int screenHeight)
{
    std::vector<gamefolder::CopyJob> jobs =
        DisplayVariantCopies(SelectDisplayVariant(screenWidth, screenHeight));
    jobs.push_back(gamefolder::OutfitScriptCopy(settings::ReadSetting(settings::kOutfitCode)));
    return jobs;
}

void StartPreparingGameFolder(int screenWidth, int screenHeight)
{
    // The paths and the outfit are settled here, on the caller's thread: the copies'
    // thread touches nothing but files.
    const std::string& folder = gamefolder::GameDir();
    gamefolder::StartStartupCopies(StartupCopies(screenWidth, screenHeight),
                                   gamefolder::CopyRecordFile(folder), folder);
}

void PrepareGameFolder(int screenWidth, int screenHeight)
{
    StartPreparingGameFolder(screenWidth, screenHeight);
    gamefolder::FinishStartupCopies();
}

} // namespace rules
