// What the picture readers do not say: whether a bitmap or JPEG file holds its whole
// picture. Qt's readers return a picture from a file that is cut short, the missing rows
// left as whatever memory held (bitmap) or grey (JPEG), and say nothing.
#pragma once

#include <QByteArrayView>
#include <QImage>

namespace platform {

// False when `bytes` begin as a bitmap (BMP) that ends before its picture does: its
// uncompressed rows, as its header gives them, reach past the end, or its run-length
// codes (RLE8, RLE4) run out before their end-of-bitmap code or last row. True for
// anything else, also for what is no bitmap at all: the reader judges that.
bool BitmapIsWhole(QByteArrayView bytes);

// Run-length codes may leave pixels out on purpose: a jump, a row ended early, an
// end-of-bitmap code before the last row. Qt's reader leaves those pixels as whatever
// memory held; this sets them to colour 0, as a new Windows bitmap has them. `image` is
// the reader's picture of `bytes`; other pictures are left as they are.
void DefineUnwrittenPixels(QByteArrayView bytes, QImage& image);

// False when `bytes` begin as a JPEG and end before its end-of-image marker. True for
// anything else.
bool JpegIsWhole(QByteArrayView bytes);

} // namespace platform
