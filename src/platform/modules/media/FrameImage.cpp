// Conversion of camera frames to pictures.
#include "FrameImage.h"

#include <QVideoFrame>
#include <QVideoFrameFormat>

#include <optional>

namespace platform::modules::media {

namespace {

// The alpha byte of a camera's frame means nothing (many drivers leave it 0): the colour
// channels are read as they are, never un-premultiplied by it. For the formats Qt converts.
QImage WithoutAlpha(QImage image)
{
    switch (image.format()) {
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
        image.reinterpretAsFormat(QImage::Format_RGB32);
        break;
    case QImage::Format_RGBA8888:
    case QImage::Format_RGBA8888_Premultiplied:
        image.reinterpretAsFormat(QImage::Format_RGBX8888);
        break;
    case QImage::Format_A2BGR30_Premultiplied:
        image.reinterpretAsFormat(QImage::Format_BGR30);
        break;
    case QImage::Format_A2RGB30_Premultiplied:
        image.reinterpretAsFormat(QImage::Format_RGB30);
        break;
    case QImage::Format_RGBA64:
    case QImage::Format_RGBA64_Premultiplied:
        image.reinterpretAsFormat(QImage::Format_RGBX64);
        break;
    default:
        if (image.hasAlphaChannel())
            image = image.convertToFormat(QImage::Format_RGB32);
        break;
    }
    return image;
}

// Where red, green and blue sit within each 4-byte pixel of the packed RGB formats (their
// names give the byte order in memory); nullopt for the other formats.
struct RgbOffsets {
    int r, g, b;
};

std::optional<RgbOffsets> PackedRgbOffsets(QVideoFrameFormat::PixelFormat format)
{
    switch (format) {
    case QVideoFrameFormat::Format_ARGB8888:
    case QVideoFrameFormat::Format_ARGB8888_Premultiplied:
    case QVideoFrameFormat::Format_XRGB8888:
        return RgbOffsets{1, 2, 3};
    case QVideoFrameFormat::Format_BGRA8888:
    case QVideoFrameFormat::Format_BGRA8888_Premultiplied:
    case QVideoFrameFormat::Format_BGRX8888:
        return RgbOffsets{2, 1, 0};
    case QVideoFrameFormat::Format_ABGR8888:
    case QVideoFrameFormat::Format_XBGR8888:
        return RgbOffsets{3, 2, 1};
    case QVideoFrameFormat::Format_RGBA8888:
    case QVideoFrameFormat::Format_RGBX8888:
        return RgbOffsets{0, 1, 2};
    default:
        return std::nullopt;
    }
}

// Qt's own conversion of these formats honours the alpha byte (an RGBA frame whose alpha
// is 0 comes out black), so the colour bytes are copied here.
QImage CopyPackedRgb(const QVideoFrame& frame, RgbOffsets at)
{
    QVideoFrame mapped(frame);
    if (!mapped.map(QVideoFrame::ReadOnly))
        return {};
    QImage image(mapped.size(), QImage::Format_RGB888);
    for (int y = 0; y < image.height(); ++y) {
        const uchar* from = mapped.bits(0) + qsizetype(y) * mapped.bytesPerLine(0);
        uchar* to = image.scanLine(y);
        for (int x = 0; x < image.width(); ++x, from += 4, to += 3) {
            to[0] = from[at.r];
            to[1] = from[at.g];
            to[2] = from[at.b];
        }
    }
    mapped.unmap();
    return image;
}

// A motion-JPEG frame is one compressed picture; Qt's own conversion leaves it out.
QImage DecodeJpeg(const QVideoFrame& frame)
{
    QVideoFrame mapped(frame);
    if (!mapped.map(QVideoFrame::ReadOnly))
        return {};
    QImage image = QImage::fromData(mapped.bits(0), mapped.mappedBytes(0), "JPG");
    mapped.unmap();
    return image;
}

} // namespace

QImage FrameImage(const QVideoFrame& frame)
{
    if (!frame.isValid())
        return {};
    QImage image;
    if (frame.pixelFormat() == QVideoFrameFormat::Format_Jpeg)
        image = DecodeJpeg(frame);
    else if (const auto offsets = PackedRgbOffsets(frame.pixelFormat()))
        image = CopyPackedRgb(frame, *offsets);
    else
        image = frame.toImage();
    if (image.isNull())
        return {};
    return WithoutAlpha(std::move(image));
}

QImage FrameToRgb888(const QVideoFrame& frame)
{
    QImage image = FrameImage(frame);
    if (image.isNull())
        return {};
    return image.convertToFormat(QImage::Format_RGB888);
}

} // namespace platform::modules::media
