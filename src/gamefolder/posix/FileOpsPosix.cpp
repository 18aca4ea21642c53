// Careful replacement of a file on a POSIX system.
//
// The new content goes into a temporary file in the target's folder, which is flushed
// (fsync) before it is renamed over the target, and the folder is flushed after the
// rename, so that after a power cut the folder names either the old file or the complete
// new one. On Linux the temporary file is made without a name (O_TMPFILE) and named only
// just before the rename. Each temporary file is locked (flock) by its writer for its
// whole life; a lock that can be taken on a file untouched for a minute means the writer
// died, so the next write (and the next start) removes the file. Where the folder refuses
// new entries but the file itself may be written, a change is made where the file lies
// only when a cut cannot tear it (see patchInPlace); any other is refused.
//
// A copy is made by the kernel: a clone of the source's blocks where the file system
// shares them (FICLONE), otherwise copy_file_range, and a plain read and write loop only
// where neither works.
#include "gamefolder/FileOps.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <future>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#ifdef __linux__
#include <sys/vfs.h>
#endif
#include <time.h>
#include <unistd.h>

#ifdef __linux__
#include <linux/fs.h> // FICLONE
#include <sys/ioctl.h>
#endif

namespace gamefolder {

namespace fs = std::filesystem;

namespace {

// How long a temporary file of ours must have lain untouched before it counts as left
// behind: longer than any write of ours takes.
constexpr std::chrono::seconds kStaleAfter{60};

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

// Keeps the system's reason for a failure where the caller asked for it; false.
bool fail(int* error, int reason)
{
    if (error)
        *error = reason;
    return false;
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
// everyone, as for files. When not, `error` (where given) gets the system's reason.
bool folderAcceptsEntries(int dirFd, int* error = nullptr)
{
    struct stat st {};
    if (::fstat(dirFd, &st) != 0)
        return fail(error, errno);
    if ((st.st_mode & S_IWUSR) == 0)
        return fail(error, EACCES);
    if (::faccessat(dirFd, ".", W_OK | X_OK, AT_EACCESS) != 0)
        return fail(error, errno);
    return true;
}

// Removes temporary files of ours that no living writer holds and that were last written
// more than `age` ago: their writer was killed or the machine stopped before it could
// rename them. A living writer holds its file locked; the age also spares one between its
// making and its lock. (A copy gives its file the source's modification time only while
// it holds the lock.) Returns how many went.
int removeStaleTemporaries(int dirFd, std::chrono::seconds age)
{
    const int listFd = ::dup(dirFd);
    if (listFd < 0)
        return 0;
    DIR* listing = ::fdopendir(listFd);
    if (!listing) {
        ::close(listFd);
        return 0;
    }
    ::rewinddir(listing);
    struct timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    int removed = 0;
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
            opened.st_mtim.tv_sec + age.count() < now.tv_sec &&
            ::fstatat(dirFd, entry->d_name, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
            sameFile(opened, named) && ::unlinkat(dirFd, entry->d_name, 0) == 0)
            ++removed;
    }
    ::closedir(listing);
    return removed;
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

// Done; failed (nothing changed); refused by the folder, which takes no new entries
// (the file may still be written in place); or written but impossible to give a name.
enum class Outcome { Done, Failed, FolderRefused, Unnamed };

bool folderRefusal(int error)
{
    return error == EACCES || error == EPERM || error == EROFS;
}

// A new, locked temporary file: unnamed where the system allows it, otherwise under a
// name of ours. `name` is empty for an unnamed file.
Outcome createTemporary(int dirFd, const std::string& targetName, mode_t mode, bool unnamed,
                        Descriptor& fd, std::string& name, int& error)
{
    name.clear();
#ifdef O_TMPFILE
    if (unnamed) {
        fd.reset(::openat(dirFd, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, mode));
        if (fd) {
            ::flock(fd.get(), LOCK_EX); // held before the file ever has a name
            return Outcome::Done;
        }
        if (folderRefusal(errno)) {
            error = errno;
            return Outcome::FolderRefused;
        }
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
            error = errno;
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
    error = EEXIST;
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

// One replacement on its way: the file it replaces, and the temporary file that is to
// take that file's place.
struct Replacement {
    fs::path target; // the file itself, links followed
    std::string targetName;
    Descriptor dir;
    bool exists = false;
    struct stat old {};
    Descriptor fd;    // the temporary file
    std::string name; // its name in the folder; empty while it has none
    int error = 0;    // why it failed, in the system's terms (errno)
};

// What a replacement checks before it writes anything; false when it must not be made.
bool prepareReplacement(const fs::path& requested, Replacement& r)
{
    const std::optional<fs::path> target = throughLinks(requested);
    if (!target)
        return fail(&r.error, ELOOP);
    if (target->filename().empty())
        return fail(&r.error, EISDIR);
    r.target = *target;
    r.targetName = target->filename().string();
    r.exists = ::lstat(target->c_str(), &r.old) == 0;
    if (!r.exists && errno != ENOENT)
        return fail(&r.error, errno);
    if (r.exists) {
        if (S_ISDIR(r.old.st_mode))
            return fail(&r.error, EISDIR);
        if (!S_ISREG(r.old.st_mode))
            return fail(&r.error, EINVAL);
        if ((r.old.st_mode & S_IWUSR) == 0)
            return fail(&r.error, EACCES);
        // Replacing a file through its folder would overrule the file's own permissions.
        if (::faccessat(AT_FDCWD, target->c_str(), W_OK, AT_EACCESS) != 0)
            return fail(&r.error, errno);
    }
    r.dir.reset(::open(folderOf(*target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return r.dir || fail(&r.error, errno);
}

Outcome discardTemporary(Replacement& r)
{
    if (!r.name.empty())
        ::unlinkat(r.dir.get(), r.name.c_str(), 0);
    r.name.clear();
    r.fd.reset();
    return Outcome::Failed;
}

// The new content in a new temporary file of the target's folder, unnamed where the system
// allows it, with the attributes the target is to have; not flushed yet.
Outcome writeTemporary(Replacement& r, const Filler& fill, const Finisher& finish,
                       std::optional<mode_t> mode, bool unnamed)
{
    const mode_t createMode = r.exists ? 0600 : mode.value_or(0666);
    const Outcome created =
        createTemporary(r.dir.get(), r.targetName, createMode, unnamed, r.fd, r.name, r.error);
    if (created != Outcome::Done)
        return created;
    if (!fill(r.fd.get())) {
        r.error = errno;
        return discardTemporary(r);
    }
    if (r.exists)
        takeOverAttributes(r.fd.get(), r.old, mode);
    else if (mode)
        ::fchmod(r.fd.get(), *mode);
    if (finish && !finish(r.fd.get())) {
        r.error = errno;
        return discardTemporary(r);
    }
    return Outcome::Done;
}

// Flushes the temporary file and renames it over the target. The rename reaches the disk
// with the folder's flush, here or, with `flushFolder` false, the caller's. `result`, when
// given, gets the new file's status right after.
Outcome placeTemporary(Replacement& r, bool flushFolder, struct stat* result)
{
    if (::fsync(r.fd.get()) != 0) {
        r.error = errno;
        return discardTemporary(r);
    }
    if (r.name.empty() && !nameTemporary(r.dir.get(), r.fd.get(), r.targetName, r.name)) {
        r.fd.reset();
        return Outcome::Unnamed;
    }
    if (::renameat(r.dir.get(), r.name.c_str(), r.dir.get(), r.targetName.c_str()) != 0) {
        const int error = errno;
        r.error = error;
        discardTemporary(r);
        // A sticky folder lets only the owner replace a file; it may still be written.
        return folderRefusal(error) ? Outcome::FolderRefused : Outcome::Failed;
    }
    r.name.clear();
    // Some file systems cannot flush a folder; the content is on disk all the same.
    if (flushFolder)
        ::fsync(r.dir.get());
    if (result && ::fstat(r.fd.get(), result) != 0)
        *result = {};
    return Outcome::Done;
}

Outcome replaceThroughFolder(Replacement& r, const Filler& fill, const Finisher& finish,
                             std::optional<mode_t> mode, struct stat* result)
{
    for (const bool unnamed : {true, false}) {
        const Outcome written = writeTemporary(r, fill, finish, mode, unnamed);
        if (written != Outcome::Done)
            return written;
        const Outcome placed = placeTemporary(r, true, result);
        if (placed != Outcome::Unnamed)
            return placed;
        // The system cannot name it after all: write a named one instead.
    }
    return Outcome::Failed;
}

// The one change of a file where it lies that a cut cannot tear: the new content is as
// long as the old, and all of it that differs lies inside one aligned block of 512 bytes,
// which one write puts in place (the kernel copies it into one page as a whole) and a disk
// writes whole. Anything else is refused, and the file stays as it was: a folder that takes
// no new entries leaves no other way to change a file that is safe.
bool patchInPlace(const fs::path& target, const Filler& fill, const Finisher& finish,
                  std::optional<mode_t> mode, struct stat* result, int* error)
{
    constexpr off_t kBlock = 512;
    Descriptor fd(::open(target.c_str(), O_RDWR | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC));
    struct stat st {};
    if (!fd || ::fstat(fd.get(), &st) != 0)
        return fail(error, errno);
    if (!S_ISREG(st.st_mode))
        return fail(error, EINVAL);
    // The new content, made aside first.
    std::FILE* scratchFile = std::tmpfile();
    if (!scratchFile)
        return fail(error, errno);
    Descriptor scratch(::dup(::fileno(scratchFile)));
    std::fclose(scratchFile);
    if (!scratch || !fill(scratch.get()))
        return fail(error, errno);
    const off_t size = ::lseek(scratch.get(), 0, SEEK_CUR);
    if (size != st.st_size)
        return false;
    off_t first = -1, last = -1;
    char mine[64 * 1024], theirs[64 * 1024];
    for (off_t at = 0; at < size;) {
        const ssize_t a = ::pread(scratch.get(), mine, sizeof mine, at);
        const ssize_t b = ::pread(fd.get(), theirs, sizeof theirs, at);
        if (a <= 0 || a != b)
            return false;
        for (ssize_t i = 0; i < a; ++i)
            if (mine[i] != theirs[i]) {
                if (first < 0)
                    first = at + i;
                last = at + i;
            }
        at += a;
    }
    if (first >= 0) {
        if (first / kBlock != last / kBlock)
            return false;
        const std::size_t length = std::size_t(last - first + 1);
        if (::pread(scratch.get(), mine, length, first) != ssize_t(length) ||
            ::pwrite(fd.get(), mine, length, first) != ssize_t(length))
            return fail(error, errno);
    }
    if (mode)
        ::fchmod(fd.get(), *mode);
    if ((finish && !finish(fd.get())) || ::fsync(fd.get()) != 0)
        return fail(error, errno);
    if (result && ::fstat(fd.get(), result) != 0)
        *result = {};
    return true;
}

// Replaces the file `requested` names with what `fill` writes. `result`, when given, gets
// the new file's status as it is right after the replacement; `error`, on failure, the
// system's reason.
bool replaceFile(const fs::path& requested, const Filler& fill, std::optional<mode_t> mode,
                 const Finisher& finish = {}, struct stat* result = nullptr,
                 int* error = nullptr)
{
    Replacement r;
    if (!prepareReplacement(requested, r))
        return fail(error, r.error);
    if (folderAcceptsEntries(r.dir.get(), &r.error)) {
        removeStaleTemporaries(r.dir.get(), kStaleAfter);
        const Outcome outcome = replaceThroughFolder(r, fill, finish, mode, result);
        if (outcome == Outcome::Done)
            return true;
        if (outcome != Outcome::FolderRefused)
            return fail(error, r.error);
    }
    // The folder's refusal is the reason, unless the file itself refuses too.
    if (!r.exists)
        return fail(error, r.error);
    int patchError = 0;
    if (patchInPlace(r.target, fill, finish, mode, result, &patchError))
        return true;
    // A change that a cut could tear is refused for the folder's reason.
    return fail(error, patchError != 0 ? patchError : r.error);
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

int RemoveStaleTemporaries(const fs::path& folder)
{
    Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOCTTY | O_CLOEXEC));
    if (!dir || !folderAcceptsEntries(dir.get()))
        return 0;
    return removeStaleTemporaries(dir.get(), kStaleAfter);
}

std::optional<std::string> ReadRegularFile(const fs::path& path, std::size_t maxBytes)
{
    // Without O_NONBLOCK the open itself would wait for a writer of a pipe.
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat st {};
    if (!fd || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size < 0 ||
        std::uint64_t(st.st_size) > maxBytes)
        return std::nullopt;
    std::string bytes;
    bytes.resize(std::size_t(st.st_size));
    std::size_t have = 0;
    for (;;) {
        // One byte of room past the limit tells a file that grew while it was read.
        if (have == bytes.size())
            bytes.resize(std::min(maxBytes + 1, std::max<std::size_t>(bytes.size() * 2, 4096)));
        if (have == bytes.size())
            return std::nullopt;
        const ssize_t got = ::read(fd.get(), bytes.data() + have, bytes.size() - have);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return std::nullopt;
        }
        if (got == 0)
            break;
        have += std::size_t(got);
    }
    bytes.resize(have);
    return bytes;
}

bool IsReadOnly(const fs::path& path)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return false;
    return (st.st_mode & S_IWUSR) == 0;
}

bool WriteFileAtomically(const fs::path& target, std::string_view bytes, std::error_code* why)
{
    int error = 0;
    if (replaceFile(
            target, [bytes](int fd) { return writeAll(fd, bytes.data(), bytes.size()); },
            std::nullopt, {}, nullptr, &error))
        return true;
    if (why)
        *why = std::error_code(error != 0 ? error : EIO, std::generic_category());
    return false;
}

std::optional<FileStamp> StampOf(const fs::path& path)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    return stampOf(st);
}

bool StampsProveContent(const fs::path& path, const FileStamp& stamp)
{
    // A change time whole in milliseconds comes from a file system of coarse times.
    constexpr std::int64_t kMillisecond = 1'000'000;
    if (stamp.changed % kMillisecond == 0)
        return false;
#ifdef __linux__
    struct statfs fileSystem {};
    if (::statfs(path.c_str(), &fileSystem) != 0)
        return false;
    // Local file systems that keep real change times and stable inode numbers.
    switch (static_cast<unsigned long>(fileSystem.f_type)) {
    case 0xEF53UL:     // ext2, ext3, ext4
    case 0x58465342UL: // XFS
    case 0x9123683EUL: // Btrfs
    case 0x01021994UL: // tmpfs
    case 0xF2F52010UL: // F2FS
    case 0xCA451A4EUL: // bcachefs
    case 0x2FC12FC1UL: // ZFS
    case 0x794C7630UL: // overlayfs, over one of these
        return true;
    default:
        return false;
    }
#else
    (void)path;
    return false;
#endif
}

bool SameContent(const fs::path& a, const fs::path& b)
{
    Descriptor first(::open(a.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    Descriptor second(::open(b.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat one {}, two{};
    if (!first || !second || ::fstat(first.get(), &one) != 0 ||
        ::fstat(second.get(), &two) != 0 || !S_ISREG(one.st_mode) || !S_ISREG(two.st_mode) ||
        one.st_size != two.st_size)
        return false;
    std::vector<char> mine(256 * 1024), theirs(256 * 1024);
    for (off_t at = 0;;) {
        const ssize_t got = ::pread(first.get(), mine.data(), mine.size(), at);
        if (got < 0)
            return false;
        if (got == 0)
            return at == one.st_size;
        if (::pread(second.get(), theirs.data(), std::size_t(got), at) != got ||
            std::memcmp(mine.data(), theirs.data(), std::size_t(got)) != 0)
            return false;
        at += got;
    }
}

namespace {

// The source of a copy, open, and what the copy needs of it.
struct Source {
    Descriptor in;
    struct stat st {};
    std::optional<FileStamp> read; // its stamp, where one is wanted and can be relied on

    bool open(const fs::path& path, bool stamped)
    {
        // Opened without waiting, so that a pipe in place of a game file (which would wait
        // for a writer) is refused like any other file that is not a regular one.
        in.reset(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        if (!in || ::fstat(in.get(), &st) != 0 || !S_ISREG(st.st_mode))
            return false;
        if (stamped)
            read = settledStamp(in.get(), st);
        return true;
    }

    Filler filler()
    {
        return [this](int out) { return copyContent(in.get(), out, st.st_size); };
    }

    // The copy keeps the source's modification time, as the Windows copy does. It also
    // proves later that nobody has written the copy since: a write stamps the time of
    // that write, which is later than a settled source's. Setting a time needs the
    // file's ownership; without it the copy is made all the same, only not stamped.
    Finisher finisher()
    {
        return [this](int out) {
            const struct timespec times[2] = {{0, UTIME_OMIT}, st.st_mtim};
            ::futimens(out, times);
            return true;
        };
    }

    // The outcome of a copy that has been made into the file `made` describes.
    CopyOutcome made(const struct stat& made)
    {
        CopyOutcome outcome{true, std::nullopt, std::nullopt};
        if (!read)
            return outcome;
        // The source must not have changed while it was read, and the new file must
        // still be the copy as it was finished.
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
};

// The copy; with `stamped`, also what it copied and made (see CopyOutcome).
CopyOutcome copyFile(const fs::path& source, const fs::path& target, bool stamped)
{
    Source from;
    if (!from.open(source, stamped))
        return {};
    struct stat made {};
    if (!replaceFile(target, from.filler(), from.st.st_mode & 07777, from.finisher(), &made))
        return {};
    return from.made(made);
}

// Starts writing a file's content to the disk without waiting for it.
void startFlush([[maybe_unused]] int fd)
{
#ifdef SYNC_FILE_RANGE_WRITE
    ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
#endif
}

// One copy of several on its way: its source, and its content written beside its target.
struct PendingCopy {
    Source from;
    Replacement to;
    bool written = false;
};

// Writes the content of `source` into a temporary file beside `target` and sets it on its
// way to the disk. False when the copy cannot go this way (no source, a folder that takes
// no new files, a failed write); it is then made on its own when it is placed.
bool writeBeside(const fs::path& source, const fs::path& target, PendingCopy& copy)
{
    if (!copy.from.open(source, true) || !prepareReplacement(target, copy.to) ||
        !folderAcceptsEntries(copy.to.dir.get()))
        return false;
    removeStaleTemporaries(copy.to.dir.get(), kStaleAfter);
    if (writeTemporary(copy.to, copy.from.filler(), copy.from.finisher(),
                       copy.from.st.st_mode & 07777, true) != Outcome::Done)
        return false;
    startFlush(copy.to.fd.get());
    return true;
}

// Puts a copy in its target's place: a written one is flushed and renamed over the target,
// and its folder noted in `renamedIn`; any other is made on its own now.
CopyOutcome placeCopy(PendingCopy& copy, const fs::path& source, const fs::path& target,
                      std::vector<int>& renamedIn)
{
    if (copy.written) {
        struct stat made {};
        const Outcome placed = placeTemporary(copy.to, false, &made);
        if (placed == Outcome::Done) {
            renamedIn.push_back(copy.to.dir.get());
            return copy.from.made(made);
        }
        if (placed == Outcome::Failed)
            return {};
    }
    return copyFile(source, target, true);
}

// Flushes each of the folders once, so that their renames are on the disk.
void flushFolders(const std::vector<int>& dirs)
{
    std::vector<std::pair<dev_t, ino_t>> flushed;
    for (const int dir : dirs) {
        struct stat st {};
        if (::fstat(dir, &st) != 0)
            continue;
        const std::pair<dev_t, ino_t> folder{st.st_dev, st.st_ino};
        if (std::find(flushed.begin(), flushed.end(), folder) != flushed.end())
            continue;
        flushed.push_back(folder);
        ::fsync(dir);
    }
}

// How the thread that writes copies hands them, in order, to the thread that places them.
class HandOver {
public:
    // The writer: the first `count` copies are written, or given up on.
    void Ready(std::size_t count)
    {
        {
            const std::lock_guard<std::mutex> hold(m_lock);
            m_ready = count;
        }
        m_changed.notify_one();
    }

    // The writer: no more copies will come, however the writing ended.
    void Stop()
    {
        {
            const std::lock_guard<std::mutex> hold(m_lock);
            m_stopped = true;
        }
        m_changed.notify_one();
    }

    // The placer: waits until copy `i` is ready; false when the writing stopped before.
    bool WaitFor(std::size_t i)
    {
        std::unique_lock<std::mutex> hold(m_lock);
        m_changed.wait(hold, [&] { return m_ready > i || m_stopped; });
        return m_ready > i;
    }

private:
    std::mutex m_lock;
    std::condition_variable m_changed;
    std::size_t m_ready = 0;
    bool m_stopped = false;
};

} // namespace

CopyOutcome CopyFileStamped(const fs::path& source, const fs::path& target)
{
    return copyFile(source, target, true);
}

bool CopyFileReplacing(const fs::path& source, const fs::path& target)
{
    return copyFile(source, target, false).copied;
}

std::vector<CopyOutcome> CopyFilesStamped(const std::vector<std::pair<fs::path, fs::path>>& copies)
{
    // Every copy is written into a temporary file beside its target, and the disk starts
    // on it at once. Meanwhile a second thread takes the written copies in order, flushes
    // each and renames it over its target: the disk writes one copy while the next is
    // being copied. At last each folder is flushed once.
    std::vector<PendingCopy> pending(copies.size());
    std::vector<CopyOutcome> outcomes(copies.size());
    std::vector<int> renamedIn; // only the placing thread adds to it
    HandOver handOver;
    const auto placeAll = [&] {
        for (std::size_t i = 0; i < copies.size() && handOver.WaitFor(i); ++i)
            outcomes[i] = placeCopy(pending[i], copies[i].first, copies[i].second, renamedIn);
    };
    std::future<void> placing;
    try {
        placing = std::async(std::launch::async, placeAll);
    } catch (const std::system_error&) {
        // No second thread: the copies are placed after they are all written.
    }
    {
        // However the writing ends, the placing thread learns that no more copies come.
        struct StopWhenDone {
            HandOver& handOver;
            ~StopWhenDone() { handOver.Stop(); }
        } stop{handOver};
        for (std::size_t i = 0; i < copies.size(); ++i) {
            pending[i].written = writeBeside(copies[i].first, copies[i].second, pending[i]);
            handOver.Ready(i + 1);
        }
    }
    if (placing.valid())
        placing.get();
    else
        placeAll();
    flushFolders(renamedIn);
    return outcomes;
}

fs::path UserCacheFolder()
{
    // XDG base directories: a relative path is to be ignored.
    const char* cache = std::getenv("XDG_CACHE_HOME");
    if (cache && *cache == '/')
        return cache;
    const char* home = std::getenv("HOME");
    if (home && *home == '/')
        return fs::path(home) / ".cache";
    return {};
}

} // namespace gamefolder
