// The geography of the game screen's map of ancient Egypt, drawn on the torn sheet.
#pragma once

#include <QImage>
#include <QPainterPath>

namespace artgen {

// Table, sheet, seas, the Nile, pyramids, a temple, palms, dunes, compass rose, grid,
// place names and the dotted route to the crypt. Leaves the menu words' places free.
void PaintEgyptMap(QImage& image, const QPainterPath& sheet);

} // namespace artgen
