#include "platform/PictureChecks.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

namespace platform {

namespace {

std::uint32_t le16(QByteArrayView bytes, qsizetype at)
{
    return std::uint32_t(std::uint8_t(bytes[at])) | std::uint32_t(std::uint8_t(bytes[at + 1])) << 8;
}

std::uint32_t le32(QByteArrayView bytes, qsizetype at)
{
    return le16(bytes, at) | le16(bytes, at + 2) << 16;
}

std::uint8_t byteAt(QByteArrayView bytes, qsizetype at)
{
    return std::uint8_t(bytes[at]);
}

// A bitmap's headers as Qt's reader takes them, and where it then reads the pixels.
struct BitmapLayout {
    qint64 width = 0;
    qint64 height = 0; // negative: stored from the top
    int bitsPerPixel = 0;
    int compression = 0;
    qint64 pixelsAt = 0; // where the reader starts on the pixels
};

constexpr int kRgb = 0, kRle8 = 1, kRle4 = 2, kBitfields = 3, kAlphaBitfields = 6;

// Nothing for what is no bitmap or has headers the reader refuses: it judges those.
std::optional<BitmapLayout> layoutOf(QByteArrayView bytes)
{
    // File header (14 bytes), then an info header whose first field is its own size.
    if (bytes.size() < 18 || bytes[0] != 'B' || bytes[1] != 'M')
        return std::nullopt;
    const qint64 offset = le32(bytes, 10);
    const qint64 infoSize = le32(bytes, 14);
    BitmapLayout bitmap;
    qint64 coloursUsed = 0;
    // The reader knows four sizes of the info header; any other it reads as the old
    // OS/2 header, whose width and height are 16 bits and whose pixels are uncompressed.
    if (infoSize == 40 || infoSize == 64 || infoSize == 108 || infoSize == 124) {
        if (bytes.size() < 50)
            return std::nullopt;
        bitmap.width = std::int32_t(le32(bytes, 18));
        bitmap.height = std::int32_t(le32(bytes, 22));
        bitmap.bitsPerPixel = int(le16(bytes, 28));
        bitmap.compression = int(le32(bytes, 30));
        coloursUsed = le32(bytes, 46);
    } else {
        if (bytes.size() < 26)
            return std::nullopt;
        bitmap.width = std::int16_t(le16(bytes, 18));
        bitmap.height = std::int16_t(le16(bytes, 20));
        bitmap.bitsPerPixel = int(le16(bytes, 24));
    }
    if (bitmap.width <= 0 || bitmap.height == 0)
        return std::nullopt;
    // After the info header: the colour masks, where the header does not hold them, then
    // the colour table of a picture of up to 8 bits. The pixels start at the file's offset,
    // unless that lies before what was read so far.
    qint64 at = 14 + infoSize;
    const bool masks = bitmap.compression == kBitfields || bitmap.compression == kAlphaBitfields;
    if (infoSize < 108 && masks && (bitmap.bitsPerPixel == 16 || bitmap.bitsPerPixel == 32))
        at += bitmap.compression == kAlphaBitfields ? 16 : 12;
    if (bitmap.bitsPerPixel <= 8)
        at += (coloursUsed ? coloursUsed : qint64(1) << bitmap.bitsPerPixel) *
              (infoSize == 12 ? 3 : 4);
    bitmap.pixelsAt = std::max(offset, at);
    return bitmap;
}

// Follows the run-length codes of an RLE8 or RLE4 bitmap as Qt's reader does, byte for
// byte: the same jumps, the same clipping of runs (measured against the end of the
// picture's first row in memory, as the reader measures them), the same early end. Marks
// in `written` (one byte per byte of the picture's memory, rows from the bottom up, when
// given) what the reader writes. False when the codes run out of bytes before they end.
bool followRunLengths(QByteArrayView bytes, const BitmapLayout& bitmap, std::vector<char>* written)
{
    const qint64 w = bitmap.width;
    const qint64 h = std::llabs(bitmap.height);
    const qint64 rowBytes = (w + 3) / 4 * 4; // an 8-bit picture's row in memory
    const bool four = bitmap.compression == kRle4;
    qint64 at = bitmap.pixelsAt;
    const auto next = [&](std::uint8_t& byte) {
        if (at >= bytes.size())
            return false;
        byte = byteAt(bytes, at++);
        return true;
    };
    const auto mark = [&](qint64 from, qint64 count) {
        if (written && count > 0)
            std::fill_n(written->begin() + from, count, char(1));
    };
    qint64 x = 0, y = 0;
    qint64 p = (h - 1) * rowBytes;
    const qint64 end = p + w;
    while (y < h) {
        std::uint8_t b = 0;
        if (!next(b))
            return false;
        if (b != 0) { // a run of one colour (RLE4: of two alternating)
            const qint64 count = std::min<qint64>(b, end - p);
            if (!next(b))
                return false;
            mark(p, count);
            x += count;
            p += count;
            continue;
        }
        if (!next(b))
            return false;
        if (b == 1) // end of the bitmap
            break;
        if (b == 0) { // end of the row
            x = 0;
            ++y;
            p = (h - y - 1) * rowBytes;
            continue;
        }
        if (b == 2) { // a jump to the right and up
            std::uint8_t dx = 0, dy = 0;
            if (!next(dx) || !next(dy))
                return false;
            x += dx;
            y += dy;
            if (x >= w)
                x = w - 1;
            if (y >= h)
                y = h - 1;
            p = (h - y - 1) * rowBytes + x;
            continue;
        }
        // Pixels given one by one, padded to a whole number of 16-bit words.
        const qint64 count = std::min<qint64>(b, end - p);
        const qint64 stored = four ? (count + 1) / 2 : count;
        if (at + stored > bytes.size())
            return false;
        at += stored;
        const bool padded = four ? (((count & 3) + 1) & 2) == 2 : (count & 1) == 1;
        if (padded)
            ++at; // the reader takes the pad byte when there is one, and goes on without
        mark(p, count);
        x += count;
        p += count;
    }
    return true;
}

} // namespace

bool BitmapIsWhole(QByteArrayView bytes)
{
    const std::optional<BitmapLayout> bitmap = layoutOf(bytes);
    if (!bitmap)
        return true;
    switch (bitmap->compression) {
    case kRgb: // uncompressed rows, each padded to four bytes
    case kBitfields:
    case kAlphaBitfields: {
        const qint64 rowBytes = (bitmap->width * bitmap->bitsPerPixel + 31) / 32 * 4;
        return bytes.size() >= bitmap->pixelsAt + rowBytes * std::llabs(bitmap->height);
    }
    case kRle8:
    case kRle4:
        // Only the codes themselves tell where they end.
        return followRunLengths(bytes, *bitmap, nullptr);
    default:
        return true;
    }
}

void DefineUnwrittenPixels(QByteArrayView bytes, QImage& image)
{
    const std::optional<BitmapLayout> bitmap = layoutOf(bytes);
    if (!bitmap || (bitmap->compression != kRle8 && bitmap->compression != kRle4) ||
        image.format() != QImage::Format_Indexed8 || image.width() != bitmap->width ||
        image.height() != std::llabs(bitmap->height))
        return;
    const qint64 h = image.height();
    const qint64 rowBytes = (bitmap->width + 3) / 4 * 4;
    std::vector<char> written(std::size_t(rowBytes * h), 0);
    followRunLengths(bytes, *bitmap, &written);
    for (qint64 row = 0; row < h; ++row) {
        // Memory rows run from the bottom up, unless the picture is stored from the top.
        const qint64 memoryRow = bitmap->height < 0 ? h - 1 - row : row;
        const char* done = written.data() + memoryRow * rowBytes;
        uchar* line = image.scanLine(int(row));
        for (qint64 x = 0; x < bitmap->width; ++x)
            if (!done[x])
                line[x] = 0;
    }
}

bool JpegIsWhole(QByteArrayView bytes)
{
    const qsizetype size = bytes.size();
    if (size < 2 || byteAt(bytes, 0) != 0xFF || byteAt(bytes, 1) != 0xD8)
        return true;
    // Walk the segments from marker to marker until the end-of-image marker.
    qsizetype at = 2;
    while (at < size) {
        if (byteAt(bytes, at) != 0xFF) { // stray bytes between segments: the decoder skips them
            ++at;
            continue;
        }
        while (at < size && byteAt(bytes, at) == 0xFF) // fill bytes before a marker
            ++at;
        if (at >= size)
            return false;
        const std::uint8_t marker = byteAt(bytes, at++);
        if (marker == 0xD9) // end of image
            return true;
        if (marker == 0x00 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7))
            continue; // markers without a segment
        if (at + 2 > size)
            return false;
        const qsizetype length = qsizetype(byteAt(bytes, at)) << 8 | byteAt(bytes, at + 1);
        if (length < 2)
            return false;
        at += length;
        if (at > size)
            return false;
        if (marker != 0xDA)
            continue;
        // Start of scan: coded data follows up to the next marker. Inside it a 0xFF is
        // followed by a stuffed 0x00 or a restart marker.
        while (at < size) {
            const void* found = std::memchr(bytes.data() + at, 0xFF, std::size_t(size - at));
            if (!found)
                return false;
            at = static_cast<const char*>(found) - bytes.data();
            if (at + 1 >= size)
                return false;
            const std::uint8_t next = byteAt(bytes, at + 1);
            if (next == 0x00 || (next >= 0xD0 && next <= 0xD7))
                at += 2;
            else
                break; // a marker (possibly after fill bytes)
        }
    }
    return false;
}

} // namespace platform
