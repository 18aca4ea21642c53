#include "settings/ProfileFile.h"

#include "gamefolder/FileOps.h"
#include "settings/IniText.h"
#include "settings/Settings.h"
#include "settings/TextEncoding.h"

#include <cerrno>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace settings {

namespace fs = std::filesystem;

namespace {

// The whole file, or nothing when it is missing, not a regular file, larger than
// kMaxFileBytes, or cannot be read.
std::optional<std::string> readWhole(const fs::path& file)
{
    return gamefolder::ReadRegularFile(file, kMaxFileBytes);
}

// Why readWhole found nothing in a file that is there.
std::error_code whyUnreadable(const fs::path& file)
{
    std::error_code ec;
    const fs::file_status status = fs::status(file, ec);
    if (ec)
        return ec;
    if (fs::is_directory(status))
        return std::make_error_code(std::errc::is_a_directory);
    if (!fs::is_regular_file(status))
        return std::make_error_code(std::errc::invalid_argument);
    const std::uintmax_t size = fs::file_size(file, ec);
    if (ec)
        return ec;
    if (size > kMaxFileBytes)
        return std::make_error_code(std::errc::file_too_large);
    errno = 0;
    std::ifstream in(file, std::ios::binary);
    if (!in && errno != 0)
        return std::error_code(errno, std::generic_category());
    return std::make_error_code(std::errc::io_error);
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

// A settings file taken apart: the byte order mark it starts with, and the text after
// it as 8-bit code units or as UTF-16 code units.
struct FileText {
    text::Encoding encoding = text::Encoding::Bytes;
    std::string_view mark;
    std::string_view bytes; // the 8-bit text
    std::u16string units;   // the UTF-16 text
    bool cutInside = false; // UTF-16 with an odd byte at the end
};

FileText decode(std::string_view content)
{
    FileText file;
    std::size_t markLength = 0;
    file.encoding = text::Detect(content, &markLength);
    file.mark = content.substr(0, markLength);
    content.remove_prefix(markLength);
    if (file.encoding == text::Encoding::Bytes) {
        file.bytes = content;
    } else {
        file.units = text::DecodeUtf16(content, file.encoding);
        file.cutInside = content.size() % 2 != 0;
    }
    return file;
}

} // namespace

std::string ReadProfileString(const fs::path& file, std::string_view section, std::string_view key)
{
    section = ini::trimmed(section);
    key = ini::trimmed(key);
    if (section.empty() || key.empty())
        return {};
    const std::optional<std::string> bytes = readWhole(file);
    if (!bytes)
        return {};
    const FileText content = decode(*bytes);
    if (content.encoding == text::Encoding::Bytes) {
        const auto value = ini::valueOf(content.bytes, section, key);
        return value ? std::string(cut(*value)) : std::string();
    }
    const std::u16string section16 = text::Utf16FromUtf8(section);
    const std::u16string key16 = text::Utf16FromUtf8(key);
    const auto value = ini::valueOf<char16_t>(content.units, section16, key16);
    return value ? std::string(cut(text::Utf8FromUtf16(*value))) : std::string();
}

void WriteProfileString(const fs::path& file, std::string_view section, std::string_view key,
                        std::string_view value)
{
    section = ini::trimmed(section);
    key = ini::trimmed(key);
    checkWritable(section, key, value);
    const auto failure = [&file](std::error_code why) {
        return WriteError(forPeople(file), why.message());
    };

    std::error_code ec;
    std::optional<std::string> bytes;
    if (fs::exists(file, ec)) {
        bytes = readWhole(file);
        if (!bytes)
            throw failure(whyUnreadable(file)); // rewriting it would lose what we could not read
    } else if (ec) {
        throw failure(ec);
    }
    const FileText content = decode(bytes ? std::string_view(*bytes) : std::string_view());
    if (content.cutInside) // its last byte belongs to no character we could write back
        throw failure(std::make_error_code(std::errc::illegal_byte_sequence));

    std::string result(content.mark);
    if (content.encoding == text::Encoding::Bytes) {
        result.append(ini::withEntry(content.bytes, section, key, value));
    } else {
        const std::u16string section16 = text::Utf16FromUtf8(section);
        const std::u16string key16 = text::Utf16FromUtf8(key);
        const std::u16string value16 = text::Utf16FromUtf8(value);
        result.append(text::EncodeUtf16(
            ini::withEntry<char16_t>(content.units, section16, key16, value16), content.encoding));
    }
    std::error_code why;
    if (!gamefolder::WriteFileAtomically(file, result, &why))
        throw failure(why);
}

} // namespace settings
