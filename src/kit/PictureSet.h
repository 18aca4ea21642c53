// The program's own pictures on screens of any pixel density. Each is drawn twice at
// build time: the ordinary set, and a set at twice the pixels ("name@2x.ext" beside
// "name.ext"). Layout stays in logical pixels; only the pixels drawn into it change.
#pragma once

#include "kit/CompactPicture.h"

#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QRegion>
#include <QString>

#include <functional>

class QPainter;

namespace kit {

// The set that suits a device pixel ratio: 1 below 1.5, 2 from 1.5 on.
int PictureSetFor(qreal devicePixelRatio);

// The picture at `path` (one of art's resource paths, which name the ordinary set) for a
// screen of `devicePixelRatio`, with that ratio as its own, so it covers the same logical
// size at every ratio. It comes from the set that suits the ratio, scaled smoothly where
// the ratio lies between the sets (1.25: the ordinary set enlarged; 1.5: the fine set
// reduced) or beyond them (3: the fine set enlarged). At ratio 1 it is exactly the
// ordinary picture, and the fine set is never opened. A missing fine picture falls back
// to the ordinary one; a missing picture gives a null pixmap.
QPixmap LoadPicture(const QString& path, qreal devicePixelRatio);

// The same as an image.
QImage LoadPictureImage(const QString& path, qreal devicePixelRatio);

// The same held compactly (kit/CompactPicture.h), for a large picture that stays in memory
// to be drawn.
CompactPicture LoadCompactPicture(const QString& path, qreal devicePixelRatio);

// The part of a picture that is ever seen, in the pixels of the set given (1 or 2): for
// a picture whose outside is cut away, as the tablet's skin is by the window's shape.
using SeenPart = std::function<QRegion(int set)>;

// The same, for a picture of which only `seen` shows: where it is scaled between or
// beyond the sets, each pixel is made of the seen pixels alone, so the edge of the seen
// part takes nothing from what lies outside it (which may be any colour, black for the
// skin); a pixel with nothing seen under it is black. At a set's own ratio it is exactly
// LoadCompactPicture's.
CompactPicture LoadCompactPicture(const QString& path, qreal devicePixelRatio,
                                  const SeenPart& seen);

// Draws the part `area` (logical pixels) of `picture`, which lies at the painter's
// origin: the picture's own pixels that cover it, at any ratio of the picture.
void DrawPicturePart(QPainter& painter, const QRect& area, const QPixmap& picture);

} // namespace kit
