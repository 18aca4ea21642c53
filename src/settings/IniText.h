// The line structure of an INI text, for 8-bit text and for UTF-16 alike: how lines end,
// what kind each line is, where a key of a section lies, and the text with one entry
// set. The rules are those documented in ProfileFile.h; this room only applies them to
// code units of either width.
#pragma once

#include "gamefolder/IgnoringCase.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace settings::ini {

template <class C> using View = std::basic_string_view<C>;

// What the profile functions skip around names and values: spaces, tabs, vertical tabs,
// form feeds, and the Ctrl-Z that marks the end of a DOS text file.
template <class C> bool isBlank(C c)
{
    return c == C(' ') || c == C('\t') || c == C('\v') || c == C('\f') || c == C('\x1A');
}

template <class C> View<C> trimmed(View<C> text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// One line as it lies in the text: its content, and its own line end ("\r\n", "\r",
// "\n", or "" for a last line without one), so that text + end gives back the original.
template <class C> struct Line {
    View<C> text;
    View<C> end;
};

// Any CR or LF ends a line, and an LF right after a CR belongs to the same end. So a
// CR CR LF (what converting line ends twice leaves) ends the line and adds a blank one.
template <class C> std::vector<Line<C>> splitLines(View<C> text)
{
    std::vector<Line<C>> lines;
    while (!text.empty()) {
        std::size_t length = 0;
        while (length < text.size() && text[length] != C('\r') && text[length] != C('\n'))
            ++length;
        std::size_t endLength = 0;
        if (length < text.size())
            endLength =
                (text[length] == C('\r') && length + 1 < text.size() && text[length + 1] == C('\n'))
                    ? 2
                    : 1;
        lines.push_back({text.substr(0, length), text.substr(length, endLength)});
        text.remove_prefix(length + endLength);
    }
    return lines;
}

// Names and values are C strings to Windows: a NUL ends one, whatever follows it on its
// line. Blanks before the NUL stay.
template <class C> View<C> untilNul(View<C> text)
{
    return text.substr(0, text.find(C('\0')));
}

enum class Kind { Blank, Comment, Section, Entry, Other };

template <class C> struct Parsed {
    Kind kind;
    View<C> name;
    View<C> value;
};

template <class C> Parsed<C> parse(View<C> line)
{
    const View<C> text = trimmed(line);
    if (text.empty())
        return {Kind::Blank, {}, {}};
    if (text.front() == C(';'))
        return {Kind::Comment, {}, {}};
    if (text.front() == C('[')) {
        // The name runs to the line's last ']'.
        const std::size_t close = text.rfind(C(']'));
        if (close == View<C>::npos)
            return {Kind::Other, {}, {}};
        return {Kind::Section, untilNul(trimmed(text.substr(1, close - 1))), {}};
    }
    const std::size_t equals = text.find(C('='));
    if (equals == View<C>::npos)
        return {Kind::Entry, untilNul(text), {}};
    return {Kind::Entry, untilNul(trimmed(text.substr(0, equals))),
            untilNul(trimmed(text.substr(equals + 1)))};
}

// Where a key of a section lies: the first section of that name, its last non-blank
// line, and the first entry of the key inside it.
struct Location {
    std::optional<std::size_t> section;
    std::size_t lastNonBlank = 0;
    std::optional<std::size_t> entry;
};

template <class C> Location locate(const std::vector<Line<C>>& lines, View<C> section, View<C> key)
{
    Location where;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Parsed<C> line = parse(lines[i].text);
        if (line.kind == Kind::Section) {
            if (where.section)
                break; // only the first section of the name counts
            if (gamefolder::SameIgnoringCase<C>(line.name, section)) {
                where.section = i;
                where.lastNonBlank = i;
            }
            continue;
        }
        if (!where.section || line.kind == Kind::Blank)
            continue;
        where.lastNonBlank = i;
        if (line.kind == Kind::Entry && !where.entry &&
            gamefolder::SameIgnoringCase<C>(line.name, key))
            where.entry = i;
    }
    return where;
}

template <class C> View<C> withoutQuotes(View<C> value)
{
    if (value.size() >= 2 && (value.front() == C('"') || value.front() == C('\'')) &&
        value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

// The value of `key` in `section`, quotes removed; nothing when there is no such entry.
template <class C> std::optional<View<C>> valueOf(View<C> text, View<C> section, View<C> key)
{
    const std::vector<Line<C>> lines = splitLines(text);
    const Location where = locate(lines, section, key);
    if (!where.entry)
        return std::nullopt;
    return withoutQuotes(parse(lines[*where.entry].text).value);
}

// `text` with `key` of `section` set to `value`: the entry replaced in its place, or
// added after the last non-blank line of its section, or added with its section at the
// end. Lines written here end in CR LF; every other line keeps its code units.
template <class C>
std::basic_string<C> withEntry(View<C> text, View<C> section, View<C> key, View<C> value)
{
    const std::vector<Line<C>> lines = splitLines(text);
    const Location where = locate(lines, section, key);
    const std::basic_string<C> lineEnd{C('\r'), C('\n')};

    std::basic_string<C> entry(key);
    entry.append(1, C('=')).append(value).append(lineEnd);

    std::basic_string<C> result;
    result.reserve(text.size() + entry.size() + section.size() + 8);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (where.entry && i == *where.entry) {
            result.append(entry);
            continue;
        }
        result.append(lines[i].text);
        const bool entryFollows = !where.entry && where.section && i == where.lastNonBlank;
        const bool isLast = i + 1 == lines.size();
        // A last line without a line end gets one when something follows it.
        const bool needsEnd = lines[i].end.empty() && (entryFollows || (isLast && !where.section));
        if (needsEnd)
            result.append(lineEnd);
        else
            result.append(lines[i].end);
        if (entryFollows)
            result.append(entry);
    }
    if (!where.section) {
        result.append(1, C('[')).append(section).append(1, C(']'));
        result.append(lineEnd).append(entry);
    }
    return result;
}

} // namespace settings::ini
