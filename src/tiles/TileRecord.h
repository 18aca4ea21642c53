// The stored form of a large picture cut into tiles: what the build writes beside the
// program's largest pictures (the tablet's skin) and what the program draws them from,
// tile by tile, without decoding the picture. Standard C++ only, so that the picture
// generator and the window kit (kit/CompactPicture.h) share one definition of it.
//
// A tile of no more than 256 colours (most of a painted frame: flat faces and a few
// shades at their edges) keeps a palette and one byte a pixel; any other tile keeps three
// bytes a pixel, or four where the picture has transparency.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace tiles {

// A pixel as one 32-bit word 0xAARRGGBB: alpha, red, green and blue from the top byte
// down (the layout of Qt's QRgb).
using Pixel = std::uint32_t;

// The side of a tile in pixels. The tiles along the right and bottom edges are cut to the
// picture.
inline constexpr int kSide = 64;

// A picture's pixels, `width` to a row, each row `stride` pixels after the one before.
// With `alpha` the pixels carry straight (not premultiplied) transparency; without it
// their alpha byte is ignored.
struct PixelRows {
    const Pixel* first = nullptr;
    int width = 0;
    int height = 0;
    std::ptrdiff_t stride = 0;
    bool alpha = false;
};

// The record of a picture: empty for one without pixels.
std::vector<std::uint8_t> Write(const PixelRows& picture);

enum class Kind : std::uint8_t { Palette = 0, ThreeBytes = 1, FourBytes = 2 };

// One tile: where it lies in the picture, and where its palette and pixels lie in the
// record.
struct Tile {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    Kind kind = Kind::Palette;
    int colours = 0; // in its palette
    std::size_t paletteAt = 0;
    std::size_t pixelsAt = 0;

    // How many bytes its pixels take in the record.
    std::size_t PixelBytes() const;
};

// A record as read: the picture's size and where each of its tiles lies.
struct Layout {
    int width = 0;
    int height = 0;
    bool alpha = false;
    std::vector<Tile> tiles;
};

// Reads where everything lies in `record`. Nothing for bytes that are not such a record,
// are cut short or run on past its end; the pixels themselves are checked as a tile is
// unpacked. The layout keeps nothing of `record`: it is handed again to Unpack.
std::optional<Layout> Read(std::span<const std::uint8_t> record);

// Writes the pixels of `tile` of the record `record`, read as `layout`, to `out`, row by
// row, each row `stride` pixels after the one before: the pixels of an opaque picture
// with an alpha of 255, those of a picture with transparency premultiplied. False, with
// `out` undefined, where a pixel names a colour its tile's palette lacks.
bool Unpack(std::span<const std::uint8_t> record, const Layout& layout, const Tile& tile,
            Pixel* out, std::ptrdiff_t stride);

// `pixel` with its colour multiplied by its alpha, rounded as Qt's qPremultiply rounds.
Pixel Premultiply(Pixel pixel);

} // namespace tiles
