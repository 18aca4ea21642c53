// A large picture held in little memory for as long as it is drawn, pixel for pixel the
// same as the picture it was made from.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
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
// would as one image.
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
    // read back without decoding the picture again; FromStored gives a null picture for
    // bytes that are not such a record, cut short or damaged.
    QByteArray Stored() const;
    static CompactPicture FromStored(QByteArrayView bytes);

private:
    struct Tile {
        QPoint at; // in pixels
        QImage image;
    };
    std::vector<Tile> m_tiles;
    QSize m_size;
    qreal m_ratio = 1;
    bool m_alpha = false;
};

} // namespace kit
