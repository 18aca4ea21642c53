/*
 * Converts between bytes, UTF-16 code units and UTF-8. Detect picks the encoding and the length of
 * the mark, which the caller removes before DecodeUtf16, since neither UTF-16 function treats a
 * mark specially. Conversions between UTF-8 and UTF-16 go one code point at a time through
 * char32_t. No state is kept between calls.
 */
#include "settings/TextEncoding.h"

namespace settings::text {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

void appendUtf8(std::string& out, char32_t c)
{
    // The lead byte's high bits tell the length, and each later byte carries six bits: U+20AC
    // becomes E2 82 AC.
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

void appendUtf16(std::u16string& out, char32_t c)
{
    if (c < 0x10000) {
        out += char16_t(c);
    } else {
        // The 20 bits left are split in two halves: U+1F600 leaves 0xF600, which gives D83D DE00.
        c -= 0x10000;
        out += char16_t(0xD800 | (c >> 10));
        out += char16_t(0xDC00 | (c & 0x3FF));
    }
}

// The next character of UTF-8 text at `i`, moving `i` past it; kReplacement for a byte
// that does not start a complete, shortest-form character.
char32_t nextFromUtf8(std::string_view text, std::size_t& i)
{
    const auto lead = static_cast<unsigned char>(text[i++]);
    if (lead < 0x80)
        return lead;
    // Length 0 marks bytes that cannot lead: continuation bytes, C0 and C1 (only overlong forms)
    // and anything above F4.
    const int length = lead < 0xC2 ? 0 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead <= 0xF4 ? 4 : 0;
    if (length == 0)
        return kReplacement;
    char32_t c = lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
        // The byte that does not fit is not consumed, so the next call starts with it and a valid
        // character there survives.
        if (i >= text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
            return kReplacement;
        c = (c << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
    }
    // Catches overlong forms, such as E0 80 80, which would otherwise decode to NUL.
    const char32_t smallest = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
    if (c < smallest || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return kReplacement;
    return c;
}

} // namespace

Encoding Detect(std::string_view bytes, std::size_t* markLength)
{
    if (bytes.starts_with("\xFF\xFE")) {
        *markLength = 2;
        return Encoding::Utf16LE;
    }
    if (bytes.starts_with("\xFE\xFF")) {
        *markLength = 2;
        return Encoding::Utf16BE;
    }
    *markLength = bytes.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    return Encoding::Bytes;
}

std::u16string DecodeUtf16(std::string_view bytes, Encoding encoding)
{
    const bool big = encoding == Encoding::Utf16BE;
    std::u16string units;
    units.reserve(bytes.size() / 2);
    // Writing the test as i + 1 < size skips an odd last byte and avoids the wraparound of size -
    // 1 on empty input.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const auto first = static_cast<unsigned char>(bytes[i]);
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        units += big ? char16_t(first << 8 | second) : char16_t(second << 8 | first);
    }
    return units;
}

std::string EncodeUtf16(std::u16string_view units, Encoding encoding)
{
    const bool big = encoding == Encoding::Utf16BE;
    std::string bytes;
    bytes.reserve(units.size() * 2);
    for (const char16_t unit : units) {
        const char high = char(unit >> 8), low = char(unit & 0xFF);
        bytes += big ? high : low;
        bytes += big ? low : high;
    }
    return bytes;
}

std::u16string Utf16FromUtf8(std::string_view text)
{
    std::u16string out;
    out.reserve(text.size());
    // No increment here: nextFromUtf8 moves i by at least one byte, even on invalid input, so the
    // loop ends.
    for (std::size_t i = 0; i < text.size();)
        appendUtf16(out, nextFromUtf8(text, i));
    return out;
}

std::string Utf8FromUtf16(std::u16string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            // Reverses appendUtf16: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600.
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            // A surrogate without its partner has no UTF-8 form; the unit after it is still read
            // on its own.
            c = kReplacement;
        }
        appendUtf8(out, c);
    }
    return out;
}

} // namespace settings::text
