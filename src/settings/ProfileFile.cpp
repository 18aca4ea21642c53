#include "settings/ProfileFile.h"

#include "gamefolder/FileOps.h"
#include "gamefolder/IgnoringCase.h"
#include "settings/Settings.h"

#include <fstream>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace settings {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kLineEnd = "\r\n";

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// One line as it lies in the file: its text, and its own line end ("\r\n", "\n", or ""
// for a last line without one), so that text + end gives back the original bytes.
struct Line {
    std::string_view text;
    std::string_view end;
};

std::vector<Line> splitLines(std::string_view bytes)
{
    std::vector<Line> lines;
    while (!bytes.empty()) {
        const std::size_t lf = bytes.find('\n');
        std::size_t length = (lf == std::string_view::npos) ? bytes.size() : lf + 1;
        std::size_t textLength = (lf == std::string_view::npos) ? bytes.size() : lf;
        if (textLength > 0 && bytes[textLength - 1] == '\r')
            --textLength;
        lines.push_back(
            {bytes.substr(0, textLength), bytes.substr(textLength, length - textLength)});
        bytes.remove_prefix(length);
    }
    return lines;
}

enum class Kind { Blank, Comment, Section, Entry, Other };

struct Parsed {
    Kind kind;
    std::string_view name;
    std::string_view value;
};

Parsed parse(std::string_view line)
{
    const std::string_view text = trimmed(line);
    if (text.empty())
        return {Kind::Blank, {}, {}};
    if (text.front() == ';')
        return {Kind::Comment, {}, {}};
    if (text.front() == '[') {
        const std::size_t close = text.find(']');
        if (close == std::string_view::npos)
            return {Kind::Other, {}, {}};
        return {Kind::Section, trimmed(text.substr(1, close - 1)), {}};
    }
    const std::size_t equals = text.find('=');
    if (equals == std::string_view::npos)
        return {Kind::Entry, text, {}};
    return {Kind::Entry, trimmed(text.substr(0, equals)), trimmed(text.substr(equals + 1))};
}

// Where a key of a section lies: the first section of that name, its last non-blank
// line, and the first entry of the key inside it.
struct Location {
    std::optional<std::size_t> section;
    std::size_t lastNonBlank = 0;
    std::optional<std::size_t> entry;
};

Location locate(const std::vector<Line>& lines, std::string_view section, std::string_view key)
{
    Location where;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Parsed line = parse(lines[i].text);
        if (line.kind == Kind::Section) {
            if (where.section)
                break; // only the first section of the name counts
            if (gamefolder::SameIgnoringCase(line.name, section)) {
                where.section = i;
                where.lastNonBlank = i;
            }
            continue;
        }
        if (!where.section || line.kind == Kind::Blank)
            continue;
        where.lastNonBlank = i;
        if (line.kind == Kind::Entry && !where.entry &&
            gamefolder::SameIgnoringCase(line.name, key))
            where.entry = i;
    }
    return where;
}

// The whole file, or nothing when it is missing, not a regular file, or cannot be read.
std::optional<std::string> readWhole(const fs::path& file)
{
    std::error_code ec;
    if (!fs::is_regular_file(file, ec))
        return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string bytes;
    char buffer[8192];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0)
        bytes.append(buffer, static_cast<std::size_t>(in.gcount()));
    if (in.bad())
        return std::nullopt;
    return bytes;
}

std::string_view withoutQuotes(std::string_view value)
{
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

bool isContinuationByte(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The first kMaxValueLength bytes; a UTF-8 character that would be split is left out.
std::string_view cut(std::string_view value)
{
    if (value.size() <= kMaxValueLength)
        return value;
    std::size_t end = kMaxValueLength;
    if (isContinuationByte(value[end])) {
        std::size_t lead = end;
        while (lead > 0 && end - lead < 3 && isContinuationByte(value[lead]))
            --lead;
        const auto first = static_cast<unsigned char>(value[lead]);
        const std::size_t length = first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : first >= 0xC0 ? 2 : 1;
        if (length > end - lead)
            end = lead;
    }
    return value.substr(0, end);
}

std::string forPeople(const fs::path& file)
{
    const std::u8string text = file.u8string();
    return std::string(text.begin(), text.end());
}

bool breaksLines(std::string_view text)
{
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

// A name or value that would turn into other lines, or into a line of another kind,
// cannot be written faithfully; that is a fault of the caller, not of the file.
void checkWritable(std::string_view section, std::string_view key, std::string_view value)
{
    if (section.empty() || breaksLines(section) || section.find(']') != std::string_view::npos)
        throw std::invalid_argument("unusable section name for an INI file");
    if (key.empty() || breaksLines(key) || key.find('=') != std::string_view::npos ||
        key.front() == ';' || key.front() == '[')
        throw std::invalid_argument("unusable key name for an INI file");
    if (breaksLines(value))
        throw std::invalid_argument("an INI value cannot hold a line break");
}

} // namespace

std::string ReadProfileString(const fs::path& file, std::string_view section, std::string_view key)
{
    section = trimmed(section);
    key = trimmed(key);
    if (section.empty() || key.empty())
        return {};
    const std::optional<std::string> bytes = readWhole(file);
    if (!bytes)
        return {};
    std::string_view content = *bytes;
    if (content.starts_with(kByteOrderMark))
        content.remove_prefix(kByteOrderMark.size());
    const std::vector<Line> lines = splitLines(content);
    const Location where = locate(lines, section, key);
    if (!where.entry)
        return {};
    return std::string(cut(withoutQuotes(parse(lines[*where.entry].text).value)));
}

void WriteProfileString(const fs::path& file, std::string_view section, std::string_view key,
                        std::string_view value)
{
    section = trimmed(section);
    key = trimmed(key);
    checkWritable(section, key, value);
    const WriteError failure("Unable to write to " + forPeople(file));

    std::error_code ec;
    std::optional<std::string> bytes;
    if (fs::exists(file, ec)) {
        bytes = readWhole(file);
        if (!bytes)
            throw failure; // rewriting it would lose what we could not read
    } else if (ec) {
        throw failure;
    }
    std::string_view content = bytes ? std::string_view(*bytes) : std::string_view();
    const bool hasMark = content.starts_with(kByteOrderMark);
    if (hasMark)
        content.remove_prefix(kByteOrderMark.size());
    const std::vector<Line> lines = splitLines(content);
    const Location where = locate(lines, section, key);

    std::string entry;
    entry.append(key).append("=").append(value).append(kLineEnd);

    std::string result;
    result.reserve(content.size() + entry.size() + section.size() + 8);
    if (hasMark)
        result.append(kByteOrderMark);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (where.entry && i == *where.entry) {
            result.append(entry);
            continue;
        }
        result.append(lines[i].text);
        const bool entryFollows = !where.entry && where.section && i == where.lastNonBlank;
        const bool isLast = i + 1 == lines.size();
        // A last line without a (complete) line end gets one when something follows it.
        const bool needsEnd =
            !lines[i].end.ends_with('\n') && (entryFollows || (isLast && !where.section));
        result.append(needsEnd ? kLineEnd : lines[i].end);
        if (entryFollows)
            result.append(entry);
    }
    if (!where.section)
        result.append("[").append(section).append("]").append(kLineEnd).append(entry);

    if (!gamefolder::WriteFileAtomically(file, result))
        throw failure;
}

} // namespace settings
