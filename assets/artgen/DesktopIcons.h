// The painted objects of the desktop. Each draws itself to fill `r` (the hot-spot's
// rectangle, here with its top-left at 0, 0), with ink outlines and its own lighting;
// the desktop adds the shadow and the paper grain.
#pragma once

#include <QPainter>
#include <QRectF>

namespace artgen {

void DrawLetterTile(QPainter& p, const QRectF& r);
void DrawCalculator(QPainter& p, const QRectF& r);
void DrawNotepad(QPainter& p, const QRectF& r);
void DrawPostEnvelope(QPainter& p, const QRectF& r);
void DrawDeskGlobe(QPainter& p, const QRectF& r);
void DrawFilingCabinet(QPainter& p, const QRectF& r);
void DrawCardboardBox(QPainter& p, const QRectF& r);
void DrawBrushCup(QPainter& p, const QRectF& r);
void DrawTypewriterKey(QPainter& p, const QRectF& r);
void DrawPrintedPage(QPainter& p, const QRectF& r);
void DrawPortraitIcon(QPainter& p, const QRectF& r);

// The three game boxes, each an original cover with its title.
void DrawPalaceBox(QPainter& p, const QRectF& r);
void DrawBoulderBox(QPainter& p, const QRectF& r);
void DrawJewelBox(QPainter& p, const QRectF& r);

// Things lying about on the sheet, each filling `r`.
void DrawCompass(QPainter& p, const QRectF& r);
void DrawSpectacles(QPainter& p, const QRectF& r);
void DrawRopeCoil(QPainter& p, const QRectF& r);

} // namespace artgen
