#include "platform/PictureChecks.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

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

} // namespace

bool BitmapIsWhole(QByteArrayView bytes)
{
    // File header (14 bytes), then an info header whose first field is its own size.
    if (bytes.size() < 18 || bytes[0] != 'B' || bytes[1] != 'M')
        return true;
    const qint64 pixelOffset = le32(bytes, 10);
    const qint64 infoSize = le32(bytes, 14);
    qint64 width = 0, height = 0, bitsPerPixel = 0, compression = 0, imageSize = 0;
    if (infoSize == 12 && bytes.size() >= 26) { // the old OS/2 header
        width = le16(bytes, 18);
        height = le16(bytes, 20);
        bitsPerPixel = le16(bytes, 24);
    } else if (infoSize >= 40 && bytes.size() >= 38) {
        width = std::int32_t(le32(bytes, 18));
        height = std::int32_t(le32(bytes, 22));
        bitsPerPixel = le16(bytes, 28);
        compression = le32(bytes, 30);
        imageSize = le32(bytes, 34);
    } else {
        return true;
    }
    qint64 pixelBytes = 0;
    switch (compression) {
    case 0: // uncompressed rows, each padded to four bytes; negative height: top-down
    case 3: // the same, with colour masks
    case 6:
        pixelBytes = (std::llabs(width) * bitsPerPixel + 31) / 32 * 4 * std::llabs(height);
        break;
    case 1: // run-length coded: only the header's own count says how much there is
    case 2:
        pixelBytes = imageSize;
        break;
    default:
        return true;
    }
    // The reader goes to the pixel offset, unless that lies inside the headers.
    const qint64 start = std::max(pixelOffset, 14 + infoSize);
    return bytes.size() >= start + pixelBytes;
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
