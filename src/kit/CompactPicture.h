// A large picture held in little memory for as long as it is drawn, pixel for pixel the
// same as the picture it was made from.
#pragma once

#include "tiles/TileRecord.h"

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QSize>

#include <vector>

class QPainter;

namespace kit {

// The picture is held as its tile record (tiles/TileRecord.h): tiles of 64 x 64 pixels,
// each with a palette and one byte a pixel where it has no more than 256 colours. The
// tablet's skin keeps about three eighths of what it would as one image. Each tile is
// turned into 32-bit pixels as it is drawn. A picture read from a stored record draws
// straight from those bytes and holds nothing of its own but where each tile lies: the
// bytes of a resource of the program are the program file's own.
class CompactPicture {
public:
    CompactPicture() = default;
    explicit CompactPicture(const QImage& picture);

    bool isNull() const { return m_size.isEmpty(); }
    // In pixels, and as many pixels to a logical pixel as the picture it was made from.
    QSize size() const { return m_size; }
    qreal devicePixelRatio() const { return m_ratio; }
    void setDevicePixelRatio(qreal ratio) { m_ratio = ratio; }

    // Draws the tiles that meet `area` (logical pixels), the picture's top left at the
    // painter's origin.
    void Draw(QPainter& painter, const QRect& area) const;
    // The picture again as one image.
    QImage ToImage() const;
    // What the tiles' pixels and palettes take.
    qsizetype SizeInBytes() const;

    // The tile record (the ratio left out), for the build to store and the program to
    // read back without decoding the picture again. FromStored keeps (shares) `bytes` and
    // gives a null picture for bytes that are not such a record or are cut short; a tile
    // whose pixels turn out to name colours its palette lacks is drawn black.
    QByteArray Stored() const { return m_record; }
    static CompactPicture FromStored(const QByteArray& bytes);

private:
    // A tile's pixels in the format the painter copies fastest (RGB32, or premultiplied
    // ARGB32 for a picture with transparency); null when they are damaged.
    QImage pixels(const tiles::Tile& tile) const;

    QByteArray m_record;
    tiles::Layout m_layout;
    QSize m_size;
    qreal m_ratio = 1;
};

} // namespace kit
