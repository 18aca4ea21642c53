// The program's own pictures, compiled into it from the drawings made at build time:
// their resource paths, which QImage, QPixmap and QFile open directly.
#pragma once

#include <QPoint>
#include <QString>

namespace art {

extern const QString kSkin;       // the tablet frame, 802 x 627, 24-bit bitmap
extern const QString kDesktop;    // the desktop, 642 x 482, JPEG
extern const QString kGameScreen; // the game's menu on a map, 642 x 482, 24-bit bitmap
extern const QString kMail;       // the mail screen, 642 x 482, 24-bit bitmap
extern const QString kWebPage;    // the web page screen, 642 x 482, 24-bit bitmap
extern const QString kHandCursor; // 32 x 32 with alpha
inline constexpr QPoint kHandCursorHotSpot{6, 0}; // the fingertip

// The heroine's portrait (drawn at 16, 32, 48, 64, 128 and 256 pixels) and the globe
// (16, 32, 48, 128 and 256), square pictures with alpha.
QString HeroineIcon(int size);
QString GlobeIcon(int size);

} // namespace art
