// The strict text-to-integer conversion the visitor counter goes through: the whole text
// must be one 32-bit signed integer, in decimal or with a hexadecimal prefix, so that a
// web server's error page or a stray line break is refused rather than half read.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace rules {

// Thrown by StrToInt; what() is "'<text>' is not a valid integer value".
class ConversionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Any number of leading spaces (the space character only), one optional "+" or "-",
// then decimal digits to the end of the text, or hexadecimal digits after "$", "x",
// "X", "0x" or "0X". Nothing may follow the digits. The value must fit 32 bits signed.
std::optional<std::int32_t> TryStrToInt(std::string_view text);

// As TryStrToInt, throwing ConversionError for a text it refuses.
std::int32_t StrToInt(std::string_view text);

// The message of a refused text.
std::string NotAnIntegerMessage(std::string_view text);

} // namespace rules
