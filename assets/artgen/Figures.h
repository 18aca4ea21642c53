// Figures that appear in more than one picture: the heroine, the globe, an envelope,
// a compass rose, a framed portrait.
#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>

namespace artgen {

// The heroine's head and shoulders under her wide-brimmed hat, filling the square `box`.
// `detail` drops the finest strokes at icon sizes below about 48 pixels.
void DrawHeroine(QPainter& p, const QRectF& box, bool detail = true);

// The heroine in an oval gilt frame filling `box`.
void DrawFramedPortrait(QPainter& p, const QRectF& box);

// A lit globe with painted continents, a brass meridian ring and a foot.
void DrawGlobe(QPainter& p, const QRectF& box, bool withStand);

// A closed envelope seen from the back (flap up), sealed with a wax dot.
void DrawEnvelope(QPainter& p, const QRectF& box, const QColor& paper, const QColor& seal);

// An eight-pointed compass rose with an N.
void DrawCompassRose(QPainter& p, QPointF centre, qreal radius, const QColor& ink,
                     const QColor& accent);

} // namespace artgen
