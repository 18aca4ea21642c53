// The program's one case-insensitive compare. Only the ASCII letters fold: the names it
// compares (file and folder names of a game folder, sections and keys of the settings
// file, address schemes) are written in ASCII, and the compare must not depend on the
// user's locale.
#pragma once

#include <string_view>

namespace gamefolder {

constexpr char LowerAscii(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

constexpr bool SameIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (LowerAscii(a[i]) != LowerAscii(b[i]))
            return false;
    return true;
}

constexpr bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size() && SameIgnoringCase(text.substr(0, prefix.size()), prefix);
}

} // namespace gamefolder
