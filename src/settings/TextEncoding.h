// The encodings a settings file may come in, and the conversions between the program's
// own text (UTF-8) and UTF-16. Invalid input never stops a conversion: what cannot be
// converted becomes U+FFFD.
#pragma once

#include <string>
#include <string_view>

namespace settings::text {

enum class Encoding {
    Bytes,   // 8-bit text, possibly behind a UTF-8 byte order mark
    Utf16LE, // behind the byte order mark FF FE, as "Unicode" text editors save it
    Utf16BE, // behind the byte order mark FE FF
};

// The encoding a file's first bytes announce, and how many bytes the mark takes.
Encoding Detect(std::string_view bytes, std::size_t* markLength);

// The code units of UTF-16 text; an odd last byte is left out.
std::u16string DecodeUtf16(std::string_view bytes, Encoding encoding);
std::string EncodeUtf16(std::u16string_view units, Encoding encoding);

std::u16string Utf16FromUtf8(std::string_view text);
std::string Utf8FromUtf16(std::u16string_view text);

} // namespace settings::text
