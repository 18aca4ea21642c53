// The pictures the program ships, each drawn by one function.
#pragma once

#include "art/Table.h"

#include <QImage>

namespace artgen {

// The painting of a picture or icon of the table at `scale` (1, or 2 for the set of
// screens with twice the pixels): the same drawing, `scale` times as many pixels each way.
QImage Paint(art::Picture picture, int scale);
QImage Paint(art::Icon icon, int size, int scale);

QImage PaintSkin(int scale);       // the tablet frame, 802 x 627
QImage PaintDesktop(int scale);    // the desktop: old paper with the painted icons, 642 x 482
QImage PaintGameScreen(int scale); // the game's menu on an old map, 642 x 482
QImage PaintMail(int scale);       // the mail screen's background, 642 x 482
QImage PaintWebPage(int scale);    // the web page screen's portal header on white, 642 x 482
QImage PaintHandCursor(int scale); // 32 x 32, fingertip at 6, 0
QImage PaintHeroineIcon(int size, int scale);
QImage PaintGlobeIcon(int size, int scale);
// The player settings window's pictures, 160 x 120: a default female or male portrait,
// and the heroine as the game shows her beside a default portrait or the player's own.
QImage PaintDefaultPortrait(bool female, int scale);
QImage PaintHeroineBeside(bool ownPortrait, int scale);
// The heroine at full length, 120 x 218: Survivor or Classic outfit, front or back.
QImage PaintOutfit(bool classic, bool back, int scale);

} // namespace artgen
