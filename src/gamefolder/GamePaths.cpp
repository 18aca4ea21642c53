#include "gamefolder/GamePaths.h"

#include "gamefolder/IgnoringCase.h"

#include <algorithm>
#include <system_error>

namespace gamefolder {

std::string GamePath(std::string_view gameDir, std::string_view relative)
{
    std::string path(gameDir);
    path.append(relative);
    return path;
}

namespace {

#ifndef _WIN32
// Finds each component that does not exist as written by a case-insensitive look at
// its folder. Exact matches are preferred, so folders that really hold two names
// differing only in case still resolve to the one asked for.
std::filesystem::path matchCaseInsensitively(const std::filesystem::path& asWritten)
{
    std::error_code ec;
    if (std::filesystem::exists(asWritten, ec))
        return asWritten;

    std::filesystem::path resolved = asWritten.root_path();
    bool matching = true;
    for (const auto& part : asWritten.relative_path()) {
        if (part.empty())
            continue; // doubled separators
        std::filesystem::path next = resolved / part;
        if (matching && !std::filesystem::exists(next, ec)) {
            const std::string wanted = part.string();
            bool found = false;
            const std::filesystem::path dir =
                resolved.empty() ? std::filesystem::path(".") : resolved;
            for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end;
                 it.increment(ec)) {
                const std::string name = it->path().filename().string();
                if (SameIgnoringCase<char>(name, wanted)) {
                    next = resolved / name;
                    found = true;
                    break;
                }
            }
            matching = found;
        }
        resolved = std::move(next);
    }
    // Keep a trailing separator: it tells the path is a folder.
    if (!asWritten.empty() && !asWritten.has_filename())
        resolved /= "";
    return resolved;
}
#endif

} // namespace

std::filesystem::path NativePath(std::string_view gameStylePath)
{
#ifdef _WIN32
    return std::filesystem::path(std::u8string(gameStylePath.begin(), gameStylePath.end()));
#else
    std::string text(gameStylePath);
    std::ranges::replace(text, '\\', '/');
    return matchCaseInsensitively(std::filesystem::path(text));
#endif
}

std::string DisplayPath(std::string_view gameStylePath)
{
    std::string text(gameStylePath);
#ifndef _WIN32
    std::ranges::replace(text, '\\', '/');
#endif
    return text;
}

} // namespace gamefolder
