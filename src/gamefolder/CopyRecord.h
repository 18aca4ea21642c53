// The record of the copies that start-up made in one game folder, kept so that a later
// start can leave out a copy that is still in place.
//
// It is a cache, in the user's cache folder, one small file per game folder: losing it,
// or a damaged one, only means that every copy is made again. Each entry names a target
// and the source copied over it, with the stamp of the source as it was read and the
// stamp of the target as the copy left it (see CopyOutcome). The file is text:
//
//   azurecrypt-tablet start-up copies 1
//   folder /home/ann/Games/Azure Crypt
//   copy TARGET SOURCE DEV INO SIZE MTIME CTIME DEV INO SIZE MTIME CTIME
//   ...
//   check 0123456789abcdef
//
// TARGET and SOURCE are game paths; bytes up to a blank, '%' and DEL are written %XX.
// The numbers are the source's stamp, then the target's; times in nanoseconds. The last
// line is a check sum (64-bit FNV-1a) of all the text before it.
#pragma once

#include "gamefolder/FileOps.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace gamefolder {

class CopyRecord {
public:
    struct Entry {
        std::string source;
        FileStamp sourceStamp;
        FileStamp targetStamp;
        bool operator==(const Entry&) const = default;
    };

    explicit CopyRecord(std::string folder = {}) : m_folder(std::move(folder)) {}

    // The record of `folder` in `file`; an empty one when the file is missing, is no
    // regular file or larger than kMaxBytes, is damaged, of another version or of another
    // folder, or names any copy that no start in `folder` makes (IsStartupCopy): a record
    // only ever repeats what a start would do.
    static CopyRecord Load(const std::filesystem::path& file, const std::string& folder);
    // A record names at most five copies; this leaves room for any folder's name.
    static constexpr std::size_t kMaxBytes = 1024 * 1024;
    // Replaces `file` with this record in one step, making its folder where needed.
    // False on any failure, which the caller may ignore: nothing else depends on it.
    bool Save(const std::filesystem::path& file) const noexcept;

    // What the record says of the copy of `source` over `target` that a start asks for,
    // given the stamps of the two files now (nothing for a file that has none) and whether
    // stamps on their file systems prove content (StampsProveContent): copy it, leave it
    // out, or compare the files' content, when the stamps are as recorded but prove
    // nothing on their own.
    enum class Verdict { Copy, InPlace, CompareContent };
    Verdict Judge(const std::string& target, const std::string& source,
                  const std::optional<FileStamp>& sourceNow,
                  const std::optional<FileStamp>& targetNow, bool stampsProve) const;

    // Whether that copy, between the files at these native paths, can be left out: the
    // target still holds exactly the bytes of that same source. Judge on the files' own
    // stamps, their content compared where the verdict asks for it.
    bool InPlace(const std::string& target, const std::string& source,
                 const std::filesystem::path& sourceFile,
                 const std::filesystem::path& targetFile) const;

    std::string Text() const;
    static std::optional<CopyRecord> Parse(std::string_view text);

    const std::string& folder() const { return m_folder; }
    // By target.
    const std::map<std::string, Entry>& entries() const { return m_entries; }
    const Entry* Find(const std::string& target) const;
    void Set(const std::string& target, Entry entry) { m_entries[target] = std::move(entry); }
    void Erase(const std::string& target) { m_entries.erase(target); }
    bool empty() const { return m_entries.empty(); }
    bool operator==(const CopyRecord&) const = default;

private:
    std::string m_folder;
    std::map<std::string, Entry> m_entries;
};

// Whether some start in `folder` copies `source` over `target` (game paths: `folder`
// followed directly by a relative path): a display variant's picture over its working
// copy ("\Art\Arts\Art001_6.art" over "\data.dat" or "\Art\Art001.art", Art004 and
// Art005 over their own), or an outfit's script over "\script.dat".
bool IsStartupCopy(std::string_view folder, std::string_view target, std::string_view source);

// Where the record of a game folder's start-up copies lives: a file named for the folder
// in the program's part of the user's cache folder; empty when there is no such folder.
std::filesystem::path CopyRecordFile(std::string_view gameFolder);

} // namespace gamefolder
