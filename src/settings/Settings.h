// The settings file of the game folder (GameDir + "\AzureCrypt.dat", section "Info").
// Every call opens the file at that moment; nothing is cached.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace settings {

inline constexpr std::string_view kSection = "Info";
inline constexpr std::string_view kPortraitMode = "ME";
inline constexpr std::string_view kOutfitCode = "KV";
inline constexpr std::string_view kMailSwitch = "ORBmail LIVE";
inline constexpr std::string_view kVisitorNumber = "ORBnet LIVE";

// Thrown when the settings file cannot be written; what() is "Unable to write to " and
// the file's full path.
class WriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The value of `key` in section "Info" of the settings file in `gameDir`, or "" when the
// file, section, key or value is missing. Never fails, never changes the file.
std::string ReadSetting(std::string_view gameDir, std::string_view key);

// Sets `key` in section "Info" of the settings file in `gameDir` straight on disk. Throws
// WriteError when that cannot be done; the file is then unchanged.
void WriteSetting(std::string_view gameDir, std::string_view key, std::string_view value);

} // namespace settings
