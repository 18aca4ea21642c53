#include "kit/Icons.h"

#include "art/Art.h"

#include <QPixmap>

namespace kit {

namespace {
QIcon iconFrom(QString (*pictureOf)(int size), std::initializer_list<int> sizes)
{
    QIcon icon;
    for (int size : sizes) {
        const QPixmap picture(pictureOf(size));
        if (!picture.isNull())
            icon.addPixmap(picture);
    }
    return icon;
}
} // namespace

QIcon HeroineIcon(std::initializer_list<int> sizes)
{
    return iconFrom(&art::HeroineIcon, sizes);
}

QIcon GlobeIcon(std::initializer_list<int> sizes)
{
    return iconFrom(&art::GlobeIcon, sizes);
}

} // namespace kit
