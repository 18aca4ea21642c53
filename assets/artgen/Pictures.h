// The pictures the program ships, each drawn by one function.
#pragma once

#include <QImage>

namespace artgen {

QImage PaintSkin();       // the tablet frame, 802 x 627
QImage PaintDesktop();    // the desktop: old paper with the painted icons, 642 x 482
QImage PaintGameScreen(); // the game's menu on an old map, 642 x 482
QImage PaintMail();       // the mail screen's background, 642 x 482
QImage PaintWebPage();    // the web page screen's portal header on white, 642 x 482
QImage PaintHandCursor(); // 32 x 32, fingertip at 6, 0
QImage PaintHeroineIcon(int size);
QImage PaintGlobeIcon(int size);

} // namespace artgen
