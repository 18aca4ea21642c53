// Resource paths of the compiled pictures, from the table azc-artgen draws from.
#include "art/Art.h"

// The pictures live in this static library; registering them from here keeps the
// linker from dropping them, as an unreferenced resource object would be.
int qInitResources_art();

namespace art {

namespace {
[[maybe_unused]] const int kRegistered = qInitResources_art();

QString resource(std::string_view file)
{
    return QStringLiteral(":/art/") + QString::fromLatin1(file.data(), qsizetype(file.size()));
}
} // namespace

const QString kSkin = resource(FileOf(Picture::Skin));
const QString kDesktop = resource(FileOf(Picture::Desktop));
const QString kGameScreen = resource(FileOf(Picture::GameScreen));
const QString kMail = resource(FileOf(Picture::Mail));
const QString kWebPage = resource(FileOf(Picture::WebPage));
const QString kHandCursor = resource(FileOf(Picture::HandCursor));
const QString kPortraitFemale = resource(FileOf(Picture::PortraitFemale));
const QString kPortraitMale = resource(FileOf(Picture::PortraitMale));
const QString kHeroineBesideDefault = resource(FileOf(Picture::HeroineBesideDefault));
const QString kHeroineBesideOwn = resource(FileOf(Picture::HeroineBesideOwn));
const QString kSurvivorFront = resource(FileOf(Picture::SurvivorFront));
const QString kSurvivorBack = resource(FileOf(Picture::SurvivorBack));
const QString kClassicFront = resource(FileOf(Picture::ClassicFront));
const QString kClassicBack = resource(FileOf(Picture::ClassicBack));
const QString kReadme = QStringLiteral(":/readme/readme.jpg");
const QString kReadmeText = QStringLiteral(":/readme/readme.txt");
const QString kReadmeLines = QStringLiteral(":/readme/readme.lines");

QString IconPath(Icon icon, int size)
{
    const std::string_view stem = EntryOf(icon).stem;
    return resource(stem) + QStringLiteral("-%1.png").arg(size);
}

QString AtScale(const QString& path, int scale)
{
    return QString::fromStdString(ScaledFile(path.toStdString(), scale));
}

QString HeroineIcon(HeroineSize size)
{
    return IconPath(Icon::Heroine, size.pixels());
}

QString GlobeIcon(GlobeSize size)
{
    return IconPath(Icon::Globe, size.pixels());
}

} // namespace art
