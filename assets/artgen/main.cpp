// azc-artgen: draws the program's pictures into the folder given as its argument, every
// one the table in art/Table.h lists, and writes beside them the resource list (art.qrc)
// that the build compiles into the program.
#include "Canvas.h"
#include "Pictures.h"

#include "art/Table.h"
#include "tiles/TileRecord.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>

#include <string>

namespace artgen {

QImage Paint(art::Picture picture, int scale)
{
    switch (picture) {
    case art::Picture::Skin:
        return PaintSkin(scale);
    case art::Picture::Desktop:
        return PaintDesktop(scale);
    case art::Picture::GameScreen:
        return PaintGameScreen(scale);
    case art::Picture::Mail:
        return PaintMail(scale);
    case art::Picture::WebPage:
        return PaintWebPage(scale);
    case art::Picture::HandCursor:
        return PaintHandCursor(scale);
    case art::Picture::PortraitFemale:
        return PaintDefaultPortrait(true, scale);
    case art::Picture::PortraitMale:
        return PaintDefaultPortrait(false, scale);
    case art::Picture::HeroineBesideDefault:
        return PaintHeroineBeside(false, scale);
    case art::Picture::HeroineBesideOwn:
        return PaintHeroineBeside(true, scale);
    case art::Picture::SurvivorFront:
        return PaintOutfit(false, false, scale);
    case art::Picture::SurvivorBack:
        return PaintOutfit(false, true, scale);
    case art::Picture::ClassicFront:
        return PaintOutfit(true, false, scale);
    case art::Picture::ClassicBack:
        return PaintOutfit(true, true, scale);
    }
    return {};
}

QImage Paint(art::Icon icon, int size, int scale)
{
    switch (icon) {
    case art::Icon::Heroine:
        return PaintHeroineIcon(size, scale);
    case art::Icon::Globe:
        return PaintGlobeIcon(size, scale);
    }
    return {};
}

} // namespace artgen

int main(int argc, char* argv[])
{
    // Fonts need the application object; the offscreen platform is enough.
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 2) {
        QTextStream(stderr) << "usage: azc-artgen <output folder>\n";
        return 2;
    }
    const QDir out(args.at(1));
    if (!out.mkpath(QStringLiteral("."))) {
        QTextStream(stderr) << "azc-artgen: cannot create " << out.path() << '\n';
        return 1;
    }
    using namespace artgen;
    const QString dir = out.path() + QLatin1Char('/');
    QStringList written, fine; // every file, and those of the fine set
    bool ok = true;
    auto write = [&](const QImage& picture, const std::string& file) {
        const QString name = QString::fromStdString(file);
        const QString path = dir + name;
        // The extension names the kind the program will load it as.
        const bool saved = name.endsWith(QLatin1String(".bmp"))   ? SaveBmp24(picture, path)
                           : name.endsWith(QLatin1String(".jpg")) ? SaveJpeg(picture, path, 90)
                                                                  : SavePng(picture, path);
        if (saved) {
            written << name;
            if (picture.devicePixelRatio() != 1)
                fine << name;
        } else {
            QTextStream(stderr) << "azc-artgen: cannot write " << path << '\n';
            ok = false;
        }
    };
    // The skin stays in memory for as long as the tablet is drawn, and the program holds it
    // as palette tiles (tiles/TileRecord.h). It takes them ready-made from "<file>.tiles",
    // made from the bitmap (24 bits: opaque) as the program would decode it, instead of
    // decoding the bitmap at every start.
    auto writeTiles = [&](const std::string& file, int scale) {
        const QString name = QString::fromStdString(file) + QStringLiteral(".tiles");
        const QImage decoded =
            QImage(dir + QString::fromStdString(file), "BMP").convertToFormat(QImage::Format_RGB32);
        const std::vector<std::uint8_t> record = tiles::Write(
            {reinterpret_cast<const tiles::Pixel*>(decoded.constBits()), decoded.width(),
             decoded.height(), decoded.bytesPerLine() / qsizetype(sizeof(tiles::Pixel))});
        const auto size = qint64(record.size());
        QFile tiles(dir + name);
        if (!decoded.isNull() && tiles.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
            tiles.write(reinterpret_cast<const char*>(record.data()), size) == size &&
            tiles.flush()) {
            written << name;
            if (scale != 1)
                fine << name;
        } else {
            QTextStream(stderr) << "azc-artgen: cannot write " << tiles.fileName() << '\n';
            ok = false;
        }
    };
    for (int scale : art::kScales) {
        for (const art::PictureEntry& entry : art::kPictures) {
            const std::string file = art::ScaledFile(entry.file, scale);
            write(Paint(entry.picture, scale), file);
            if (entry.picture == art::Picture::Skin)
                writeTiles(file, scale);
        }
        for (const art::IconEntry& entry : art::kIcons)
            for (int size : entry.sizes) {
                const std::string file =
                    std::string(entry.stem) + '-' + std::to_string(size) + ".png";
                write(Paint(entry.icon, size, scale), art::ScaledFile(file, scale));
            }
    }

    // The resource list, written last and only when every picture is in place: the build
    // compiles what it names into the program.
    if (!ok)
        return 1;
    QFile list(dir + QStringLiteral("art.qrc"));
    if (!list.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        QTextStream(stderr) << "azc-artgen: cannot write " << list.fileName() << '\n';
        return 1;
    }
    QTextStream qrc(&list);
    qrc << "<RCC>\n  <qresource prefix=\"/art\">\n";
    // The fine set is opened only on fine screens: its bitmaps are compressed whenever that
    // saves a tenth (the compiler's own rule, 70 %, would leave some whole), at the cost
    // of unpacking them there. The ordinary set stays as the compiler stores it, but for
    // the skin's tiles, which the program draws straight from its own file: never
    // compressed.
    for (const QString& name : written)
        qrc << (fine.contains(name) ? "    <file threshold=\"10\">"
                : name.endsWith(QLatin1String(".tiles"))
                    ? "    <file compression-algorithm=\"none\">"
                    : "    <file>")
            << name << "</file>\n";
    qrc << "  </qresource>\n</RCC>\n";
    return 0;
}
