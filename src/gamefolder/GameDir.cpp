#include "gamefolder/GameDir.h"

#include <filesystem>
#include <system_error>

namespace gamefolder {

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

} // namespace gamefolder
