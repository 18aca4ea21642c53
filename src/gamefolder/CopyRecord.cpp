/*
 * Turns a record of start-up copies into checksummed text and back, and decides from file stamps
 * whether a recorded copy can be left out. Load has Parse check and decode the file, then tests
 * the entries against the copies a start can make; any failure gives an empty record. Save writes
 * the text beside the file and renames it into place. InPlace stamps both files, has Judge weigh
 * them against the entry, and compares content when the stamps alone prove nothing.
 */
#include "gamefolder/CopyRecord.h"

#include "gamefolder/GamePaths.h"

#include <charconv>
#include <cstdio>
#include <fstream>
#include <system_error>
#include <vector>

namespace gamefolder {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kHeader = "azurecrypt-tablet start-up copies 1\n";
constexpr std::string_view kCheck = "check ";

std::uint64_t fnv1a(std::string_view text)
{
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const char c : text) {
        // Without the cast, a byte such as 0xC3 would be sign-extended where char is signed and
        // flip the upper 56 bits too.
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

std::string hex(std::uint64_t value)
{
    // Sixteen digits and the closing null; zero padding fixes the width, so 255 gives
    // 00000000000000ff.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

std::string escaped(std::string_view text)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Blanks separate words and newlines end lines, so neither may stay in a path, and a bare
        // '%' would be misread when decoding. A blank, 0x20, becomes %20. Bytes from 0x80 up, as
        // in UTF-8 names, pass unchanged.
        if (byte <= ' ' || byte == '%' || byte == 0x7f) {
            out += '%';
            out += kDigits[byte >> 4];
            out += kDigits[byte & 15];
        } else {
            out += c;
        }
    }
    return out;
}

std::optional<std::string> unescaped(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        unsigned value = 0;
        // Two digits must follow: for "%2", i is 0 and i + 2 equals the size, so the text is
        // refused.
        if (i + 2 >= text.size())
            return std::nullopt;
        const auto [end, error] =
            std::from_chars(text.data() + i + 1, text.data() + i + 3, value, 16);
        if (error != std::errc() || end != text.data() + i + 3)
            return std::nullopt;
        out += static_cast<char>(value);
        i += 2;
    }
    return out;
}

// The blank-separated words of a line.
std::vector<std::string_view> words(std::string_view line)
{
    // The words are views into the line, so its characters must outlive them.
    std::vector<std::string_view> out;
    while (!line.empty()) {
        const std::size_t blank = line.find(' ');
        out.push_back(line.substr(0, blank));
        if (blank == std::string_view::npos)
            break;
        line.remove_prefix(blank + 1);
    }
    return out;
}

// Succeeds only if the whole word is a number that fits the type; "12a", an empty word and an
// overflow fail.
template <typename Number> bool number(std::string_view word, Number& value)
{
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    return error == std::errc() && end == word.data() + word.size();
}

void appendStamp(std::string& out, const FileStamp& s)
{
    out += ' ' + std::to_string(s.device) + ' ' + std::to_string(s.inode) + ' ' +
           std::to_string(s.size) + ' ' + std::to_string(s.modified) + ' ' +
           std::to_string(s.changed);
}

// Reads five words in the order appendStamp writes them; w is indexed unchecked, so the caller
// must have counted them.
bool readStamp(const std::vector<std::string_view>& w, std::size_t at, FileStamp& s)
{
    return number(w[at], s.device) && number(w[at + 1], s.inode) && number(w[at + 2], s.size) &&
           number(w[at + 3], s.modified) && number(w[at + 4], s.changed);
}

} // namespace

std::string CopyRecord::Text() const
{
    std::string text(kHeader);
    text += "folder " + escaped(m_folder) + '\n';
    for (const auto& [target, entry] : m_entries) {
        text += "copy " + escaped(target) + ' ' + escaped(entry.source);
        appendStamp(text, entry.sourceStamp);
        appendStamp(text, entry.targetStamp);
        text += '\n';
    }
    // The right side is computed before anything is appended, so the sum leaves out the check line
    // itself.
    text += std::string(kCheck) + hex(fnv1a(text)) + '\n';
    return text;
}

std::optional<CopyRecord> CopyRecord::Parse(std::string_view text)
{
    // The check sum covers everything before its own line.
    const std::size_t checkAt = text.rfind(kCheck);
    // The check line must begin a line and match up to the very end, so a cut text or an added
    // tail fails. Paths cannot contain the mark, as their blanks are escaped.
    if (checkAt == std::string_view::npos || (checkAt > 0 && text[checkAt - 1] != '\n') ||
        text.substr(checkAt) != std::string(kCheck) + hex(fnv1a(text.substr(0, checkAt))) + '\n')
        return std::nullopt;
    text = text.substr(0, checkAt);
    if (!text.starts_with(kHeader))
        return std::nullopt;
    text.remove_prefix(kHeader.size());

    // Stays unset until the folder line is read, so a text without one gives nothing.
    std::optional<CopyRecord> record;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        if (end == std::string_view::npos)
            return std::nullopt;
        const std::vector<std::string_view> w = words(text.substr(0, end));
        text.remove_prefix(end + 1);
        if (!record) {
            if (w.size() != 2 || w[0] != "folder")
                return std::nullopt;
            const std::optional<std::string> folder = unescaped(w[1]);
            if (!folder)
                return std::nullopt;
            record.emplace(*folder);
            continue;
        }
        // Thirteen words are the key, two paths and two stamps of five, which start at words 3 and
        // 8.
        if (w.size() != 13 || w[0] != "copy")
            return std::nullopt;
        const std::optional<std::string> target = unescaped(w[1]), source = unescaped(w[2]);
        Entry entry;
        if (!target || !source || !readStamp(w, 3, entry.sourceStamp) ||
            !readStamp(w, 8, entry.targetStamp))
            return std::nullopt;
        entry.source = *source;
        record->Set(*target, std::move(entry));
    }
    return record;
}

CopyRecord CopyRecord::Load(const fs::path& file, const std::string& folder)
{
    const std::optional<std::string> text = ReadRegularFile(file, kMaxBytes);
    if (!text)
        return CopyRecord(folder);
    std::optional<CopyRecord> record = Parse(*text);
    // The file's name holds only a hash of the folder, which two folders could share; the stored
    // name settles it.
    if (!record || record->m_folder != folder)
        return CopyRecord(folder);
    // The check sum shows only that the text is undamaged, not that its copies are ones a start
    // makes. One odd entry drops the whole record.
    for (const auto& [target, entry] : record->m_entries)
        if (!IsStartupCopy(folder, target, entry.source))
            return CopyRecord(folder);
    return std::move(*record);
}

bool IsStartupCopy(std::string_view folder, std::string_view target, std::string_view source)
{
    // Both must lie in `folder`, under the names of the tables and nothing more.
    if (!target.starts_with(folder) || !source.starts_with(folder))
        return false;
    // The rest must equal a table name exactly: folder "/g/Azure" and target "/g/Azure
    // Crypt\data.dat" leave " Crypt\data.dat", which matches none.
    target.remove_prefix(folder.size());
    source.remove_prefix(folder.size());
    if (target == paths::kScriptDat)
        return source == paths::kScriptSurvivor || source == paths::kScriptClassic;
    std::string_view picture;
    if (target == paths::kDataDat || target == paths::kArt001)
        picture = "Art001";
    else if (target == paths::kArt004)
        picture = "Art004";
    else if (target == paths::kArt005)
        picture = "Art005";
    else
        return false;
    for (const std::string_view suffix : paths::kVariantSuffixes) {
        std::string variant(paths::kArtsFolder);
        variant.append(picture).append(suffix).append(".art");
        if (source == variant)
            return true;
    }
    return false;
}

bool CopyRecord::Save(const fs::path& file) const noexcept
{
    // Strings and paths may throw, and an exception leaving a noexcept function would end the
    // program.
    try {
        std::error_code ec;
        const fs::path folder = file.parent_path();
        fs::create_directories(folder, ec);
        if (ec)
            return false;
        const std::string name = file.filename().string();
        // What a writer that was killed left behind. (Another process's write in
        // progress may go with it; that process then keeps no record, which is allowed.)
        for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
            const std::string entry = it->path().filename().string();
            // The prefix spares the temporaries of other game folders' records, which share this
            // folder.
            if (IsTemporaryName(entry) && entry.starts_with("." + name))
                fs::remove(it->path(), ec);
        }
        // Not flushed to the disk: after a crash a torn record fails its check sum.
        const fs::path temporary = folder / TemporaryName(name);
        {
            std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
            out << Text();
            // Flushing brings out write errors, such as a full disk, before the rename could put a
            // short file in place. The stream is closed first because Windows may refuse to delete
            // an open file.
            if (!out.flush()) {
                out.close();
                fs::remove(temporary, ec);
                return false;
            }
        }
        fs::rename(temporary, file, ec);
        if (ec) {
            fs::remove(temporary, ec);
            return false;
        }
        return true;
    } catch (...) {
        return false;
    }
}

CopyRecord::Verdict CopyRecord::Judge(const std::string& target, const std::string& source,
                                      const std::optional<FileStamp>& sourceNow,
                                      const std::optional<FileStamp>& targetNow,
                                      bool stampsProve) const
{
    const Entry* entry = Find(target);
    // Any doubt means Copy: no entry, another source, a missing stamp, or one field that differs.
    if (!entry || entry->source != source || !sourceNow || !targetNow ||
        *sourceNow != entry->sourceStamp || *targetNow != entry->targetStamp)
        return Verdict::Copy;
    return stampsProve ? Verdict::InPlace : Verdict::CompareContent;
}

bool CopyRecord::InPlace(const std::string& target, const std::string& source,
                         const fs::path& sourceFile, const fs::path& targetFile) const
{
    const std::optional<FileStamp> sourceNow = StampOf(sourceFile);
    const std::optional<FileStamp> targetNow = StampOf(targetFile);
    // The && chain stops at a missing stamp, so neither optional is dereferenced while empty.
    const bool stampsProve = sourceNow && targetNow &&
                             StampsProveContent(sourceFile, *sourceNow) &&
                             StampsProveContent(targetFile, *targetNow);
    switch (Judge(target, source, sourceNow, targetNow, stampsProve)) {
    case Verdict::InPlace:
        return true;
    case Verdict::CompareContent:
        return SameContent(sourceFile, targetFile);
    case Verdict::Copy:
        break;
    }
    return false;
}

const CopyRecord::Entry* CopyRecord::Find(const std::string& target) const
{
    const auto it = m_entries.find(target);
    return it == m_entries.end() ? nullptr : &it->second;
}

fs::path CopyRecordFile(std::string_view gameFolder)
{
    const fs::path cache = UserCacheFolder();
    if (cache.empty())
        return {};
    // Hashing gives a name of fixed length, free of the folder's separators and blanks.
    return cache / "azurecrypt-tablet" / ("start-up-copies-" + hex(fnv1a(gameFolder)));
}

} // namespace gamefolder
