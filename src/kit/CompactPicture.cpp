#include "kit/CompactPicture.h"

#include <QPainter>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <cstring>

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

// The stored form: a header, then the tiles row by row, each a kind byte and its pixels.
//   header   "AZCP", version (u16), tile side (u16), width, height (u32), transparency (u8)
//   kind 0   palette: colour count (u16), the colours (u32 each); one byte a pixel
//   kind 1   three bytes a pixel (RGB888)
//   kind 2   four bytes a pixel (premultiplied ARGB as a u32)
// and then the pixels, their rows one after the other. Numbers are little-endian. The
// pixels are stored as they are, not compressed: a picture read from a record draws each
// tile straight from the record, which for a resource of the program is the program file
// itself, mapped. Unpacking compressed tiles took longer than the rest of the first paint.
constexpr char kMagic[4] = {'A', 'Z', 'C', 'P'};
constexpr quint16 kVersion = 2;
enum Kind : uchar { Palette = 0, ThreeBytes = 1, FourBytes = 2 };

int BytesPerPixel(QImage::Format format)
{
    return format == QImage::Format_Indexed8 ? 1 : format == QImage::Format_RGB888 ? 3 : 4;
}

template <typename T> void Put(QByteArray& out, T value)
{
    const T little = qToLittleEndian(value);
    out.append(reinterpret_cast<const char*>(&little), sizeof little);
}

// Reads from stored bytes, refusing to run past their end.
class Reader {
public:
    explicit Reader(QByteArrayView bytes) : m_bytes(bytes) {}
    template <typename T> bool Get(T& value)
    {
        if (m_bytes.size() - m_at < qsizetype(sizeof(T)))
            return false;
        T little;
        std::memcpy(&little, m_bytes.data() + m_at, sizeof little);
        value = qFromLittleEndian(little);
        m_at += sizeof(T);
        return true;
    }
    const char* Take(qsizetype size)
    {
        if (size < 0 || m_bytes.size() - m_at < size)
            return nullptr;
        const char* at = m_bytes.data() + m_at;
        m_at += size;
        return at;
    }
    bool AtEnd() const { return m_at == m_bytes.size(); }
    qsizetype At() const { return m_at; }

private:
    QByteArrayView m_bytes;
    qsizetype m_at = 0;
};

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
            Tile& tile = m_tiles.emplace_back();
            tile.at = r.topLeft();
            tile.image = MakeTile(source, r, fullFormat);
            tile.image.setDevicePixelRatio(m_ratio);
            tile.size = r.size();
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
        const QRectF logical(QPointF(tile.at) / m_ratio, QSizeF(tile.size) / m_ratio);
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
    QImage image(m_size, m_alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        for (const Tile& tile : m_tiles) {
            QImage pixels = this->pixels(tile);
            if (pixels.isNull()) {
                painter.fillRect(QRect(tile.at, tile.size), Qt::black);
                continue;
            }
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
    for (const Tile& tile : m_tiles) {
        if (tile.image.isNull())
            bytes += PixelBytes(tile) + tile.colours * qsizetype(sizeof(QRgb));
        else
            bytes += tile.image.sizeInBytes() + tile.image.colorCount() * qsizetype(sizeof(QRgb));
    }
    return bytes;
}

QByteArray CompactPicture::Stored() const
{
    QByteArray out;
    if (isNull())
        return out;
    out.reserve(SizeInBytes() + 64);
    out.append(kMagic, sizeof kMagic);
    Put<quint16>(out, kVersion);
    Put<quint16>(out, kTile);
    Put<quint32>(out, quint32(m_size.width()));
    Put<quint32>(out, quint32(m_size.height()));
    Put<quint8>(out, m_alpha ? 1 : 0);
    for (const Tile& tile : m_tiles) {
        if (tile.image.isNull()) { // kept as it was stored
            out.append(m_stored.constData() + tile.recordAt,
                       tile.pixelsAt + PixelBytes(tile) - tile.recordAt);
            continue;
        }
        const QImage& image = tile.image;
        const QImage::Format format = image.format();
        if (format == QImage::Format_Indexed8) {
            Put<quint8>(out, Palette);
            Put<quint16>(out, quint16(image.colorCount()));
            for (const QRgb colour : image.colorTable())
                Put<quint32>(out, colour);
        } else {
            Put<quint8>(out, format == QImage::Format_RGB888 ? ThreeBytes : FourBytes);
        }
        const qsizetype row = qsizetype(image.width()) * BytesPerPixel(format);
        for (int y = 0; y < image.height(); ++y) {
            if (format == QImage::Format_Indexed8 || format == QImage::Format_RGB888) {
                out.append(reinterpret_cast<const char*>(image.constScanLine(y)), row);
            } else {
                const auto* line = reinterpret_cast<const quint32*>(image.constScanLine(y));
                for (int x = 0; x < image.width(); ++x)
                    Put<quint32>(out, line[x]);
            }
        }
    }
    return out;
}

CompactPicture CompactPicture::FromStored(const QByteArray& bytes)
{
    Reader in(bytes);
    const char* magic = in.Take(sizeof kMagic);
    quint16 version = 0, tile = 0;
    quint32 width = 0, height = 0;
    quint8 alpha = 0;
    if (!magic || std::memcmp(magic, kMagic, sizeof kMagic) != 0 || !in.Get(version) ||
        version != kVersion || !in.Get(tile) || tile != kTile || !in.Get(width) ||
        !in.Get(height) || !in.Get(alpha) || alpha > 1 || width == 0 || height == 0 ||
        width > 1u << 15 || height > 1u << 15)
        return {};
    CompactPicture picture;
    picture.m_size = QSize(int(width), int(height));
    picture.m_alpha = alpha == 1;
    for (int y = 0; y < picture.m_size.height(); y += kTile)
        for (int x = 0; x < picture.m_size.width(); x += kTile) {
            Tile kept;
            kept.at = QPoint(x, y);
            kept.size = QSize(std::min(kTile, int(width) - x), std::min(kTile, int(height) - y));
            kept.recordAt = in.At();
            if (!in.Get(kept.kind) || kept.kind > FourBytes)
                return {};
            if (kept.kind == Palette) {
                if (!in.Get(kept.colours) || kept.colours == 0 || kept.colours > 256)
                    return {};
                kept.paletteAt = in.At();
                if (!in.Take(qsizetype(kept.colours) * qsizetype(sizeof(QRgb))))
                    return {};
            }
            kept.pixelsAt = in.At();
            if (!in.Take(PixelBytes(kept)))
                return {};
            picture.m_tiles.push_back(kept);
        }
    if (!in.AtEnd())
        return {};
    picture.m_stored = bytes;
    return picture;
}

qsizetype CompactPicture::PixelBytes(const Tile& tile)
{
    const int perPixel = tile.kind == Palette ? 1 : tile.kind == ThreeBytes ? 3 : 4;
    return qsizetype(tile.size.width()) * tile.size.height() * perPixel;
}

QImage CompactPicture::pixels(const Tile& tile) const
{
    const QImage::Format drawn =
        m_alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    if (!tile.image.isNull())
        return tile.image.convertToFormat(drawn);
    QImage image(tile.size, drawn);
    if (image.isNull())
        return {};
    const int width = tile.size.width();
    const qsizetype row = PixelBytes(tile) / tile.size.height();
    const auto* pixels = reinterpret_cast<const uchar*>(m_stored.constData() + tile.pixelsAt);
    // Opaque pixels keep an alpha of 255 whatever the record says: that is what RGB32 means.
    const quint32 opaque = m_alpha ? 0 : 0xff000000;
    std::array<QRgb, 256> colours{};
    if (tile.kind == Palette)
        for (int i = 0; i < tile.colours; ++i) {
            const QRgb colour = qFromLittleEndian<quint32>(m_stored.constData() + tile.paletteAt +
                                                           qsizetype(sizeof(QRgb)) * i);
            colours[size_t(i)] = m_alpha ? qPremultiply(colour) : colour | opaque;
        }
    uchar highest = 0;
    for (int line = 0; line < tile.size.height(); ++line) {
        const uchar* from = pixels + row * line;
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(line));
        if (tile.kind == Palette) {
            for (int x = 0; x < width; ++x) {
                highest = std::max(highest, from[x]);
                out[x] = colours[from[x]];
            }
        } else if (tile.kind == ThreeBytes) {
            for (int x = 0; x < width; ++x, from += 3)
                out[x] = 0xff000000u | quint32(from[0]) << 16 | quint32(from[1]) << 8 | from[2];
        } else {
            for (int x = 0; x < width; ++x)
                out[x] = qFromLittleEndian<quint32>(from + 4 * x) | opaque;
        }
    }
    // Every index must name a colour of the palette.
    if (tile.kind == Palette && highest >= tile.colours)
        return {};
    return image;
}

} // namespace kit
