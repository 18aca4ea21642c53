// Careful replacement of a file on Windows.
//
// The new content goes into a temporary file beside the target, which takes the old
// file's attributes and access rules, is flushed to the disk and then renamed over the
// target with write-through (MoveFileExW, replacing it): one rename, so that a writer that
// dies leaves the old file or the new one. (ReplaceFileW, which would also keep the old
// file's owner, is no single step under Wine: it moves the old file away, deletes it and
// only then moves the new one in, and a writer killed in between leaves no file at all.)
// A new file is moved into place with write-through.
// Where the folder refuses new entries but the file itself may be written, a change is made
// where the file lies only when a cut cannot tear it (see patchInPlace). A temporary file is
// open without delete sharing for its writer's whole life, so one untouched for a minute
// that can be deleted was left by a writer that died; the next write, and the next start,
// remove it. Copies are the system's own
// CopyFileW, which replaces a target in place; a read-only target is refused and a
// read-only source gives a read-only copy, whoever runs the program.
#include "gamefolder/FileOps.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <string>

#include <windows.h>

#include <aclapi.h>

namespace gamefolder {

namespace fs = std::filesystem;

namespace {

class Handle {
public:
    explicit Handle(HANDLE handle = INVALID_HANDLE_VALUE) : m_handle(handle) {}
    ~Handle() { reset(); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    HANDLE get() const { return m_handle; }
    explicit operator bool() const { return m_handle != INVALID_HANDLE_VALUE; }
    void reset(HANDLE handle = INVALID_HANDLE_VALUE)
    {
        if (m_handle != INVALID_HANDLE_VALUE)
            CloseHandle(m_handle);
        m_handle = handle;
    }

private:
    HANDLE m_handle;
};

bool writeAll(HANDLE file, std::string_view bytes)
{
    while (!bytes.empty()) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
        DWORD written = 0;
        if (!WriteFile(file, bytes.data(), chunk, &written, nullptr) || written == 0)
            return false;
        bytes.remove_prefix(written);
    }
    return true;
}

fs::path folderOf(const fs::path& target)
{
    fs::path dir = target.parent_path();
    return dir.empty() ? fs::path(L".") : dir;
}

// The file a path finally names once links are followed; the path itself when it cannot
// be opened (a file about to be created).
fs::path throughLinks(const fs::path& path)
{
    Handle file(CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                            nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!file)
        return path;
    wchar_t buffer[32768];
    const DWORD length = GetFinalPathNameByHandleW(file.get(), buffer, DWORD(std::size(buffer)),
                                                   FILE_NAME_NORMALIZED);
    if (length == 0 || length >= std::size(buffer))
        return path;
    return fs::path(std::wstring(buffer, length));
}

// How long a temporary file of ours must have lain untouched before it counts as left
// behind: longer than any write of ours takes.
constexpr ULONGLONG kStaleAfter = 60ULL * 10'000'000ULL; // in 100 ns

int removeStaleTemporaries(const fs::path& folder)
{
    WIN32_FIND_DATAW found{};
    const fs::path pattern = folder / L".*";
    HANDLE search = FindFirstFileW(pattern.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return 0;
    FILETIME nowTime{};
    GetSystemTimeAsFileTime(&nowTime);
    const auto ticks = [](const FILETIME& t) {
        return (ULONGLONG(t.dwHighDateTime) << 32) | t.dwLowDateTime;
    };
    int removed = 0;
    do {
        const std::string name = fs::path(found.cFileName).string();
        if (IsTemporaryName(name) && !(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) &&
            ticks(found.ftLastWriteTime) + kStaleAfter < ticks(nowTime) &&
            DeleteFileW((folder / found.cFileName).c_str())) // fails while its writer lives
            ++removed;
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return removed;
}

// Gives the file open as `replacement` what `old` has besides its content: its attributes
// (hidden, system, archive; a read-only file is never replaced) and its access rules, the
// inherited ones as the folder gives them and its own as they were.
void takeOverLookOf(const fs::path& old, DWORD attributes, HANDLE replacement)
{
    FILE_BASIC_INFO basic{}; // times of zero stay as they are
    basic.FileAttributes =
        attributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE |
                      FILE_ATTRIBUTE_NOT_CONTENT_INDEXED);
    if (basic.FileAttributes == 0)
        basic.FileAttributes = FILE_ATTRIBUTE_NORMAL;
    SetFileInformationByHandle(replacement, FileBasicInfo, &basic, sizeof basic);

    PACL rules = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (GetNamedSecurityInfoW(old.c_str(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr,
                              nullptr, &rules, nullptr, &descriptor) != ERROR_SUCCESS)
        return;
    SECURITY_DESCRIPTOR_CONTROL control = 0;
    DWORD revision = 0;
    GetSecurityDescriptorControl(descriptor, &control, &revision);
    const SECURITY_INFORMATION which =
        DACL_SECURITY_INFORMATION |
        ((control & SE_DACL_PROTECTED) ? PROTECTED_DACL_SECURITY_INFORMATION
                                       : UNPROTECTED_DACL_SECURITY_INFORMATION);
    SetSecurityInfo(replacement, SE_FILE_OBJECT, which, nullptr, nullptr, rules, nullptr);
    LocalFree(descriptor);
}

// The one change of a file where it lies that a cut cannot tear: the new content is as
// long as the old, and all of it that differs lies inside one aligned block of 512 bytes,
// which one write puts in place and a disk writes whole. Anything else is refused.
bool patchInPlace(const fs::path& target, std::string_view bytes)
{
    constexpr std::size_t kBlock = 512;
    Handle file(CreateFileW(target.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    LARGE_INTEGER size{};
    if (!file || !GetFileSizeEx(file.get(), &size) || ULONGLONG(size.QuadPart) != bytes.size())
        return false;
    std::string old(bytes.size(), '\0');
    DWORD got = 0;
    for (std::size_t at = 0; at < old.size(); at += got) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(old.size() - at, 1u << 30));
        if (!ReadFile(file.get(), old.data() + at, chunk, &got, nullptr) || got == 0)
            return false;
    }
    const auto first = std::mismatch(old.begin(), old.end(), bytes.begin()).first - old.begin();
    if (std::size_t(first) == old.size())
        return true;
    std::size_t last = old.size() - 1;
    while (old[last] == bytes[last])
        --last;
    if (std::size_t(first) / kBlock != last / kBlock)
        return false;
    LARGE_INTEGER at{};
    at.QuadPart = first;
    DWORD written = 0;
    const DWORD length = DWORD(last - std::size_t(first) + 1);
    return SetFilePointerEx(file.get(), at, nullptr, FILE_BEGIN) &&
           WriteFile(file.get(), bytes.data() + first, length, &written, nullptr) &&
           written == length && FlushFileBuffers(file.get());
}

} // namespace

int RemoveStaleTemporaries(const fs::path& folder)
{
    return removeStaleTemporaries(folder);
}

std::optional<std::string> ReadRegularFile(const fs::path& path, std::size_t maxBytes)
{
    // Judged by what was opened: a disk file that is no folder. A pipe or a device is
    // refused before a byte is read.
    Handle file(CreateFileW(path.c_str(), GENERIC_READ,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    BY_HANDLE_FILE_INFORMATION info{};
    if (!file || GetFileType(file.get()) != FILE_TYPE_DISK ||
        !GetFileInformationByHandle(file.get(), &info) ||
        (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        return std::nullopt;
    const std::uint64_t size = (std::uint64_t(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
    if (size > maxBytes)
        return std::nullopt;
    std::string bytes;
    std::size_t have = 0;
    for (;;) {
        // One byte of room past the limit tells a file that grew while it was read.
        if (have == bytes.size())
            bytes.resize(std::min<std::size_t>(maxBytes + 1,
                                               std::max<std::size_t>(size + 1, bytes.size() * 2)));
        if (have == bytes.size())
            return std::nullopt;
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - have, 1u << 30));
        DWORD got = 0;
        if (!ReadFile(file.get(), bytes.data() + have, chunk, &got, nullptr))
            return std::nullopt;
        if (got == 0)
            break;
        have += got;
    }
    bytes.resize(have);
    return bytes;
}

bool IsReadOnly(const fs::path& path)
{
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY);
}

namespace {

// WriteFileAtomically; on failure, the system's last error says why.
bool writeFileAtomically(const fs::path& requested, std::string_view bytes)
{
    const fs::path target = throughLinks(requested);
    const DWORD attributes = GetFileAttributesW(target.c_str());
    const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
    if (exists && (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY))) {
        SetLastError(ERROR_ACCESS_DENIED);
        return false;
    }
    const fs::path folder = folderOf(target);
    const DWORD folderAttributes = GetFileAttributesW(folder.c_str());
    if (folderAttributes == INVALID_FILE_ATTRIBUTES)
        return false;
    if (!(folderAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return false;
    }
    if (exists) {
        // The user must be allowed to write the file itself.
        Handle probe(CreateFileW(target.c_str(), GENERIC_WRITE,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                 OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!probe)
            return false;
    }

    removeStaleTemporaries(folder);
    fs::path temporary;
    Handle file;
    for (int attempt = 0; attempt < 100 && !file; ++attempt) {
        temporary = folder / fs::path(TemporaryName(target.filename().string()));
        file.reset(CreateFileW(temporary.c_str(), GENERIC_WRITE | WRITE_DAC, 0, nullptr, CREATE_NEW,
                               FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!file && GetLastError() != ERROR_FILE_EXISTS)
            break;
    }
    if (!file) {
        if (GetLastError() == ERROR_ACCESS_DENIED && exists)
            return patchInPlace(target, bytes); // a folder that takes no new entries
        return false;
    }
    if (exists)
        takeOverLookOf(target, attributes, file.get());
    if (!writeAll(file.get(), bytes) || !FlushFileBuffers(file.get())) {
        const DWORD error = GetLastError();
        file.reset();
        DeleteFileW(temporary.c_str());
        SetLastError(error);
        return false;
    }
    file.reset();
    const DWORD how = MOVEFILE_WRITE_THROUGH | (exists ? MOVEFILE_REPLACE_EXISTING : 0);
    if (!MoveFileExW(temporary.c_str(), target.c_str(), how)) {
        const DWORD error = GetLastError();
        DeleteFileW(temporary.c_str());
        SetLastError(error);
        return false;
    }
    return true;
}

} // namespace

bool WriteFileAtomically(const fs::path& target, std::string_view bytes, std::error_code* why)
{
    SetLastError(ERROR_SUCCESS);
    if (writeFileAtomically(target, bytes))
        return true;
    if (why) {
        const DWORD error = GetLastError();
        *why = std::error_code(int(error != ERROR_SUCCESS ? error : ERROR_ACCESS_DENIED),
                               std::system_category());
    }
    return false;
}

bool CopyFileReplacing(const fs::path& source, const fs::path& target)
{
    // Refused and made read-only here rather than left to CopyFileW alone: Wine's copy
    // writes a read-only target when it runs as root, and leaves the attributes of a
    // target it replaces as they were.
    if (IsReadOnly(target) || !CopyFileW(source.c_str(), target.c_str(), FALSE))
        return false;
    if (IsReadOnly(source)) {
        const DWORD attributes = GetFileAttributesW(target.c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES)
            SetFileAttributesW(target.c_str(), attributes | FILE_ATTRIBUTE_READONLY);
    }
    return true;
}

// File times on Windows come from a clock that moves in steps of about 15 ms, and a copy
// takes the source's last-write time, so no stamp here proves a file untouched: every
// start copies, as it always did.
std::optional<FileStamp> StampOf(const fs::path&)
{
    return std::nullopt;
}

// No stamp is taken on Windows (see StampOf), so none proves anything here.
bool StampsProveContent(const fs::path&, const FileStamp&)
{
    return false;
}

bool SameContent(const fs::path& a, const fs::path& b)
{
    constexpr std::size_t kMaxCompared = 256u * 1024 * 1024;
    const std::optional<std::string> first = ReadRegularFile(a, kMaxCompared);
    const std::optional<std::string> second = first ? ReadRegularFile(b, kMaxCompared) : std::nullopt;
    return first && second && *first == *second;
}

fs::path UserCacheFolder()
{
    const wchar_t* local = _wgetenv(L"LOCALAPPDATA");
    return local && *local ? fs::path(local) : fs::path();
}

CopyOutcome CopyFileStamped(const fs::path& source, const fs::path& target)
{
    return {CopyFileReplacing(source, target), std::nullopt, std::nullopt};
}

std::vector<CopyOutcome> CopyFilesStamped(const std::vector<std::pair<fs::path, fs::path>>& copies)
{
    std::vector<CopyOutcome> outcomes;
    for (const auto& [source, target] : copies)
        outcomes.push_back(CopyFileStamped(source, target));
    return outcomes;
}

} // namespace gamefolder
