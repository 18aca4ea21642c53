// A window's shape at its screen's own pixels. QWidget::setMask takes window (logical)
// pixels, and on a screen with two device pixels to each it can only step in blocks of
// two; a shaped window's curved outline needs the screen's pixels.
#pragma once

#include <QRegion>

class QWidget;

namespace kit {

// Cuts the top-level `window`, already made on its screen, to `devicePixels` (in its
// screen's pixels, from the window's top-left corner). False where the windowing system
// takes no shape from us: then the window keeps the mask set with QWidget::setMask.
bool SetDeviceMask(QWidget* window, const QRegion& devicePixels);

} // namespace kit
