// Every file of the game folder the program touches, written as the game writes them
// (relative to the game folder, with backslashes), and the one place that turns such a
// path into a path of this operating system.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace gamefolder::paths {
inline constexpr std::string_view kSettingsFile = "\\AzureCrypt.dat";
inline constexpr std::string_view kGameExe = "\\AzureCrypt.exe";
inline constexpr std::string_view kDataDat = "\\data.dat";
inline constexpr std::string_view kArt001 = "\\Art\\Art001.art";
inline constexpr std::string_view kArt002 = "\\Art\\Art002.art";
inline constexpr std::string_view kArt003 = "\\Art\\Art003.art";
inline constexpr std::string_view kArt004 = "\\Art\\Art004.art";
inline constexpr std::string_view kArt005 = "\\Art\\Art005.art";
inline constexpr std::string_view kArtsFolder = "\\Art\\Arts\\";
inline constexpr std::string_view kArt002Default = "\\Art\\Arts\\Art002.art";
inline constexpr std::string_view kArt002Own = "\\Art\\Arts\\Art002_2.art";
inline constexpr std::string_view kPortraitFemale = "\\Art\\Arts\\Art003.art";
inline constexpr std::string_view kPortraitMale = "\\Art\\Arts\\Art003_2.art";
inline constexpr std::string_view kPortraitWebcam = "\\Art\\Arts\\Art003_3.art";
inline constexpr std::string_view kPortraitFile = "\\Art\\Arts\\Art003_4.art";
inline constexpr std::string_view kScriptDat = "\\script.dat";
inline constexpr std::string_view kScriptSurvivor = "\\Data\\dat12.dat";
inline constexpr std::string_view kScriptClassic = "\\Data\\dat13.dat";
inline constexpr std::string_view kShutterSound = "\\Music\\018.mus";
inline constexpr std::string_view kReadmeMusic = "\\Music\\100.mp3";
inline constexpr std::string_view kSdlpopFolder = "\\flash\\SDLPoP\\";
inline constexpr std::string_view kSdlpopExe = "prince.exe";
inline constexpr std::string_view kRickDangerous = "Flash\\rickdangerous.exe";
inline constexpr std::string_view kJewelQuest = "Flash\\jewelquest.exe";
inline constexpr std::string_view kKeyTweak = "\\Tool\\2.3.0KeyTweak.exe";
} // namespace gamefolder::paths

namespace gamefolder {

// `gameDir` (GameDir) followed directly by a relative path that starts with a backslash;
// no separator handling, so a root game folder gives a doubled separator, which is
// harmless.
std::string GamePath(std::string_view gameDir, std::string_view relative);

// A game-style path (backslashes) as a path of this system. On Windows it is used as it
// stands. Elsewhere backslashes become slashes and, where the path does not exist as
// written, each component is matched against the folder's entries without regard to
// letter case, so a game folder copied from Windows works as it is. Components that
// match nothing (a file about to be created) are kept as written.
std::filesystem::path NativePath(std::string_view gameStylePath);

// A path for people to read: the native form of a game-style path.
std::string DisplayPath(std::string_view gameStylePath);

} // namespace gamefolder
