// Resource paths of the compiled pictures; azc-artgen writes files of these names.
#include "art/Art.h"

namespace art {

const QString kSkin = QStringLiteral(":/art/skin.bmp");
const QString kDesktop = QStringLiteral(":/art/desktop.jpg");
const QString kGameScreen = QStringLiteral(":/art/gamescreen.bmp");
const QString kMail = QStringLiteral(":/art/mail.bmp");
const QString kWebPage = QStringLiteral(":/art/webpage.bmp");
const QString kHandCursor = QStringLiteral(":/art/cursor-hand.png");

QString HeroineIcon(int size)
{
    return QStringLiteral(":/art/heroine-%1.png").arg(size);
}

QString GlobeIcon(int size)
{
    return QStringLiteral(":/art/globe-%1.png").arg(size);
}

} // namespace art
