// azc-artgen: draws the program's pictures into the folder given as its argument, every
// one the table in art/Table.h lists, and writes beside them the resource list (art.qrc)
// that the build compiles into the program.
#include "Canvas.h"
#include "Pictures.h"

#include "art/Table.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>

#include <string>

namespace artgen {

QImage Paint(art::Picture picture)
{
    switch (picture) {
    case art::Picture::Skin:
        return PaintSkin();
    case art::Picture::Desktop:
        return PaintDesktop();
    case art::Picture::GameScreen:
        return PaintGameScreen();
    case art::Picture::Mail:
        return PaintMail();
    case art::Picture::WebPage:
        return PaintWebPage();
    case art::Picture::HandCursor:
        return PaintHandCursor();
    case art::Picture::PortraitFemale:
        return PaintDefaultPortrait(true);
    case art::Picture::PortraitMale:
        return PaintDefaultPortrait(false);
    case art::Picture::HeroineBesideDefault:
        return PaintHeroineBeside(false);
    case art::Picture::HeroineBesideOwn:
        return PaintHeroineBeside(true);
    case art::Picture::SurvivorFront:
        return PaintOutfit(false, false);
    case art::Picture::SurvivorBack:
        return PaintOutfit(false, true);
    case art::Picture::ClassicFront:
        return PaintOutfit(true, false);
    case art::Picture::ClassicBack:
        return PaintOutfit(true, true);
    }
    return {};
}

QImage Paint(art::Icon icon, int size)
{
    switch (icon) {
    case art::Icon::Heroine:
        return PaintHeroineIcon(size);
    case art::Icon::Globe:
        return PaintGlobeIcon(size);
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
    QStringList written;
    bool ok = true;
    auto write = [&](const QImage& picture, std::string_view file) {
        const QString name = QString::fromLatin1(file.data(), qsizetype(file.size()));
        const QString path = dir + name;
        // The extension names the kind the program will load it as.
        const bool saved = name.endsWith(QLatin1String(".bmp"))   ? SaveBmp24(picture, path)
                           : name.endsWith(QLatin1String(".jpg")) ? SaveJpeg(picture, path, 90)
                                                                  : SavePng(picture, path);
        if (saved)
            written << name;
        else {
            QTextStream(stderr) << "azc-artgen: cannot write " << path << '\n';
            ok = false;
        }
    };
    for (const art::PictureEntry& entry : art::kPictures)
        write(Paint(entry.picture), entry.file);
    for (const art::IconEntry& entry : art::kIcons)
        for (int size : entry.sizes) {
            const std::string file = std::string(entry.stem) + '-' + std::to_string(size) + ".png";
            write(Paint(entry.icon, size), file);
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
    for (const QString& name : written)
        qrc << "    <file>" << name << "</file>\n";
    qrc << "  </qresource>\n</RCC>\n";
    return 0;
}
