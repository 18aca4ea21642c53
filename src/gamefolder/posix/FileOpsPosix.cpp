// Careful replacement of a file on a POSIX system.
//
// The new content goes into a temporary file in the target's folder, which is flushed
// (fsync) before it is renamed over the target, and the folder is flushed after the
// rename, so that after a power cut the folder names either the old file or the complete
// new one. On Linux the temporary file is made without a name (O_TMPFILE) and named only
// just before the rename. Each temporary file is locked (flock) by its writer for its
// whole life; a lock that can be taken means the writer died, so the next write removes
// the file. Where the folder refuses new entries but the file itself may be written, the
// file is rewritten in place, as QSaveFile's direct-write fallback does.
#include "gamefolder/FileOps.h"

#include <cerrno>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <system_error>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace gamefolder {

namespace fs = std::filesystem;

namespace {

// Owns one open descriptor.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : m_fd(fd) {}
    ~Descriptor() { reset(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }
    explicit operator bool() const { return m_fd >= 0; }
    void reset(int fd = -1)
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = fd;
    }

private:
    int m_fd;
};

// Writes the new content into a descriptor positioned at its start; false on failure.
using Filler = std::function<bool(int fd)>;

bool writeAll(int fd, const char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

bool sameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The file a path finally names once symbolic links are followed; the links themselves
// stay as they are. Nothing when a link cannot be read or the chain does not end.
std::optional<fs::path> throughLinks(fs::path path)
{
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code ec;
        const fs::file_status status = fs::symlink_status(path, ec);
        if (!fs::is_symlink(status))
            return path;
        const fs::path next = fs::read_symlink(path, ec);
        if (ec)
            return std::nullopt;
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
    return std::nullopt;
}

fs::path folderOf(const fs::path& target)
{
    fs::path dir = target.parent_path();
    return dir.empty() ? fs::path(".") : dir;
}

// May this process add and remove entries of the folder? Its read-only mark counts for
// everyone, as for files.
bool folderAcceptsEntries(int dirFd)
{
    struct stat st {};
    if (::fstat(dirFd, &st) != 0 || (st.st_mode & S_IWUSR) == 0)
        return false;
    return ::faccessat(dirFd, ".", W_OK | X_OK, AT_EACCESS) == 0;
}

// Removes temporary files of ours that no living writer holds: their writer was killed
// or the machine stopped before it could rename them.
void removeStaleTemporaries(int dirFd)
{
    const int listFd = ::dup(dirFd);
    if (listFd < 0)
        return;
    DIR* listing = ::fdopendir(listFd);
    if (!listing) {
        ::close(listFd);
        return;
    }
    ::rewinddir(listing);
    while (const dirent* entry = ::readdir(listing)) {
        if (!IsTemporaryName(entry->d_name))
            continue;
        Descriptor fd(::openat(dirFd, entry->d_name,
                               O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        if (!fd || ::flock(fd.get(), LOCK_EX | LOCK_NB) != 0)
            continue; // still being written, or not ours to open
        // The lock is ours: make sure the name still means the file we locked.
        struct stat opened {
        }, named{};
        if (::fstat(fd.get(), &opened) == 0 && S_ISREG(opened.st_mode) &&
            ::fstatat(dirFd, entry->d_name, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
            sameFile(opened, named))
            ::unlinkat(dirFd, entry->d_name, 0);
    }
    ::closedir(listing);
}

// Gives the replacement the old file's owner, group and permissions, so that the rename
// changes nothing but the content. Owner and group are kept only where this process may
// set them; chown comes first because it clears the set-id bits.
void takeOverAttributes(int fd, const struct stat& old, std::optional<mode_t> mode)
{
    if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
        [[maybe_unused]] const int ignored = ::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
    }
    ::fchmod(fd, mode.value_or(old.st_mode & 07777));
}

enum class Outcome { Done, Failed, FolderRefused };

bool folderRefusal(int error)
{
    return error == EACCES || error == EPERM || error == EROFS;
}

// A new, locked temporary file: unnamed where the system allows it, otherwise under a
// name of ours. `name` is empty for an unnamed file.
Outcome createTemporary(int dirFd, const std::string& targetName, mode_t mode, bool unnamed,
                        Descriptor& fd, std::string& name)
{
    name.clear();
#ifdef O_TMPFILE
    if (unnamed) {
        fd.reset(::openat(dirFd, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, mode));
        if (fd) {
            ::flock(fd.get(), LOCK_EX); // held before the file ever has a name
            return Outcome::Done;
        }
        if (folderRefusal(errno))
            return Outcome::FolderRefused;
    }
#else
    (void)unnamed;
#endif
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = TemporaryName(targetName);
        fd.reset(::openat(dirFd, name.c_str(), O_CREAT | O_EXCL | O_RDWR | O_NOFOLLOW | O_CLOEXEC,
                          mode));
        if (!fd) {
            if (errno == EEXIST)
                continue;
            return folderRefusal(errno) ? Outcome::FolderRefused : Outcome::Failed;
        }
        // Between creation and lock another write may have taken the file for stale
        // and removed it; then start over with a new name.
        struct stat opened {
        }, named{};
        if (::flock(fd.get(), LOCK_EX) == 0 && ::fstat(fd.get(), &opened) == 0 &&
            ::fstatat(dirFd, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
            sameFile(opened, named))
            return Outcome::Done;
    }
    name.clear();
    fd.reset();
    return Outcome::Failed;
}

// Gives an unnamed temporary file a name of ours in the folder.
bool nameTemporary(int dirFd, int fd, const std::string& targetName, std::string& name)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = TemporaryName(targetName);
#ifdef AT_EMPTY_PATH
        if (::linkat(fd, "", dirFd, name.c_str(), AT_EMPTY_PATH) == 0)
            return true;
        if (errno == EEXIST)
            continue;
#endif
        // Without the capability that AT_EMPTY_PATH needs, the link goes through /proc.
        const std::string self = "/proc/self/fd/" + std::to_string(fd);
        if (::linkat(AT_FDCWD, self.c_str(), dirFd, name.c_str(), AT_SYMLINK_FOLLOW) == 0)
            return true;
        if (errno != EEXIST)
            break;
    }
    name.clear();
    return false;
}

Outcome replaceThroughFolder(int dirFd, const std::string& targetName, const Filler& fill,
                             const struct stat* old, std::optional<mode_t> mode)
{
    for (const bool unnamed : {true, false}) {
        Descriptor fd;
        std::string name;
        const mode_t createMode = old ? 0600 : mode.value_or(0666);
        const Outcome created = createTemporary(dirFd, targetName, createMode, unnamed, fd, name);
        if (created != Outcome::Done)
            return created;
        const auto discard = [&] {
            if (!name.empty())
                ::unlinkat(dirFd, name.c_str(), 0);
            return Outcome::Failed;
        };
        if (!fill(fd.get()))
            return discard();
        if (old)
            takeOverAttributes(fd.get(), *old, mode);
        else if (mode)
            ::fchmod(fd.get(), *mode);
        if (::fsync(fd.get()) != 0)
            return discard();
        if (name.empty() && !nameTemporary(dirFd, fd.get(), targetName, name))
            continue; // the system cannot name it after all: write a named one instead
        if (::renameat(dirFd, name.c_str(), dirFd, targetName.c_str()) != 0) {
            const int error = errno;
            discard();
            // A sticky folder lets only the owner replace a file; it may still be written.
            return folderRefusal(error) ? Outcome::FolderRefused : Outcome::Failed;
        }
        // The rename itself must reach the disk too. Some file systems cannot flush a
        // folder; the content is on disk all the same.
        ::fsync(dirFd);
        return Outcome::Done;
    }
    return Outcome::Failed;
}

// Rewrites an existing file in place: not proof against a cut in the middle, but the only
// way to change a file in a folder that takes no new entries.
bool rewriteInPlace(const fs::path& target, const Filler& fill, std::optional<mode_t> mode)
{
    Descriptor fd(::open(target.c_str(), O_WRONLY | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC));
    struct stat st {};
    if (!fd || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    if (!fill(fd.get()))
        return false;
    const off_t end = ::lseek(fd.get(), 0, SEEK_CUR);
    if (end < 0 || ::ftruncate(fd.get(), end) != 0)
        return false;
    if (mode)
        ::fchmod(fd.get(), *mode);
    return ::fsync(fd.get()) == 0;
}

bool replaceFile(const fs::path& requested, const Filler& fill, std::optional<mode_t> mode)
{
    const std::optional<fs::path> target = throughLinks(requested);
    if (!target || target->filename().empty())
        return false;
    struct stat old {};
    const bool exists = ::lstat(target->c_str(), &old) == 0;
    if (!exists && errno != ENOENT)
        return false;
    if (exists) {
        if (!S_ISREG(old.st_mode) || (old.st_mode & S_IWUSR) == 0)
            return false;
        // Replacing a file through its folder would overrule the file's own permissions.
        if (::faccessat(AT_FDCWD, target->c_str(), W_OK, AT_EACCESS) != 0)
            return false;
    }
    Descriptor dir(::open(folderOf(*target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!dir)
        return false;
    if (folderAcceptsEntries(dir.get())) {
        removeStaleTemporaries(dir.get());
        const Outcome outcome = replaceThroughFolder(dir.get(), target->filename().string(), fill,
                                                     exists ? &old : nullptr, mode);
        if (outcome != Outcome::FolderRefused)
            return outcome == Outcome::Done;
    }
    return exists && rewriteInPlace(*target, fill, mode);
}

} // namespace

bool IsReadOnly(const fs::path& path)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return false;
    return (st.st_mode & S_IWUSR) == 0;
}

bool WriteFileAtomically(const fs::path& target, std::string_view bytes)
{
    return replaceFile(
        target, [bytes](int fd) { return writeAll(fd, bytes.data(), bytes.size()); }, std::nullopt);
}

bool CopyFileReplacing(const fs::path& source, const fs::path& target)
{
    // Opened without waiting, so that a pipe in place of a game file (which would wait
    // for a writer) is refused like any other file that is not a regular one.
    Descriptor in(::open(source.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat st {};
    if (!in || ::fstat(in.get(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    const auto copy = [&in](int out) {
        if (::lseek(in.get(), 0, SEEK_SET) != 0)
            return false;
        char buffer[64 * 1024];
        for (;;) {
            const ssize_t got = ::read(in.get(), buffer, sizeof buffer);
            if (got == 0)
                return true;
            if (got < 0) {
                if (errno == EINTR)
                    continue;
                return false;
            }
            if (!writeAll(out, buffer, static_cast<std::size_t>(got)))
                return false;
        }
    };
    return replaceFile(target, copy, st.st_mode & 07777);
}

} // namespace gamefolder
