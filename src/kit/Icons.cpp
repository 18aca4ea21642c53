#include "kit/Icons.h"

#include "art/Art.h"
#include "kit/PictureSet.h"

#include <QGuiApplication>
#include <QPixmap>

namespace kit {

namespace {
// Every size in the ordinary set, and where a screen has twice the pixels or more, in the
// fine set too, as QIcon::addFile would add "@2x" files: the icon picks what suits the
// screen it is drawn on. A start on ordinary screens opens only the ordinary set.
template <typename Size> QIcon iconFrom(art::Icon which, std::initializer_list<Size> sizes)
{
    const bool fine = PictureSetFor(qApp->devicePixelRatio()) == 2;
    QIcon icon;
    for (Size size : sizes) {
        const QString path = art::IconPath(which, size.pixels());
        const QPixmap picture(path);
        if (!picture.isNull())
            icon.addPixmap(picture);
        if (fine) {
            const QPixmap twice = LoadPicture(path, 2);
            if (!twice.isNull() && twice.devicePixelRatio() == 2)
                icon.addPixmap(twice);
        }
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
