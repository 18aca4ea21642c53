// The bold face of the program's Tahoma. Wine's free bold Tahoma is its regular face's
// glyphs set in the wider advances of Windows' bold Tahoma: it has the widths the windows
// were laid out for, but hardly the weight of a bold face. Prepared here, the font engine
// draws it as it draws bold text of a family without a bold face: emboldened, while the
// advances stay the bold face's.
#pragma once

#include <QByteArray>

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
QByteArray PrepareBoldFace(const QByteArray& regular, const QByteArray& bold);

} // namespace kit
