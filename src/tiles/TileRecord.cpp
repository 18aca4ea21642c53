#include "tiles/TileRecord.h"

#include <algorithm>
#include <array>

namespace tiles {

namespace {

// The record: a header, then the tiles row by row, each a kind byte and its pixels.
//   header   "AZCP", version (u16), tile side (u16), width, height (u32), transparency (u8)
//   kind 0   palette: colour count (u16), the colours (u32 each, straight alpha); one
//            byte a pixel
//   kind 1   three bytes a pixel: red, green, blue
//   kind 2   four bytes a pixel (premultiplied ARGB as a u32)
// and then the pixels, their rows one after the other. Numbers are little-endian. The
// pixels are stored as they are, not compressed: the program draws each tile straight
// from the record, which for a picture compiled into it is the program file itself,
// mapped. Unpacking compressed tiles took longer than the rest of the skin's first paint.
constexpr std::uint8_t kMagic[4] = {'A', 'Z', 'C', 'P'};
constexpr std::uint16_t kVersion = 2;
constexpr std::uint32_t kLargestSide = 1u << 15;
constexpr Pixel kOpaque = 0xff000000u;

template <typename T> void Put(std::vector<std::uint8_t>& out, T value)
{
    for (std::size_t i = 0; i < sizeof(T); ++i)
        out.push_back(std::uint8_t(std::uint32_t(value) >> (8 * i)));
}

template <typename T> T Get(const std::uint8_t* at)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i)
        value |= std::uint32_t(at[i]) << (8 * i);
    return T(value);
}

// Reads from a record, refusing to run past its end.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : m_bytes(bytes) {}
    template <typename T> bool Get(T& value)
    {
        const std::uint8_t* at = Take(sizeof(T));
        if (at)
            value = tiles::Get<T>(at);
        return at != nullptr;
    }
    const std::uint8_t* Take(std::size_t size)
    {
        if (m_bytes.size() - m_at < size)
            return nullptr;
        const std::uint8_t* at = m_bytes.data() + m_at;
        m_at += size;
        return at;
    }
    bool AtEnd() const { return m_at == m_bytes.size(); }
    std::size_t At() const { return m_at; }

private:
    std::span<const std::uint8_t> m_bytes;
    std::size_t m_at = 0;
};

// Appends the tile of `picture` at x, y of the given size: with a palette when it has no
// more than 256 colours.
void WriteTile(std::vector<std::uint8_t>& out, const PixelRows& picture, int x, int y, int width,
               int height)
{
    const Pixel opaque = picture.alpha ? 0 : kOpaque;
    auto pixel = [&](int column, int row) {
        return picture.first[(y + row) * picture.stride + x + column] | opaque;
    };

    // Colours seen so far, by an open hash of four times the palette's room.
    constexpr unsigned kSlots = 1024;
    std::array<Pixel, kSlots> colours{};
    std::array<std::uint8_t, kSlots> indices{};
    std::array<bool, kSlots> taken{};
    std::array<Pixel, 256> palette{};
    int count = 0;
    std::array<std::uint8_t, kSide * kSide> indexed{};
    bool fits = true;
    for (int row = 0; row < height && fits; ++row)
        for (int column = 0; column < width; ++column) {
            const Pixel colour = pixel(column, row);
            unsigned slot = (colour * 2654435761u) >> 22; // Fibonacci hash to 10 bits
            while (taken[slot] && colours[slot] != colour)
                slot = (slot + 1) % kSlots;
            if (!taken[slot]) {
                if (count == 256) {
                    fits = false;
                    break;
                }
                taken[slot] = true;
                colours[slot] = colour;
                indices[slot] = std::uint8_t(count);
                palette[std::size_t(count++)] = colour;
            }
            indexed[std::size_t(row * width + column)] = indices[slot];
        }

    if (fits) {
        Put<std::uint8_t>(out, std::uint8_t(Kind::Palette));
        Put<std::uint16_t>(out, std::uint16_t(count));
        for (int i = 0; i < count; ++i)
            Put<std::uint32_t>(out, palette[std::size_t(i)]);
        out.insert(out.end(), indexed.begin(), indexed.begin() + width * height);
        return;
    }
    Put<std::uint8_t>(out, std::uint8_t(picture.alpha ? Kind::FourBytes : Kind::ThreeBytes));
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column) {
            const Pixel colour = pixel(column, row);
            if (picture.alpha) {
                Put<std::uint32_t>(out, Premultiply(colour));
            } else {
                out.push_back(std::uint8_t(colour >> 16));
                out.push_back(std::uint8_t(colour >> 8));
                out.push_back(std::uint8_t(colour));
            }
        }
}

} // namespace

std::size_t Tile::PixelBytes() const
{
    const std::size_t perPixel = kind == Kind::Palette ? 1 : kind == Kind::ThreeBytes ? 3 : 4;
    return std::size_t(width) * std::size_t(height) * perPixel;
}

std::vector<std::uint8_t> Write(const PixelRows& picture)
{
    std::vector<std::uint8_t> out;
    if (!picture.first || picture.width <= 0 || picture.height <= 0)
        return out;
    // Room for the header and one byte a pixel: most tiles fit a palette.
    out.reserve(64 + std::size_t(picture.width) * std::size_t(picture.height));
    out.insert(out.end(), std::begin(kMagic), std::end(kMagic));
    Put<std::uint16_t>(out, kVersion);
    Put<std::uint16_t>(out, std::uint16_t(kSide));
    Put<std::uint32_t>(out, std::uint32_t(picture.width));
    Put<std::uint32_t>(out, std::uint32_t(picture.height));
    Put<std::uint8_t>(out, picture.alpha ? 1 : 0);
    for (int y = 0; y < picture.height; y += kSide)
        for (int x = 0; x < picture.width; x += kSide)
            WriteTile(out, picture, x, y, std::min(kSide, picture.width - x),
                      std::min(kSide, picture.height - y));
    return out;
}

std::optional<Layout> Read(std::span<const std::uint8_t> record)
{
    Reader in(record);
    const std::uint8_t* magic = in.Take(sizeof kMagic);
    std::uint16_t version = 0, side = 0;
    std::uint32_t width = 0, height = 0;
    std::uint8_t alpha = 0;
    if (!magic || !std::equal(std::begin(kMagic), std::end(kMagic), magic) || !in.Get(version) ||
        version != kVersion || !in.Get(side) || side != kSide || !in.Get(width) ||
        !in.Get(height) || !in.Get(alpha) || alpha > 1 || width == 0 || height == 0 ||
        width > kLargestSide || height > kLargestSide)
        return std::nullopt;
    Layout layout;
    layout.width = int(width);
    layout.height = int(height);
    layout.alpha = alpha == 1;
    for (int y = 0; y < layout.height; y += kSide)
        for (int x = 0; x < layout.width; x += kSide) {
            Tile tile;
            tile.x = x;
            tile.y = y;
            tile.width = std::min(kSide, layout.width - x);
            tile.height = std::min(kSide, layout.height - y);
            std::uint8_t kind = 0;
            if (!in.Get(kind) || kind > std::uint8_t(Kind::FourBytes))
                return std::nullopt;
            tile.kind = Kind(kind);
            if (tile.kind == Kind::Palette) {
                std::uint16_t colours = 0;
                if (!in.Get(colours) || colours == 0 || colours > 256)
                    return std::nullopt;
                tile.colours = colours;
                tile.paletteAt = in.At();
                if (!in.Take(std::size_t(colours) * sizeof(Pixel)))
                    return std::nullopt;
            }
            tile.pixelsAt = in.At();
            if (!in.Take(tile.PixelBytes()))
                return std::nullopt;
            layout.tiles.push_back(tile);
        }
    if (!in.AtEnd())
        return std::nullopt;
    return layout;
}

bool Unpack(std::span<const std::uint8_t> record, const Layout& layout, const Tile& tile,
            Pixel* out, std::ptrdiff_t stride)
{
    if (tile.pixelsAt > record.size() || record.size() - tile.pixelsAt < tile.PixelBytes() ||
        (tile.kind == Kind::Palette &&
         (tile.paletteAt > record.size() ||
          record.size() - tile.paletteAt < std::size_t(tile.colours) * sizeof(Pixel))))
        return false;
    // Opaque pixels keep an alpha of 255 whatever the record says.
    const Pixel opaque = layout.alpha ? 0 : kOpaque;
    std::array<Pixel, 256> colours{};
    if (tile.kind == Kind::Palette)
        for (int i = 0; i < std::min(tile.colours, 256); ++i) {
            const Pixel colour = Get<Pixel>(record.data() + tile.paletteAt + sizeof(Pixel) * i);
            colours[std::size_t(i)] = layout.alpha ? Premultiply(colour) : colour | opaque;
        }
    const std::size_t row = tile.PixelBytes() / std::size_t(tile.height);
    std::uint8_t highest = 0;
    for (int line = 0; line < tile.height; ++line) {
        const std::uint8_t* from = record.data() + tile.pixelsAt + row * std::size_t(line);
        Pixel* to = out + stride * line;
        switch (tile.kind) {
        case Kind::Palette:
            for (int x = 0; x < tile.width; ++x) {
                highest = std::max(highest, from[x]);
                to[x] = colours[from[x]];
            }
            break;
        case Kind::ThreeBytes:
            for (int x = 0; x < tile.width; ++x, from += 3)
                to[x] = kOpaque | Pixel(from[0]) << 16 | Pixel(from[1]) << 8 | from[2];
            break;
        case Kind::FourBytes:
            for (int x = 0; x < tile.width; ++x)
                to[x] = Get<Pixel>(from + 4 * x) | opaque;
            break;
        }
    }
    // Every index must name a colour of the palette.
    return tile.kind != Kind::Palette || highest < tile.colours;
}

Pixel Premultiply(Pixel pixel)
{
    const Pixel alpha = pixel >> 24;
    Pixel redBlue = (pixel & 0xff00ff) * alpha;
    redBlue = ((redBlue + ((redBlue >> 8) & 0xff00ff) + 0x800080) >> 8) & 0xff00ff;
    Pixel green = ((pixel >> 8) & 0xff) * alpha;
    green = (green + ((green >> 8) & 0xff) + 0x80) & 0xff00;
    return alpha << 24 | green | redBlue;
}

} // namespace tiles
