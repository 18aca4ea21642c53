// Resource paths of the compiled pictures; azc-artgen writes files of these names.
#include "art/Art.h"

namespace art {

const QString kSkin = QStringLiteral(":/art/skin.bmp");
const QString kDesktop = QStringLiteral(":/art/desktop.jpg");
const QString kGameScreen = QStringLiteral(":/art/gamescreen.bmp");
const QString kMail = QStringLiteral(":/art/mail.bmp");
const QString kHandCursor = QStringLiteral(":/art/cursor-hand.png");
const QString kPortraitFemale = QStringLiteral(":/art/portrait-female.bmp");
const QString kPortraitMale = QStringLiteral(":/art/portrait-male.bmp");
const QString kHeroineBesideDefault = QStringLiteral(":/art/heroine-beside-default.bmp");
const QString kHeroineBesideOwn = QStringLiteral(":/art/heroine-beside-own.bmp");
const QString kSurvivorFront = QStringLiteral(":/art/outfit-survivor-front.jpg");
const QString kSurvivorBack = QStringLiteral(":/art/outfit-survivor-back.jpg");
const QString kClassicFront = QStringLiteral(":/art/outfit-classic-front.jpg");
const QString kClassicBack = QStringLiteral(":/art/outfit-classic-back.jpg");

QString HeroineIcon(int size)
{
    return QStringLiteral(":/art/heroine-%1.png").arg(size);
}

QString GlobeIcon(int size)
{
    return QStringLiteral(":/art/globe-%1.png").arg(size);
}

} // namespace art
