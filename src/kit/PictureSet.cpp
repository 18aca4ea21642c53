#include "kit/PictureSet.h"

#include "art/Art.h"
#include "kit/StoredPicture.h"

#include <QPainter>

namespace kit {

int PictureSetFor(qreal devicePixelRatio)
{
    return devicePixelRatio >= 1.5 ? 2 : 1;
}

QPixmap LoadPicture(const QString& path, qreal devicePixelRatio)
{
    if (!(devicePixelRatio > 0))
        devicePixelRatio = 1;
    int set = PictureSetFor(devicePixelRatio);
    QPixmap picture;
    if (set != 1)
        picture = StoredPicture(art::AtScale(path, set));
    if (picture.isNull()) {
        set = 1;
        picture = StoredPicture(path);
    }
    if (picture.isNull())
        return picture;
    picture.setDevicePixelRatio(set);
    if (devicePixelRatio == set)
        return picture;
    const QSize logical = picture.size() / set;
    const QSize pixels(qRound(logical.width() * devicePixelRatio),
                       qRound(logical.height() * devicePixelRatio));
    QPixmap scaled = picture.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(devicePixelRatio);
    return scaled;
}

void DrawPicturePart(QPainter& painter, const QRect& area, const QPixmap& picture)
{
    const qreal ratio = picture.devicePixelRatio();
    painter.drawPixmap(QRectF(area), picture,
                       QRectF(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio));
}

} // namespace kit
