/*
 * Ties the settings section to a file in the game folder: reading and writing both build the path
 * from the folder given, convert it with NativePath and leave the INI work to the profile
 * functions.
 */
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
        // Only WriteError is caught below; the std::invalid_argument for an unusable key or value
        // passes through as it is.
        WriteProfileString(gamefolder::NativePath(file), kSection, key, value);
    } catch (const WriteError& error) {
        // Name the file as the game names it, not as this system happened to find it.
        throw WriteError(gamefolder::DisplayPath(file), error.reason());
    }
}

namespace {
std::string trimmedReason(std::string reason)
{
    // A reason made only of these characters ends up empty, and the message then drops its ": " as
    // well.
    while (!reason.empty() && (reason.back() == '.' || reason.back() == ' ' ||
                               reason.back() == '\r' || reason.back() == '\n'))
        reason.pop_back();
    return reason;
}
} // namespace

WriteError::WriteError(const std::string& file, const std::string& reason)
    : std::runtime_error("Unable to write to " + file +
                         (trimmedReason(reason).empty() ? "" : ": " + trimmedReason(reason))),
      m_file(file), m_reason(trimmedReason(reason))
{
}

} // namespace settings
