#include "kit/Fonts.h"

#include <QFile>
#include <QFontDatabase>

namespace kit {

void LoadProgramFonts()
{
    // Wine ships a metric-compatible free Tahoma. Its bold face is only wider, not
    // heavier, so bold text reads better emboldened from the regular face, which is what
    // the font engine does when no bold face is registered.
    const QString tahoma = QStringLiteral("/usr/share/wine/fonts/tahoma.ttf");
    if (QFile::exists(tahoma))
        QFontDatabase::addApplicationFont(tahoma);
    // Wine's "MS Sans Serif" is a single bitmap size without a bold face, so bold group
    // captions would come out regular. Windows itself draws the old bitmap font with a
    // scalable sans serif today; Tahoma is the closest one we have. A family that is
    // installed is always taken before its substitutes, so they are named without asking
    // the font database, which would have to look at every family to answer.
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

} // namespace kit
