#include "kit/StoredPicture.h"

#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QResource>

namespace kit {

namespace {

QImage decode(const QString& resourcePath)
{
    QImageReader reader(resourcePath, QFileInfo(resourcePath).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

} // namespace

QPixmap StoredPicture(const QString& resourcePath)
{
    return QPixmap::fromImage(decode(resourcePath));
}

QImage StoredImage(const QString& resourcePath)
{
    return decode(resourcePath);
}

CompactPicture StoredCompactPicture(const QString& resourcePath)
{
    // A picture the build has stored ready-made beside itself is read, not decoded.
    if (const QResource tiles(resourcePath + QStringLiteral(".tiles")); tiles.isValid())
        if (CompactPicture stored = CompactPicture::FromStored(tiles.uncompressedData());
            !stored.isNull())
            return stored;
    return CompactPicture(decode(resourcePath));
}

} // namespace kit
