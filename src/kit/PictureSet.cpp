#include "kit/PictureSet.h"

#include "art/Art.h"
#include "kit/StoredPicture.h"

#include <QPainter>

namespace kit {

int PictureSetFor(qreal devicePixelRatio)
{
    return devicePixelRatio >= 1.5 ? 2 : 1;
}

namespace {

// The stored picture of the set nearest `devicePixelRatio`, else of set 1 (`set` says
// which); `stored` decodes one. Null when neither is there.
template <typename Picture>
Picture StoredOfSet(const QString& path, qreal devicePixelRatio, Picture (*stored)(const QString&),
                    int& set)
{
    set = PictureSetFor(devicePixelRatio);
    Picture picture;
    if (set != 1)
        picture = stored(art::AtScale(path, set));
    if (picture.isNull()) {
        set = 1;
        picture = stored(path);
    }
    return picture;
}

// LoadPicture for a picture kept as a pixmap or as an image: `stored` decodes one.
template <typename Picture>
Picture LoadFromSet(const QString& path, qreal devicePixelRatio, Picture (*stored)(const QString&))
{
    if (!(devicePixelRatio > 0))
        devicePixelRatio = 1;
    int set = 1;
    Picture picture = StoredOfSet(path, devicePixelRatio, stored, set);
    if (picture.isNull())
        return picture;
    picture.setDevicePixelRatio(set);
    if (devicePixelRatio == set)
        return picture;
    const QSize logical = picture.size() / set;
    const QSize pixels(qRound(logical.width() * devicePixelRatio),
                       qRound(logical.height() * devicePixelRatio));
    Picture scaled = picture.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(devicePixelRatio);
    return scaled;
}

} // namespace

QPixmap LoadPicture(const QString& path, qreal devicePixelRatio)
{
    return LoadFromSet(path, devicePixelRatio, &StoredPicture);
}

QImage LoadPictureImage(const QString& path, qreal devicePixelRatio)
{
    return LoadFromSet(path, devicePixelRatio, &StoredImage);
}

CompactPicture LoadCompactPicture(const QString& path, qreal devicePixelRatio)
{
    // A set at its own ratio as it is stored (its tiles made at build time); a ratio
    // between or beyond the sets goes by way of a scaled image.
    if (!(devicePixelRatio > 0) || devicePixelRatio == 1)
        return StoredCompactPicture(path);
    if (devicePixelRatio == 2)
        if (CompactPicture fine = StoredCompactPicture(art::AtScale(path, 2)); !fine.isNull()) {
            fine.setDevicePixelRatio(2);
            return fine;
        }
    return CompactPicture(LoadPictureImage(path, devicePixelRatio));
}

CompactPicture LoadCompactPicture(const QString& path, qreal devicePixelRatio,
                                  const SeenPart& seen)
{
    if (!seen || !(devicePixelRatio > 0) || devicePixelRatio == 1 || devicePixelRatio == 2)
        return LoadCompactPicture(path, devicePixelRatio);
    int set = 1;
    const QImage picture = StoredOfSet(path, devicePixelRatio, &StoredImage, set);
    if (picture.isNull())
        return {};
    // What is not seen becomes transparent; scaled with its alpha, each pixel is the
    // average of the seen pixels under it, weighted by how much of it they cover.
    QImage masked = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    masked.setDevicePixelRatio(1); // the seen part is in the set's own pixels
    {
        QPainter painter(&masked);
        painter.setCompositionMode(QPainter::CompositionMode_Clear);
        painter.setClipRegion(QRegion(masked.rect()) - seen(set));
        painter.fillRect(masked.rect(), Qt::transparent);
    }
    const QSize pixels(qRound(picture.width() / set * devicePixelRatio),
                       qRound(picture.height() / set * devicePixelRatio));
    QImage scaled = masked.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                        .convertToFormat(QImage::Format_ARGB32);
    // Opaque again, each pixel in the colour of the seen part under it.
    for (int y = 0; y < scaled.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(scaled.scanLine(y));
        for (int x = 0; x < scaled.width(); ++x)
            line[x] = qAlpha(line[x]) == 0 ? qRgb(0, 0, 0)
                                           : qRgb(qRed(line[x]), qGreen(line[x]), qBlue(line[x]));
    }
    QImage opaque = scaled.convertToFormat(QImage::Format_RGB32);
    opaque.setDevicePixelRatio(devicePixelRatio);
    return CompactPicture(opaque);
}

void DrawPicturePart(QPainter& painter, const QRect& area, const QPixmap& picture)
{
    const qreal ratio = picture.devicePixelRatio();
    painter.drawPixmap(QRectF(area), picture,
                       QRectF(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio));
}

} // namespace kit
