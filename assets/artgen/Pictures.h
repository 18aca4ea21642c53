// The pictures the program ships, each drawn by one function.
#pragma once

#include "art/Table.h"

#include <QImage>

namespace artgen {

// The painting of a picture or icon of the table.
QImage Paint(art::Picture picture);
QImage Paint(art::Icon icon, int size);

QImage PaintSkin();       // the tablet frame, 802 x 627
QImage PaintDesktop();    // the desktop: old paper with the painted icons, 642 x 482
QImage PaintGameScreen(); // the game's menu on an old map, 642 x 482
QImage PaintMail();       // the mail screen's background, 642 x 482
QImage PaintWebPage();    // the web page screen's portal header on white, 642 x 482
QImage PaintHandCursor(); // 32 x 32, fingertip at 6, 0
QImage PaintHeroineIcon(int size);
QImage PaintGlobeIcon(int size);
// The player settings window's pictures, 160 x 120: a default female or male portrait,
// and the heroine as the game shows her beside a default portrait or the player's own.
QImage PaintDefaultPortrait(bool female);
QImage PaintHeroineBeside(bool ownPortrait);
// The heroine at full length, 120 x 218: Survivor or Classic outfit, front or back.
QImage PaintOutfit(bool classic, bool back);

} // namespace artgen
