// Text as words of hex digits, as the test programs that run under Wine read and write
// it: bytes of any value pass a command line or a line of a script unchanged, and "-"
// stands for no text at all. Plain C++: the Windows programs use it too.
#pragma once

#include <cstddef>
#include <string>

namespace hexwords {

inline std::string FromHex(const std::string& word)
{
    std::string bytes;
    if (word == "-")
        return bytes;
    for (std::size_t i = 0; i + 1 < word.size(); i += 2)
        bytes += char(std::stoi(word.substr(i, 2), nullptr, 16));
    return bytes;
}

inline std::string ToHex(const std::string& bytes)
{
    static const char digits[] = "0123456789abcdef";
    if (bytes.empty())
        return "-";
    std::string hex;
    for (const unsigned char c : bytes) {
        hex += digits[c >> 4];
        hex += digits[c & 15];
    }
    return hex;
}

} // namespace hexwords
