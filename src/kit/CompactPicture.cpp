/*
 * Encodes a picture as a tile record and paints it back one tile at a time, so that no full-size
 * 32-bit copy has to be kept. The constructor encodes and then goes through FromStored, so a fresh
 * picture and a stored one end in the same state: the record's bytes and the layout read from
 * them. Draw and ToImage both unpack through pixels() and paint black where it gives a null image.
 */
#include "kit/CompactPicture.h"

#include <QPainter>

#include <span>

namespace kit {

namespace {

// A view, not a copy: it holds only while `bytes` lives unchanged.
std::span<const std::uint8_t> Bytes(const QByteArray& bytes)
{
    return {reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size())};
}

} // namespace

CompactPicture::CompactPicture(const QImage& picture)
{
    if (picture.isNull())
        return;
    const bool alpha = picture.hasAlphaChannel();
    const QImage source =
        picture.convertToFormat(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    const std::vector<std::uint8_t> record = tiles::Write(
        {reinterpret_cast<const tiles::Pixel*>(source.constBits()), source.width(), source.height(),
         source.bytesPerLine() / qsizetype(sizeof(tiles::Pixel)), alpha});
    *this = FromStored(
        QByteArray(reinterpret_cast<const char*>(record.data()), qsizetype(record.size())));
    // Set last: the assignment above replaces the whole object, and FromStored leaves the ratio at
    // 1.
    m_ratio = picture.devicePixelRatio();
}

CompactPicture CompactPicture::FromStored(const QByteArray& bytes)
{
    std::optional<tiles::Layout> layout = tiles::Read(Bytes(bytes));
    if (!layout)
        return {};
    CompactPicture picture;
    picture.m_record = bytes;
    picture.m_size = QSize(layout->width, layout->height);
    picture.m_layout = std::move(*layout);
    return picture;
}

void CompactPicture::Draw(QPainter& painter, const QRect& area) const
{
    for (const tiles::Tile& tile : m_layout.tiles) {
        // At a ratio of 2, a tile 64 pixels wide at x = 64 covers 32 to 64 in logical pixels; its
        // image takes the same ratio below to fill just that.
        const QRectF logical(QPointF(tile.x, tile.y) / m_ratio,
                             QSizeF(tile.width, tile.height) / m_ratio);
        if (!logical.intersects(area))
            continue;
        if (QImage image = pixels(tile); !image.isNull()) {
            image.setDevicePixelRatio(m_ratio);
            painter.drawImage(logical.topLeft(), image);
        } else {
            painter.fillRect(logical, Qt::black);
        }
    }
}

QImage CompactPicture::ToImage() const
{
    if (isNull())
        return {};
    QImage image(m_size,
                 m_layout.alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        // Copies each tile's alpha as it is instead of blending it.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        for (const tiles::Tile& tile : m_layout.tiles) {
            const QImage pixels = this->pixels(tile);
            if (pixels.isNull())
                painter.fillRect(QRect(tile.x, tile.y, tile.width, tile.height), Qt::black);
            else
                painter.drawImage(QPoint(tile.x, tile.y), pixels);
        }
    }
    // Set after painting: a ratio on the image would scale the painter, and the tiles are placed
    // in pixels here.
    image.setDevicePixelRatio(m_ratio);
    return image;
}

qsizetype CompactPicture::SizeInBytes() const
{
    qsizetype bytes = 0;
    for (const tiles::Tile& tile : m_layout.tiles)
        bytes += qsizetype(tile.PixelBytes()) + tile.colours * qsizetype(sizeof(tiles::Pixel));
    return bytes;
}

QImage CompactPicture::pixels(const tiles::Tile& tile) const
{
    QImage image(tile.width, tile.height,
                 m_layout.alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    if (image.isNull() || !tiles::Unpack(Bytes(m_record), m_layout, tile,
                                         reinterpret_cast<tiles::Pixel*>(image.bits()),
                                         image.bytesPerLine() / qsizetype(sizeof(tiles::Pixel))))
        return {};
    return image;
}

} // namespace kit
