#include "kit/CompactPicture.h"

#include <QPainter>

#include <array>

namespace kit {

namespace {

// The part `r` of `source` (RGB32 or ARGB32) as a tile: with a palette when it has no more
// than 256 colours, else in `fullFormat`.
QImage MakeTile(const QImage& source, const QRect& r, QImage::Format fullFormat)
{
    // Colours seen so far, by an open hash of four times the palette's room.
    constexpr unsigned kSlots = 1024;
    std::array<QRgb, kSlots> colours{};
    std::array<uchar, kSlots> indices{};
    std::array<bool, kSlots> taken{};
    QList<QRgb> palette;
    palette.reserve(256);

    QImage tile(r.size(), QImage::Format_Indexed8);
    for (int y = 0; y < r.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(source.constScanLine(r.y() + y)) + r.x();
        uchar* out = tile.scanLine(y);
        for (int x = 0; x < r.width(); ++x) {
            const QRgb colour = line[x];
            unsigned slot = (colour * 2654435761u) >> 22; // Fibonacci hash to 10 bits
            while (taken[slot] && colours[slot] != colour)
                slot = (slot + 1) % kSlots;
            if (!taken[slot]) {
                if (palette.size() == 256)
                    return source.copy(r).convertToFormat(fullFormat);
                taken[slot] = true;
                colours[slot] = colour;
                indices[slot] = uchar(palette.size());
                palette.append(colour);
            }
            out[x] = indices[slot];
        }
    }
    tile.setColorTable(palette);
    return tile;
}

} // namespace

CompactPicture::CompactPicture(const QImage& picture)
    : m_size(picture.size()), m_ratio(picture.devicePixelRatio()),
      m_alpha(picture.hasAlphaChannel())
{
    if (picture.isNull())
        return;
    const QImage source =
        picture.convertToFormat(m_alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    const QImage::Format fullFormat =
        m_alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB888;
    for (int y = 0; y < m_size.height(); y += kTile)
        for (int x = 0; x < m_size.width(); x += kTile) {
            const QRect r = QRect(x, y, kTile, kTile) & source.rect();
            m_tiles.push_back({r.topLeft(), MakeTile(source, r, fullFormat)});
            m_tiles.back().image.setDevicePixelRatio(m_ratio);
        }
}

void CompactPicture::setDevicePixelRatio(qreal ratio)
{
    m_ratio = ratio;
    for (Tile& tile : m_tiles)
        tile.image.setDevicePixelRatio(ratio);
}

void CompactPicture::Draw(QPainter& painter, const QRect& area) const
{
    for (const Tile& tile : m_tiles) {
        const QRectF logical(QPointF(tile.at) / m_ratio, QSizeF(tile.image.size()) / m_ratio);
        if (logical.intersects(area))
            painter.drawImage(logical.topLeft(), tile.image);
    }
}

QImage CompactPicture::ToImage() const
{
    if (isNull())
        return {};
    QImage image(m_size, m_alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        for (const Tile& tile : m_tiles) {
            QImage pixels = tile.image;
            pixels.setDevicePixelRatio(1);
            painter.drawImage(tile.at, pixels);
        }
    }
    image.setDevicePixelRatio(m_ratio);
    return image;
}

qsizetype CompactPicture::SizeInBytes() const
{
    qsizetype bytes = 0;
    for (const Tile& tile : m_tiles)
        bytes += tile.image.sizeInBytes() + tile.image.colorCount() * qsizetype(sizeof(QRgb));
    return bytes;
}

} // namespace kit
