#include "gamefolder/FileOps.h"

#include "gamefolder/GamePaths.h"

#include <atomic>
#include <chrono>
#include <fstream>
#include <string>
#include <system_error>

namespace gamefolder {

namespace fs = std::filesystem;

bool IsReadOnly(const fs::path& path)
{
    std::error_code ec;
    const fs::file_status st = fs::status(path, ec);
    if (ec || !fs::exists(st))
        return false;
    return (st.permissions() & fs::perms::owner_write) == fs::perms::none;
}

namespace {

fs::path folderOf(const fs::path& target)
{
    fs::path dir = target.parent_path();
    return dir.empty() ? fs::path(".") : dir;
}

// A name in the target's folder that no one else is using; the caller creates it.
fs::path temporaryBeside(const fs::path& target)
{
    static std::atomic<unsigned> counter{0};
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    std::error_code ec;
    for (;;) {
        std::string name = ".";
        name.append(target.filename().string())
            .append(".tmp")
            .append(std::to_string(stamp))
            .append("-")
            .append(std::to_string(counter++));
        fs::path candidate = folderOf(target) / name;
        if (!fs::exists(candidate, ec))
            return candidate;
    }
}

bool targetAccepts(const fs::path& target)
{
    std::error_code ec;
    if (!fs::is_directory(folderOf(target), ec))
        return false;
    return !IsReadOnly(target) && !IsReadOnly(folderOf(target));
}

bool commit(const fs::path& temporary, const fs::path& target)
{
    std::error_code ec;
    fs::rename(temporary, target, ec);
    if (ec) {
        fs::remove(temporary, ec);
        return false;
    }
    return true;
}

} // namespace

bool WriteFileAtomically(const fs::path& target, std::string_view bytes)
{
    if (!targetAccepts(target))
        return false;
    std::error_code ec;
    const fs::file_status old = fs::status(target, ec);
    const fs::path temporary = temporaryBeside(target);
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out)
            return false;
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            out.close();
            fs::remove(temporary, ec);
            return false;
        }
    }
    if (fs::exists(old))
        fs::permissions(temporary, old.permissions(), ec);
    return commit(temporary, target);
}

bool CopyFileReplacing(const fs::path& source, const fs::path& target)
{
    std::error_code ec;
    if (!fs::is_regular_file(source, ec) || !targetAccepts(target))
        return false;
    // The system's own copy (sendfile or CopyFile) into a temporary file, then one
    // rename: an interrupted copy never leaves a torn target.
    const fs::path temporary = temporaryBeside(target);
    if (!fs::copy_file(source, temporary, fs::copy_options::overwrite_existing, ec)) {
        fs::remove(temporary, ec);
        return false;
    }
    fs::permissions(temporary, fs::status(source, ec).permissions(), ec);
    return commit(temporary, target);
}

void CopyGameFile(std::string_view targetGamePath, std::string_view sourceGamePath)
{
    CopyFileReplacing(NativePath(sourceGamePath), NativePath(targetGamePath));
}

} // namespace gamefolder
