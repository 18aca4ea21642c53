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
// would as one image. A picture read from its stored form draws its tiles straight from
// the stored bytes: it holds nothing of its own but where each tile lies, and the bytes
// of a resource of the program are the program file's own.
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
    // What the tiles' pixels and palettes take.
    qsizetype SizeInBytes() const;

    // The tiles as bytes (the ratio left out), for the build to store and the program to
    // read back without decoding the picture again. FromStored keeps (shares) `bytes` and
    // gives a null picture for bytes that are not such a record or are cut short; a tile
    // whose pixels turn out to name colours its palette lacks is drawn black.
    QByteArray Stored() const;
    static CompactPicture FromStored(const QByteArray& bytes);

private:
    struct Tile {
        QPoint at;    // in pixels
        QImage image; // the pixels, or null where they are read from m_stored
        QSize size;
        // Read from m_stored: where its record begins, the kind of tile, its palette's
        // colours and where they and the pixels lie.
        qsizetype recordAt = 0;
        quint8 kind = 0;
        quint16 colours = 0;
        qsizetype paletteAt = 0;
        qsizetype pixelsAt = 0;
    };
    // How many bytes the pixels of a tile read from m_stored take there.
    static qsizetype PixelBytes(const Tile& tile);
    // A tile's pixels in the format the painter copies fastest (RGB32, or premultiplied
    // ARGB32 for a picture with transparency); null when they are damaged. A palette
    // tile drawn as it is kept would be converted on every draw, and blended pixel by
    // pixel as if it had transparency.
    QImage pixels(const Tile& tile) const;

    std::vector<Tile> m_tiles;
    QByteArray m_stored; // the record the tiles without an image are read from
    QSize m_size;
    qreal m_ratio = 1;
    bool m_alpha = false;
};

} // namespace kit
