#include "app/Fonts.h"

#include <QFile>
#include <QFontDatabase>

namespace app {

void LoadProgramFonts()
{
    // Wine ships metric-compatible free versions of Tahoma, regular and bold.
    static const char* const candidates[] = {
        "/usr/share/wine/fonts/tahoma.ttf",
        "/usr/share/wine/fonts/tahomabd.ttf",
    };
    for (const char* path : candidates)
        if (QFile::exists(QString::fromLatin1(path)))
            QFontDatabase::addApplicationFont(QString::fromLatin1(path));
    // Wine's "MS Sans Serif" is a single bitmap size without a bold face, so bold group
    // captions would come out regular. Windows itself draws the old bitmap font with a
    // scalable sans serif today; Tahoma is the closest one we have.
    if (!QFontDatabase::families().contains(QStringLiteral("MS Sans Serif")))
        QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                                   {QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans")});
}

QFont WindowFont()
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    return font;
}

QFont Tahoma(int pixelHeight, bool bold)
{
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

} // namespace app
