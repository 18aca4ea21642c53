// What the picture readers do not say: whether a bitmap or JPEG file holds its whole
// picture. Qt's readers return a picture from a file that is cut short, the missing rows
// left as whatever memory held (bitmap) or grey (JPEG), and say nothing.
#pragma once

#include <QByteArrayView>

namespace platform {

// False when `bytes` begin as a bitmap (BMP) whose pixel data, as its header gives it,
// reaches past their end. True for anything else, also for what is no bitmap at all:
// the reader judges that.
bool BitmapIsWhole(QByteArrayView bytes);

// False when `bytes` begin as a JPEG and end before its end-of-image marker. True for
// anything else.
bool JpegIsWhole(QByteArrayView bytes);

} // namespace platform
