#include "kit/Fonts.h"

#include "kit/BoldFace.h"

#include <QFile>
#include <QFontDatabase>

namespace kit {

namespace {

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

void LoadProgramFonts()
{
    // Wine ships a metric-compatible free Tahoma. Its bold face has the advance widths of
    // Windows' bold Tahoma, which the fixed widths of bold labels and the places of the
    // texts that follow bold ones were made for, but not its weight; emboldening the
    // regular face gives the weight without the widths, about an eighth narrower. So bold
    // text is drawn at the bold face's advances and emboldened (kit/BoldFace.h).
    const QString folder = QStringLiteral("/usr/share/wine/fonts/");
    if (const QByteArray regular = ReadFile(folder + QStringLiteral("tahoma.ttf"));
        !regular.isEmpty()) {
        QFontDatabase::addApplicationFontFromData(regular);
        if (const QByteArray bold = ReadFile(folder + QStringLiteral("tahomabd.ttf"));
            !bold.isEmpty())
            QFontDatabase::addApplicationFontFromData(PrepareBoldFace(regular, bold));
    }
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
