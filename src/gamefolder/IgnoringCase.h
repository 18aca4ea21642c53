// The program's one case-insensitive compare. Only the ASCII letters fold: the names it
// compares (file and folder names of a game folder, sections and keys of the settings
// file, address schemes) are written in ASCII, and the compare must not depend on the
// user's locale.
#pragma once

#include <string_view>
#include <type_traits>

namespace gamefolder {

template <class C> constexpr C LowerAscii(C c)
{
    return (c >= C('A') && c <= C('Z')) ? C(c - C('A') + C('a')) : c;
}

// For 8-bit text and for UTF-16 text (a settings file saved as "Unicode") alike.
template <class C>
constexpr bool SameIgnoringCase(std::basic_string_view<C> a,
                                std::type_identity_t<std::basic_string_view<C>> b)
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
    return text.size() >= prefix.size() &&
           SameIgnoringCase<char>(text.substr(0, prefix.size()), prefix);
}

} // namespace gamefolder
