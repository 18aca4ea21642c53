// Decoding the program's own pictures.
#pragma once

#include "kit/CompactPicture.h"

#include <QImage>
#include <QPixmap>
#include <QString>

namespace kit {

// One of the program's own pictures (a resource path), decoded as the kind its name ends
// in; a null picture when it is missing. The image plugins are not asked to recognise
// it: asking loads every one of them, and the program's pictures are what they say.
QPixmap StoredPicture(const QString& resourcePath);

// The same picture as an image.
QImage StoredImage(const QString& resourcePath);

// The same picture held compactly, for a large one that stays in memory to be drawn, such
// as the tablet's skin. Where the build has stored it so beside itself ("<path>.tiles"),
// it is read from there instead of decoded.
CompactPicture StoredCompactPicture(const QString& resourcePath);

} // namespace kit
