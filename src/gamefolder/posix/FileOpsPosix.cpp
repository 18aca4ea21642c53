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
//
// A copy is made by the kernel: a clone of the source's blocks where the file system
// shares them (FICLONE), otherwise copy_file_range, and a plain read and write loop only
// where neither works.
#include "gamefolder/FileOps.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <system_error>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#ifdef __linux__
#include <linux/fs.h> // FICLONE
#include <sys/ioctl.h>
#endif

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

// Writes the new content into a descriptor positioned at its start, leaving it positioned
// at the content's end; false on failure.
using Filler = std::function<bool(int fd)>;

// What a replacement does once the content is complete, before it is flushed: the copy
// gives the file its source's modification time there. False fails the replacement.
using Finisher = std::function<bool(int fd)>;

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
                             const Finisher& finish, const struct stat* old,
                             std::optional<mode_t> mode, struct stat* result)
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
        if ((finish && !finish(fd.get())) || ::fsync(fd.get()) != 0)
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
        if (result && ::fstat(fd.get(), result) != 0)
            *result = {};
        return Outcome::Done;
    }
    return Outcome::Failed;
}

// Rewrites an existing file in place: not proof against a cut in the middle, but the only
// way to change a file in a folder that takes no new entries.
bool rewriteInPlace(const fs::path& target, const Filler& fill, const Finisher& finish,
                    std::optional<mode_t> mode, struct stat* result)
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
    if ((finish && !finish(fd.get())) || ::fsync(fd.get()) != 0)
        return false;
    if (result && ::fstat(fd.get(), result) != 0)
        *result = {};
    return true;
}

// Replaces the file `requested` names with what `fill` writes. `result`, when given, gets
// the new file's status as it is right after the replacement.
bool replaceFile(const fs::path& requested, const Filler& fill, std::optional<mode_t> mode,
                 const Finisher& finish = {}, struct stat* result = nullptr)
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
                                                     finish, exists ? &old : nullptr, mode, result);
        if (outcome != Outcome::FolderRefused)
            return outcome == Outcome::Done;
    }
    return exists && rewriteInPlace(*target, fill, finish, mode, result);
}

// Stamps of file states, and the clock they are read against.

constexpr std::int64_t kSecond = 1'000'000'000;

std::int64_t nanoseconds(const struct timespec& t)
{
    return std::int64_t(t.tv_sec) * kSecond + t.tv_nsec;
}

FileStamp stampOf(const struct stat& st)
{
    return {std::uint64_t(st.st_dev), std::uint64_t(st.st_ino), std::uint64_t(st.st_size),
            nanoseconds(st.st_mtim), nanoseconds(st.st_ctim)};
}

// The clock that file systems stamp changes with: the kernel's coarse wall clock, which
// only moves once per tick. (Elsewhere the wall clock; the margin below covers a tick.)
std::int64_t stampClock()
{
    struct timespec now {};
#ifdef CLOCK_REALTIME_COARSE
    if (::clock_gettime(CLOCK_REALTIME_COARSE, &now) == 0)
        return nanoseconds(now);
#endif
    ::clock_gettime(CLOCK_REALTIME, &now);
    return nanoseconds(now);
}

// How far the clock must have moved past a change before a later change is sure to get
// another time stamp. Stamps whole in milliseconds come from a file system that keeps
// coarse times (FAT keeps two seconds, exFAT ten milliseconds); the others keep
// nanoseconds, or 100 ns on NTFS.
std::int64_t stampGrain(const FileStamp& stamp)
{
    constexpr std::int64_t kMillisecond = 1'000'000;
    const bool coarse = stamp.modified % kMillisecond == 0 && stamp.changed % kMillisecond == 0;
    return coarse ? 2 * kSecond + kSecond / 10 : 20 * kMillisecond;
}

bool settled(const FileStamp& stamp, std::int64_t now)
{
    return now >= std::max(stamp.modified, stamp.changed) + stampGrain(stamp);
}

// The stamp of an open file, when any later change of the file will change it: the
// clock has moved far enough past the file's last change. A file changed a moment ago (a
// test, an installer still at work) is waited for a little. `st` gets the status the
// stamp comes from. Nothing when the file is too fresh, or its times lie ahead.
std::optional<FileStamp> settledStamp(int fd, struct stat& st)
{
    constexpr std::int64_t kLongestWait = 50'000'000;
    // A coarse clock may lag the time slept by a tick: a little more is slept, and the
    // clock is asked again.
    constexpr std::int64_t kTick = 5'000'000;
    std::int64_t waited = 0;
    for (;;) {
        // The clock is read before the status: a change after the status was taken then
        // stamps a time at least this late.
        const std::int64_t now = stampClock();
        struct stat current {};
        if (::fstat(fd, &current) != 0)
            return std::nullopt;
        st = current;
        const FileStamp stamp = stampOf(st);
        if (settled(stamp, now))
            return stamp;
        const std::int64_t wait =
            std::max(stamp.modified, stamp.changed) + stampGrain(stamp) - now + kTick;
        if (waited + wait > kLongestWait)
            return std::nullopt;
        const struct timespec pause = {time_t(wait / kSecond), long(wait % kSecond)};
        ::nanosleep(&pause, nullptr);
        waited += wait;
    }
}

// Copies the whole of `in` (`size` bytes when it was looked at) into `out`, which is
// positioned at its start, and leaves `out` positioned at the end of the copy.
bool copyContent(int in, int out, off_t size)
{
#if defined(__linux__) && defined(FICLONE)
    // Copy-on-write file systems (Btrfs, XFS) share the blocks: no data moves at all.
    if (::ioctl(out, FICLONE, in) == 0)
        return ::lseek(out, size, SEEK_SET) == size;
#else
    (void)size;
#endif
    off_t offset = 0;
#ifdef __linux__
    // Within the kernel, without a trip of the data through this process. Where the
    // file systems cannot (another kind of file system, an old kernel), what remains
    // goes the plain way.
    for (;;) {
        const ssize_t done = ::copy_file_range(in, &offset, out, nullptr, std::size_t(1) << 30, 0);
        if (done > 0)
            continue;
        if (done == 0)
            break; // the end, or a file that tells its size only when read
        if (errno == EINTR)
            continue;
        if (errno == EXDEV || errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP ||
            errno == EBADF || errno == ETXTBSY)
            break;
        return false;
    }
#endif
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = ::pread(in, buffer, sizeof buffer, offset);
        if (got == 0)
            return true;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (!writeAll(out, buffer, static_cast<std::size_t>(got)))
            return false;
        offset += got;
    }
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

std::optional<FileStamp> StampOf(const fs::path& path)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    return stampOf(st);
}

namespace {

// The copy; with `stamped`, also what it copied and made (see CopyOutcome).
CopyOutcome copyFile(const fs::path& source, const fs::path& target, bool stamped)
{
    CopyOutcome outcome;
    Descriptor in(::open(source.c_str(), O_RDONLY | O_NOCTTY | O_CLOEXEC));
    struct stat st {};
    if (!in || ::fstat(in.get(), &st) != 0 || !S_ISREG(st.st_mode))
        return outcome;
    const std::optional<FileStamp> read =
        stamped ? settledStamp(in.get(), st) : std::optional<FileStamp>();
    const auto copy = [&](int out) { return copyContent(in.get(), out, st.st_size); };
    // The copy keeps the source's modification time, as the Windows copy does. It also
    // proves later that nobody has written the copy since: a write stamps the time of
    // that write, which is later than a settled source's. Setting a time needs the
    // file's ownership; without it the copy is made all the same, only not stamped.
    const struct timespec times[2] = {{0, UTIME_OMIT}, st.st_mtim};
    const auto finish = [&times](int out) {
        ::futimens(out, times);
        return true;
    };
    struct stat made {};
    outcome.copied = replaceFile(target, copy, st.st_mode & 07777, finish, &made);
    if (!outcome.copied || !read)
        return outcome;
    // The source must not have changed while it was read, and the new file must still
    // be the copy as it was finished.
    struct stat again {};
    if (::fstat(in.get(), &again) != 0 || stampOf(again) != *read)
        return outcome;
    const FileStamp copied = stampOf(made);
    if (made.st_ino == 0 || copied.size != read->size || copied.modified != read->modified)
        return outcome;
    outcome.source = read;
    outcome.target = copied;
    return outcome;
}

} // namespace

CopyOutcome CopyFileStamped(const fs::path& source, const fs::path& target)
{
    return copyFile(source, target, true);
}

bool CopyFileReplacing(const fs::path& source, const fs::path& target)
{
    return copyFile(source, target, false).copied;
}

fs::path UserCacheFolder()
{
    // The base directory specification: a relative path is to be ignored.
    const char* cache = std::getenv("XDG_CACHE_HOME");
    if (cache && *cache == '/')
        return cache;
    const char* home = std::getenv("HOME");
    if (home && *home == '/')
        return fs::path(home) / ".cache";
    return {};
}

} // namespace gamefolder
