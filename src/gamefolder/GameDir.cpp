#include "gamefolder/GameDir.h"
#include "gamefolder/GamePaths.h"

#include <filesystem>
#include <system_error>

namespace gamefolder {

namespace {
std::string& storage()
{
    static std::string dir;
    return dir;
}
} // namespace

const std::string& GameDir()
{
    return storage();
}

void SetGameDir(std::string dir)
{
    storage() = std::move(dir);
}

std::string WorkingDirectory()
{
    std::error_code ec;
    const std::filesystem::path cwd = std::filesystem::current_path(ec);
    // A folder deleted under the running program has no path any more. "." still names
    // it, so game paths built on it fail harmlessly instead of landing at the root.
    if (ec)
        return ".";
    std::string text = cwd.string();
    // current_path() already drops the separator except at a root; keep it that way
    // even on systems whose call reports one.
    while (text.size() > 1 && (text.back() == '/' || text.back() == '\\') &&
           std::filesystem::path(text).relative_path() != std::filesystem::path())
        text.pop_back();
    return text;
}

bool SetWorkingDirectory(const std::string& dir)
{
    std::error_code ec;
    std::filesystem::current_path(NativePath(dir), ec);
    return !ec;
}

void CaptureGameDir()
{
    SetGameDir(WorkingDirectory());
}

} // namespace gamefolder
