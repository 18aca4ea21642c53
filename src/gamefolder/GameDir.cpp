#include "gamefolder/GameDir.h"
#include "gamefolder/GamePaths.h"

#include <filesystem>
#include <system_error>

namespace gamefolder {

namespace {
std::string& gameDir()
{
    static std::string dir;
    return dir;
}
} // namespace

const std::string& GameDir()
{
    return gameDir();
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
    gameDir() = WorkingDirectory();
}

WorkingDirectoryGuard::WorkingDirectoryGuard() : m_saved(WorkingDirectory()) {}

WorkingDirectoryGuard::~WorkingDirectoryGuard()
{
    // "." is no place to go back to: the folder was gone already.
    if (m_saved != ".")
        SetWorkingDirectory(m_saved);
}

GameDirGuard::GameDirGuard() : m_saved(GameDir()) {}

GameDirGuard::~GameDirGuard()
{
    gameDir() = std::move(m_saved);
}

void GameDirGuard::Set(std::string dir)
{
    gameDir() = std::move(dir);
}

} // namespace gamefolder
