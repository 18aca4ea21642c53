// Decoding the program's own pictures.
#pragma once

#include <QPixmap>
#include <QString>

namespace kit {

// One of the program's own pictures (a resource path), decoded as the kind its name ends
// in; a null picture when it is missing. The image plugins are not asked to recognise
// it: asking loads every one of them, and the program's pictures are what they say.
QPixmap StoredPicture(const QString& resourcePath);

// Starts decoding one of those pictures on a thread of its own, for StoredPicture to take
// when it is first asked for it: the picture the first frame shows is decoded while the
// rest of the program starts. May be called before the application object exists.
void DecodeAhead(const QString& resourcePath);

} // namespace kit
