// Decoding the program's own pictures.
#pragma once

#include "kit/CompactPicture.h"

#include <QImage>
#include <QPixmap>
#include <QString>

#include <initializer_list>

namespace kit {

// One of the program's own pictures (a resource path), decoded as the kind its name ends
// in; a null picture when it is missing. The image plugins are not asked to recognise
// it: asking loads every one of them, and the program's pictures are what they say.
QPixmap StoredPicture(const QString& resourcePath);

// The same picture as an image.
QImage StoredImage(const QString& resourcePath);

// The same picture held compactly, for a large one that stays in memory to be drawn, such
// as the tablet's skin.
CompactPicture StoredCompactPicture(const QString& resourcePath);

// Starts decoding one of those pictures on a thread of its own into a CompactPicture,
// for StoredCompactPicture to take when it is first asked for it: the picture the first
// frame shows is decoded while the rest of the program starts. (Asked for as a pixmap or
// an image instead, it is given as one.) May be called before the application object
// exists.
void DecodeAhead(const QString& resourcePath);

// Waits for the pictures still being decoded ahead, untaken, and drops them.
void FinishDecodingAhead();

// Decodes pictures ahead for as long as it lives: made at the top of main, it makes sure
// that no decoding outlives main, whichever way the program ends.
class DecodingAhead {
public:
    explicit DecodingAhead(std::initializer_list<QString> resourcePaths)
    {
        for (const QString& path : resourcePaths)
            DecodeAhead(path);
    }
    ~DecodingAhead() { FinishDecodingAhead(); }
    DecodingAhead(const DecodingAhead&) = delete;
    DecodingAhead& operator=(const DecodingAhead&) = delete;
};

} // namespace kit
