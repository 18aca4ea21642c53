// A window's shape at its screen's own pixels. QWidget::setMask takes window (logical)
// pixels, and on a screen with two device pixels to each it can only step in blocks of
// two; a shaped window's curved outline needs the screen's pixels. Where the window system
// takes no shape from a program at all (Wayland), a shaped window draws its own
// transparency instead.
#pragma once

#include <QRegion>

class QWidget;

namespace kit {

// Cuts the top-level `window`, already made on its screen, to `devicePixels` (in its
// screen's pixels, from the window's top-left corner). False where the windowing system
// takes no shape from us: then the window keeps the mask set with QWidget::setMask.
bool SetDeviceMask(QWidget* window, const QRegion& devicePixels);

// True where a window's shape is not cut by the window system but drawn: a surface with
// alpha, transparent outside the outline, whose mask (QWidget::setMask) only tells where
// it takes the pointer. Asked once the application object exists.
bool ShapeIsDrawn();

} // namespace kit
