// The bold face of the program's Tahoma. Wine's free bold Tahoma is its regular face's
// glyphs set in the wider advances of Windows' bold Tahoma: it has the widths the windows
// were laid out for, but hardly the weight of a bold face. Prepared here, the font engine
// draws it as it draws bold text of a family without a bold face: emboldened, while the
// advances stay the bold face's.
#pragma once

#include <QByteArray>

#include <optional>
#include <vector>

namespace kit {

// The bold face's font file `bold`, when its glyphs are those of the regular face's file
// `regular`, changed so that
// - it calls itself a face of medium weight that is not bold (weight class 500, neither
//   its OS/2 selection nor its header's style says bold): asked for bold, the engine
//   picks it as the nearest face and, since it is not bold by its own account, emboldens
//   its glyphs;
// - each glyph stands in the middle of the room its wider advance adds to the regular
//   one (its left side bearing grows by half the difference), as a bold glyph spreads to
//   both sides; a slash would otherwise have all the added room after it.
// Any other file comes back unchanged: a bold face with glyphs of its own is bold already.
// It reads the files' tables itself and needs no font engine: it may run on any thread,
// before the application object exists.
QByteArray PrepareBoldFace(const QByteArray& regular, const QByteArray& bold);

// What it reads of a TrueType file.
namespace fonttables {

// The glyph of each character from `first` to `last`, 0 where the font has none, by the
// font's Unicode character map for the basic plane (format 4); nothing when the file has
// no such map or it is cut short.
std::optional<std::vector<quint32>> GlyphIndexes(const QByteArray& font, char16_t first,
                                                 char16_t last);

// Where a glyph's outline begins and ends across, in font units, as its outline's record
// gives them (both 0 for a glyph without an outline); nothing for a glyph the file does
// not hold.
struct InkSpan {
    int left = 0;
    int right = 0;
};
std::optional<InkSpan> GlyphInk(const QByteArray& font, quint32 glyph);

} // namespace fonttables

} // namespace kit
