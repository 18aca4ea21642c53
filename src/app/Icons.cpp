/*
 * Builds icons from resource pictures, one for each size asked for, such as :/art/globe-16.png; a
 * size whose picture does not load is left out, so an icon can end up empty.
 */
#include "app/Icons.h"

#include <QPixmap>

namespace app {

namespace {
QIcon iconFrom(const char* name, std::initializer_list<int> sizes)
{
    QIcon icon;
    for (int size : sizes) {
        const QPixmap picture(QStringLiteral(":/art/%1-%2.png").arg(QLatin1String(name)).arg(size));
        if (!picture.isNull())
            icon.addPixmap(picture);
    }
    return icon;
}
} // namespace

QIcon HeroineIcon(std::initializer_list<int> sizes)
{
    return iconFrom("heroine", sizes);
}

QIcon GlobeIcon(std::initializer_list<int> sizes)
{
    return iconFrom("globe", sizes);
}

} // namespace app
