/*
 * Turns a resource path into an image, from which the pixmap and the compact picture are both made
 * unless ready-made tiles spare the decoding.
 */
#include "kit/StoredPicture.h"

#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QResource>

namespace kit {

QImage StoredImage(const QString& resourcePath)
{
    QImageReader reader(resourcePath, QFileInfo(resourcePath).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QPixmap StoredPicture(const QString& resourcePath)
{
    return QPixmap::fromImage(StoredImage(resourcePath));
}

CompactPicture StoredCompactPicture(const QString& resourcePath)
{
    // A picture the build has stored ready-made beside itself is read, not decoded.
    if (const QResource tiles(resourcePath + QStringLiteral(".tiles")); tiles.isValid())
        if (CompactPicture stored = CompactPicture::FromStored(tiles.uncompressedData());
            !stored.isNull())
            return stored;
    // Also reached when the tiles exist but FromStored makes a null picture of them.
    return CompactPicture(StoredImage(resourcePath));
}

} // namespace kit
