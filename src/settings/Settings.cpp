#include "settings/Settings.h"

#include "gamefolder/GamePaths.h"
#include "settings/ProfileFile.h"

namespace settings {

std::string ReadSetting(std::string_view gameDir, std::string_view key)
{
    const std::string file = gamefolder::GamePath(gameDir, gamefolder::paths::kSettingsFile);
    return ReadProfileString(gamefolder::NativePath(file), kSection, key);
}

void WriteSetting(std::string_view gameDir, std::string_view key, std::string_view value)
{
    const std::string file = gamefolder::GamePath(gameDir, gamefolder::paths::kSettingsFile);
    try {
        WriteProfileString(gamefolder::NativePath(file), kSection, key, value);
    } catch (const WriteError&) {
        // Name the file as the game names it, not as this system happened to find it.
        throw WriteError("Unable to write to " + gamefolder::DisplayPath(file));
    }
}

} // namespace settings
