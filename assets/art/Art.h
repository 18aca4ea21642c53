// The program's own pictures, compiled into it from the drawings made at build time:
// their resource paths, which QImage, QPixmap and QFile open directly. The names come
// from the one table in Table.h. Each lies there in every set of kScales; the paths name
// the ordinary set, and AtScale the others (kit::LoadPicture picks the set for a screen).
#pragma once

#include "art/Table.h"

#include <QPoint>
#include <QString>

namespace art {

extern const QString kSkin;       // the tablet frame, 802 x 627, 24-bit bitmap
extern const QString kDesktop;    // the desktop, 642 x 482, JPEG
extern const QString kGameScreen; // the game's menu on a map, 642 x 482, 24-bit bitmap
extern const QString kMail;       // the mail screen, 642 x 482, 24-bit bitmap
extern const QString kWebPage;    // the web page screen, 642 x 482, 24-bit bitmap
extern const QString kHandCursor; // 32 x 32 with alpha
extern const QString kReadme;     // the read-me document, 800 x 4855, JPEG
extern const QString kReadmeText; // the same document as plain text, UTF-8
// The picture's lines in that text: one line each, "start top", where it starts in the text
// (in UTF-16 code units) and the top of its line in the picture (logical pixels).
extern const QString kReadmeLines;
inline constexpr QPoint kHandCursorHotSpot{6, 0}; // the fingertip

// The heroine's portrait and the globe, square pictures with alpha, at a size the
// table draws them.
QString HeroineIcon(HeroineSize size);
QString GlobeIcon(GlobeSize size);

// The path of an icon at any size: the tests use it to walk the table.
QString IconPath(Icon icon, int size);

// The path of one of these pictures (any of the paths above) in the set drawn at `scale`
// (one of kScales): "<name>@2x.<ext>" beside "<name>.<ext>" for scale 2.
QString AtScale(const QString& path, int scale);

// The player settings window: portraits of 160 x 120, 24-bit bitmaps.
extern const QString kPortraitFemale;       // the default female portrait
extern const QString kPortraitMale;         // the default male portrait
extern const QString kHeroineBesideDefault; // the heroine as shown beside a default portrait
extern const QString kHeroineBesideOwn;     // the heroine as shown beside the player's own
// The heroine at full length in each outfit, from the front and the back: JPEG, 120 x 218.
extern const QString kSurvivorFront;
extern const QString kSurvivorBack;
extern const QString kClassicFront;
extern const QString kClassicBack;

} // namespace art
