// The parts of the careful writes that do not depend on the operating system: the names
// of temporary files, and CopyGameFile on game paths.
#include "gamefolder/FileOps.h"

#include "gamefolder/GamePaths.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>

namespace gamefolder {

namespace {

// Hidden on a free desktop, and unlike any name the game uses.
constexpr std::string_view kTemporaryMark = ".azctmp-";

} // namespace

bool IsTemporaryName(std::string_view fileName)
{
    return fileName.starts_with('.') && fileName.find(kTemporaryMark) != std::string_view::npos;
}

std::string TemporaryName(std::string_view targetName)
{
    // Unique enough among the writers of one folder: the clock, a counter and the
    // object's address; a name that is taken after all is simply tried again.
    static std::atomic<unsigned> counter{0};
    const auto stamp = static_cast<unsigned long long>(
        std::chrono::steady_clock::now().time_since_epoch().count());
    unsigned long long mix = stamp ^ (static_cast<unsigned long long>(counter++) << 48) ^
                             reinterpret_cast<std::uintptr_t>(&counter);
    mix ^= mix >> 29;
    mix *= 0xBF58476D1CE4E5B9ULL;
    mix ^= mix >> 32;
    char suffix[17];
    std::snprintf(suffix, sizeof suffix, "%016llx", mix);
    std::string name = ".";
    name.append(targetName).append(kTemporaryMark).append(suffix);
    return name;
}

int RemoveStaleGameTemporaries(std::string_view gameFolder)
{
    if (gameFolder.empty())
        return 0;
    int removed = 0;
    for (const std::string_view folder : {"", "\\Art", "\\Art\\Arts"})
        removed += RemoveStaleTemporaries(NativePath(std::string(gameFolder) + std::string(folder)));
    return removed;
}

void CopyGameFile(std::string_view targetGamePath, std::string_view sourceGamePath)
{
    CopyFileReplacing(NativePath(sourceGamePath), NativePath(targetGamePath));
}

} // namespace gamefolder
