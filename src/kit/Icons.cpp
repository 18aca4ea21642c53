#include "kit/Icons.h"

#include "art/Art.h"

#include <QPixmap>

namespace kit {

namespace {
template <typename Size> QIcon iconFrom(art::Icon which, std::initializer_list<Size> sizes)
{
    QIcon icon;
    for (Size size : sizes) {
        const QPixmap picture(art::IconPath(which, size.pixels()));
        if (!picture.isNull())
            icon.addPixmap(picture);
    }
    return icon;
}
} // namespace

QIcon HeroineIcon(std::initializer_list<art::HeroineSize> sizes)
{
    return iconFrom(art::Icon::Heroine, sizes);
}

QIcon GlobeIcon(std::initializer_list<art::GlobeSize> sizes)
{
    return iconFrom(art::Icon::Globe, sizes);
}

} // namespace kit
