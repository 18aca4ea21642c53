// The two default portraits of the demo folder, painted rather than shipped.
#pragma once

#include <QByteArray>
#include <QImage>

namespace demo {

enum class Sitter { Female, Male };

// A 160 x 120 picture of a simply painted face with a caption naming the sitter.
QImage paintPortrait(Sitter sitter);

// The picture as a 24-bit Windows bitmap, which is what the game reads from an .art file.
QByteArray bitmapBytes(const QImage& image);

} // namespace demo
