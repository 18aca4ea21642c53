// Reading and writing single entries of an INI file the way the Windows profile
// functions (GetPrivateProfileString, WritePrivateProfileString) do, on any system.
//
// How a file is understood:
// - Encoding: a file that starts with a UTF-16 byte order mark (FF FE little-endian, as
//   "Unicode" text editors save it, or FE FF big-endian) is UTF-16 text; values read from
//   it come back as UTF-8, and a write puts the entry in UTF-16 too. Any other file is
//   8-bit text; a UTF-8 byte order mark at its very start is skipped (and kept on write).
// - Any CR or LF ends a line, and an LF right after a CR belongs to the same line end:
//   CR LF, LF, a lone CR, and the CR CR LF that a double line-end conversion leaves all
//   end a line, as they do for Windows.
// - Blanks are spaces, tabs, vertical tabs (0x0B), form feeds (0x0C) and Ctrl-Z (0x1A,
//   the end mark of DOS text files). They are ignored around section names (outside and
//   inside the brackets), around key names and around values, in the file and in the
//   names a caller passes.
// - A line whose first non-blank character is '[' and that holds a ']' starts a section;
//   its name is the text between the '[' and the line's last ']', and anything after
//   that ']' is ignored ("[Info] ; ours" is section "Info", but "[Info]x]" is section
//   "Info]x" and "[Info] ]" is section "Info]"). A '[' line without ']' is neither a
//   section nor an entry.
// - A line whose first non-blank character is ';' is a comment: it never matches a key,
//   and is kept as it is.
// - Any other non-blank line is an entry: the key is the text before the first '=', the
//   value the text after it. A line without '=' is a key with an empty value.
// - A NUL ends a section name, a key or a value, as the profile functions hold them as C
//   strings: "KV=1<NUL>x" is "1", "KV<NUL>x=1" is key "KV", and blanks before the NUL
//   stay ("KV=1 <NUL>" is "1 ").
// - Section and key names match without regard to ASCII letter case.
// - Duplicates: only the first section of a name counts, for reading and writing; a
//   key that appears only in a later duplicate of that section is not seen, and a write
//   goes to the first one. Within that section the first entry of a key wins, and a
//   write replaces that one; later duplicates stay untouched.
// - A value enclosed in one pair of matching quotes ("..." or '...') is read without
//   them, as the profile functions do; a lone or unmatched quote is part of the value.
//   Quotes are looked for after the value is cut at a NUL.
// - A read value is cut to its first 2047 bytes (a UTF-8 character that the cut would
//   split is dropped whole).
// Where the Windows functions read otherwise, in ways that touch no value this program
// stores, the difference is kept (tests/settings/WineProfileTest checks each against
// Wine's profile functions, both ways):
// - Text beyond ASCII is returned as UTF-8 (as an 8-bit file holds it, or converted from
//   UTF-16), not converted to the ANSI code page as GetPrivateProfileStringA converts it;
//   GetPrivateProfileStringW reads the same text as this reader. Our values are ASCII.
// - The cut at 2047 counts bytes of UTF-8 and never splits a character, where Windows
//   counts characters of the ANSI code page or of UTF-16 and may end on half a UTF-8
//   character of an 8-bit file. Only long values beyond ASCII differ.
// - A quoted value of exactly 2047 characters is read whole; Windows drops its last
//   character along with the closing quote, an accident of how it cuts and unquotes in
//   one step that no one would want.
//
// How a write changes a file:
// - The first entry of the key in the first matching section is replaced in its place by
//   the line "key=value" (the key as the caller gave it, trimmed).
// - A new key goes right after the last non-blank line of its section, so blank lines
//   that separate it from the next section stay where they are.
// - A missing section is added at the end of the file: its "[section]" line, then the
//   entry. A missing file is created; a missing folder is not.
// - The lines written here end in CR LF, in the file's own encoding. Every other line
//   keeps its bytes and its own line end; a last line without a line end gets CR LF only
//   when something is written after it.
// - Names and values that would break the line structure (line breaks, NUL, a key with
//   '=' or starting with ';' or '[', a section with ']') are refused with
//   std::invalid_argument.
//
// Every call opens the file anew; nothing is cached or kept open between calls.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace settings {

// At most this many bytes of a value are returned.
inline constexpr std::size_t kMaxValueLength = 2047;

// A file larger than this is not read: it reads as missing, and a write to it fails. A
// settings file holds a few lines; this keeps a runaway one from costing every access
// its size in time and memory.
inline constexpr std::size_t kMaxFileBytes = 16 * 1024 * 1024;

// The value of `key` in `section` of `file`, or "" when the file (or its reading), the
// section, the key or the value is missing. Never throws for the file's sake.
std::string ReadProfileString(const std::filesystem::path& file, std::string_view section,
                              std::string_view key);

// Sets `key` in `section` of `file` on disk before returning, through
// gamefolder::WriteFileAtomically: no reader ever sees the file half-written, and a
// symbolic link is written through. Throws WriteError ("Unable to write to ", the path,
// ": " and the system's reason) when the file is read-only or not this user's to write,
// the folder is missing or read-only without the file, an existing file cannot be read
// (or is larger than kMaxFileBytes, or UTF-16 cut in the middle of a character), or
// writing fails; the file is then unchanged.
void WriteProfileString(const std::filesystem::path& file, std::string_view section,
                        std::string_view key, std::string_view value);

} // namespace settings
