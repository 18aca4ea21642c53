// Fonts and hand-made lettering. Only fonts that ship with common Linux systems are
// asked for, each with fallbacks, so a missing family changes the look but never fails.
#pragma once

#include <QColor>
#include <QFont>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QStringList>

class QPainter;

namespace artgen {

// A calligraphic hand for ink on old paper.
QFont ScriptFont(qreal pixelSize);
// A classic book face for titles and logos.
QFont SerifFont(qreal pixelSize, bool bold = false);
// A plain face for labels on devices and boxes.
QFont SansFont(qreal pixelSize, bool bold = false);

// The outline of `text`, with its baseline at the origin.
QPainterPath TextPath(const QString& text, const QFont& font);

// `path` scaled uniformly to fit `box` (at most `maxScale`) and centred in it.
QPainterPath FitInto(const QPainterPath& path, const QRectF& box, qreal maxScale = 100.0);

// Moves the outline's points by a slow, smooth noise so the letters look drawn by hand.
QPainterPath Wobble(const QPainterPath& path, qreal amount, quint32 seed);

// Ink on paper: a faint bleed around the strokes, the body, a darker rim.
void DrawInk(QPainter& p, const QPainterPath& path, const QColor& ink);

// The colours of the "LIVE" tag of a service name: its gradient from top to bottom, and
// its rim.
struct TagColours {
    QColor top;
    QColor bottom;
    QColor rim;
};

// A service name of the tablet's online world: "ORB" and `word` in bold italic, outlined
// in white, with the baseline at `baseline`, then "LIVE" in white on a rounded tag. The
// tag's left edge follows the word; `tag` gives its top, width and height.
void DrawServiceName(QPainter& p, const QString& word, qreal pixelSize, QPointF baseline,
                     const QRectF& tag, const TagColours& colours);

} // namespace artgen
