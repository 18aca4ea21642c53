// Camera frames as pictures. A camera delivers whatever its driver offers (packed or planar
// YUV, RGB with or without a meaningful alpha byte, JPEG); the preview paints any of them
// and a photo is always 24-bit RGB at the frame's own size.
#pragma once

#include <QImage>

class QVideoFrame;

namespace platform::modules::media {

// The frame as an opaque picture in the format Qt converts it to most cheaply; a null
// image for an invalid frame or a pixel format that cannot be converted.
QImage FrameImage(const QVideoFrame& frame);

// The frame as a QImage::Format_RGB888 picture of the frame's size; null as above.
QImage FrameToRgb888(const QVideoFrame& frame);

} // namespace platform::modules::media
