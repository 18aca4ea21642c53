// Old paper: the parchment of the desktop and the map of the game screen share it.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>

namespace artgen {

struct PaperTone {
    QColor light;    // the clean middle of the sheet
    QColor dark;     // mottling, stains and the aged edge
    double edgeBurn; // how much the edge darkens, 0..1
    int edgeWidth;   // how far in from the edge the ageing reaches, in pixels
    quint32 seed;
};

// Fills the inside of `outline` on `image` with aged paper: mottled tone, fine grain,
// water stains with tide lines, foxing spots, fibres and darker edges.
void PaintPaper(QImage& image, const QPainterPath& outline, const PaperTone& tone);

// The outline of a sheet whose edges have been torn: `rect` with a ragged border that
// reaches up to `depth` pixels inwards.
QPainterPath TornSheet(const QRectF& rect, qreal depth, quint32 seed);

} // namespace artgen
