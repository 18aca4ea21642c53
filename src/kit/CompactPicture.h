// A large picture held in little memory for as long as it is drawn, pixel for pixel the
// same as the picture it was made from.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QSize>

#include <vector>

class QPainter;

namespace kit {

// The picture is cut into tiles of kTile x kTile pixels. A tile with no more than 256
// colours (most of a painted frame: flat faces and a few shades at their edges) keeps a
// palette and one byte a pixel; any other tile keeps three bytes a pixel, or four where
// the picture has transparency. The tablet's skin keeps about three eighths of what it
// would as one image. A picture read from its stored form keeps its tiles as stored,
// packed, and unpacks each as it is drawn: it holds hardly more than the stored bytes,
// which for a resource of the program are the program file's own.
class CompactPicture {
public:
    static constexpr int kTile = 64;

    CompactPicture() = default;
    explicit CompactPicture(const QImage& picture);

    bool isNull() const { return m_size.isEmpty(); }
    // In pixels, and as many pixels to a logical pixel as the picture it was made from.
    QSize size() const { return m_size; }
    qreal devicePixelRatio() const { return m_ratio; }
    void setDevicePixelRatio(qreal ratio);

    // Draws the tiles that meet `area` (logical pixels), the picture's top left at the
    // painter's origin.
    void Draw(QPainter& painter, const QRect& area) const;
    // The picture again as one image.
    QImage ToImage() const;
    // What the tiles' pixels and palettes take, packed or not.
    qsizetype SizeInBytes() const;

    // The tiles as bytes (the ratio left out), for the build to store and the program to
    // read back without decoding the picture again. FromStored keeps (shares) `bytes` and
    // gives a null picture for bytes that are not such a record or are cut short; a tile
    // whose packed pixels turn out damaged when it is unpacked is drawn black.
    QByteArray Stored() const;
    static CompactPicture FromStored(const QByteArray& bytes);

private:
    struct Tile {
        QPoint at;    // in pixels
        QImage image; // the pixels, or null while they stay packed in m_stored
        QSize size;
        // Packed: where its record begins in m_stored, the kind of tile, its palette's
        // colours and where they and the packed pixels lie.
        qsizetype recordAt = 0;
        quint8 kind = 0;
        quint16 colours = 0;
        qsizetype paletteAt = 0;
        qsizetype packedAt = 0;
        qsizetype packedSize = 0;
    };
    // A tile's pixels, unpacked where they are packed; null when they are damaged.
    QImage pixels(const Tile& tile) const;

    std::vector<Tile> m_tiles;
    QByteArray m_stored; // the record the packed tiles are read from
    QSize m_size;
    qreal m_ratio = 1;
    bool m_alpha = false;
};

} // namespace kit
