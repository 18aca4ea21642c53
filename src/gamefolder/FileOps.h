// Writing files of the game folder so that a crash, a kill or a power cut leaves the old
// file or the new one, never a torn or empty one, and so that a write changes nothing but
// the file's content: its permissions, owner and links stay as they were.
//
// A replacement is written to a temporary file in the target's folder, flushed to the
// disk, renamed over the target, and the folder is flushed too. Where the system can, the
// temporary file has no name until the moment before the rename; otherwise its name is
// marked as ours (see IsTemporaryName), and a write or a start that finds such a file that
// no living writer holds removes it (RemoveStaleTemporaries). A file the user may write in
// a folder that takes no new files (a shared or system-wide game folder) can only be
// changed where it lies: that is done only where a cut cannot tear it (a change of the
// same length within one block of 512 bytes, such as a setting switched from "0" to "1"),
// and any other write there is refused.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

namespace gamefolder {

// The whole content of the regular file `path` names (links followed) when it holds at
// most `maxBytes`. Nothing when the file is missing or unreadable, is no regular file (a
// pipe, a device or a folder: the file is opened without waiting and judged by what was
// opened, before a byte is read), is larger, or grows past the limit while it is read.
// What the program reads of its own files (the copy record, the settings file, the
// remembered game folder) goes through here, so that no such file can stall or flood it.
std::optional<std::string> ReadRegularFile(const std::filesystem::path& path,
                                           std::size_t maxBytes);

// Read-only in the sense of the Windows attribute: the entry's own permission bits say
// its owner may not write it. Whoever runs the program (an administrator included)
// honours it. A missing entry is not read-only.
bool IsReadOnly(const std::filesystem::path& path);

// Replaces (or creates) `target` with `bytes`. A symbolic link is written through to the
// file it points to and stays a link. An existing file keeps its permissions, and its
// owner and group where this process may set them. Refused: a read-only target or one
// this user may not write, a missing folder, a read-only folder without the file, a change
// in a folder that takes no new files that could be torn (see above), a target that is not
// a regular file. Returns false, with the target unchanged, on any failure; `why`, when
// given, then holds the system's reason (a read-only target or one this user may not
// write: permission denied; a read-only file system; a full disk; a missing folder).
bool WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                         std::error_code* why = nullptr);

// CopyGameFile: copies a source game path over a target game path with the content and
// permissions of the source, replacing the target as WriteFileAtomically does. Any
// failure (no source, no target folder, a target this user may not write) leaves the
// target as it was; the result is not reported, as callers never look at it.
void CopyGameFile(std::string_view targetGamePath, std::string_view sourceGamePath);

// The same copy on native paths; true when the target now holds the source.
bool CopyFileReplacing(const std::filesystem::path& source, const std::filesystem::path& target);

// One state of a file, as its file system describes it without reading it: which file
// (device and inode), its size, and the times of its last change of content and of its
// last change of any kind. The second is set by the system at every change, never by a
// program, so a file whose stamp is as recorded has not been touched since.
struct FileStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t size = 0;
    std::int64_t modified = 0; // nanoseconds since 1970
    std::int64_t changed = 0;  // nanoseconds since 1970
    bool operator==(const FileStamp&) const = default;
};

// The stamp of the regular file a path names, links followed; nothing where there is
// none, and on systems where this program does not trust its stamps (Windows).
std::optional<FileStamp> StampOf(const std::filesystem::path& path);

// Whether equal stamps of the file `path` names prove that its content is unchanged. Only
// where its file system keeps inode numbers that stay and change times finer than a
// millisecond, set by the system at every change, and `stamp` shows such a time. Not on
// FAT or exFAT (which keep no change time: what Linux shows there is the creation time),
// NTFS, network or FUSE file systems, nor on ext2/3/4 made with 128-byte inodes, whose
// times are whole seconds: a file rewritten within the second of a copy, with its
// modification time put back, keeps its stamp there. Where they prove nothing, the
// content is compared instead (SameContent).
bool StampsProveContent(const std::filesystem::path& path, const FileStamp& stamp);

// Whether the regular files `a` and `b` name hold the same bytes; false when either is
// no regular file or cannot be read.
bool SameContent(const std::filesystem::path& a, const std::filesystem::path& b);

// What a copy did, and when it is certain, what it copied and what it made: `source` is
// the source as it was read (it did not change meanwhile) and `target` the new file as
// the copy left it. Both are given only when any later change of either file will show
// in its stamp, so that equal stamps later prove the target still holds the source.
struct CopyOutcome {
    bool copied = false;
    std::optional<FileStamp> source;
    std::optional<FileStamp> target;
};

// CopyFileReplacing, telling what it copied. A source changed a moment ago is waited for
// a few milliseconds, until a further change would show in its stamp.
//
// Every copy is made by the kernel where it can (a clone of the blocks, or an in-kernel
// copy) and keeps the source's modification time.
CopyOutcome CopyFileStamped(const std::filesystem::path& source,
                            const std::filesystem::path& target);

// Several copies (source, target), with the outcome of each: the same as CopyFileStamped
// one after the other in this order, but faster. Each copy is written beside its target
// while the disk already takes the ones before, and the copies are put in their targets'
// places once all are written, each only after its content is on the disk.
std::vector<CopyOutcome> CopyFilesStamped(
    const std::vector<std::pair<std::filesystem::path, std::filesystem::path>>& copies);

// The user's folder for files that may be lost at any time: $XDG_CACHE_HOME, else
// ~/.cache; %LOCALAPPDATA% on Windows. Empty when the environment names none.
std::filesystem::path UserCacheFolder();

// Removes from `folder` the temporary files of these writes that a killed writer left
// behind: names of ours only (IsTemporaryName), regular files untouched for a minute, and
// none that a living writer holds (each holds its own locked, or open without delete
// sharing on Windows). Returns how many went.
int RemoveStaleTemporaries(const std::filesystem::path& folder);

// RemoveStaleTemporaries in every folder of the game folder that the program writes in:
// the folder itself, "\Art" and "\Art\Arts".
int RemoveStaleGameTemporaries(std::string_view gameFolder);

// Whether a folder entry's name is one of the temporary files these writes make.
bool IsTemporaryName(std::string_view fileName);

// A fresh temporary name for a file beside `targetName`, as IsTemporaryName knows it.
std::string TemporaryName(std::string_view targetName);

} // namespace gamefolder
