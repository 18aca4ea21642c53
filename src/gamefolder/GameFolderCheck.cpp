#include "gamefolder/GameFolderCheck.h"

#include "gamefolder/GamePaths.h"

#include <string_view>
#include <system_error>

namespace gamefolder {

namespace {
// The files that make a folder the game folder.
constexpr std::string_view kRequired[] = {paths::kGameExe};
std::string nameOf(std::string_view relative)
{
    return std::string(relative.substr(1)); // without the leading backslash
}
} // namespace

std::vector<std::string> RequiredGameFiles()
{
    std::vector<std::string> names;
    for (std::string_view relative : kRequired)
        names.push_back(nameOf(relative));
    return names;
}

bool MayLookInto(const std::filesystem::path& folder)
{
    const auto denied = [](const std::error_code& ec) {
        return ec == std::errc::permission_denied || ec == std::errc::operation_not_permitted;
    };
    // The game's file in it needs the right to pass through it...
    std::error_code ec;
    const std::filesystem::file_status game =
        std::filesystem::status(folder / nameOf(paths::kGameExe), ec);
    if (denied(ec))
        return false;
    if (std::filesystem::exists(game))
        return true;
    // ...and where its name differs in letter case, the right to read its list of files.
    std::filesystem::directory_iterator list(folder, ec);
    return !denied(ec);
}

std::vector<std::string> MissingGameFiles(const std::filesystem::path& folder)
{
    std::vector<std::string> missing;
    const std::string base = folder.string();
    for (std::string_view relative : kRequired) {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(NativePath(base + std::string(relative)), ec))
            missing.push_back(nameOf(relative));
    }
    return missing;
}

} // namespace gamefolder
