// azc-artgen: draws the program's pictures into the folder given as its argument. The
// build runs it once and compiles the results into the program's resources.
#include "Canvas.h"
#include "Pictures.h"

#include <QDir>
#include <QGuiApplication>
#include <QTextStream>
#include <functional>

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
    bool ok = true;
    auto write = [&](bool saved, const QString& name) {
        if (!saved) {
            QTextStream(stderr) << "azc-artgen: cannot write " << dir << name << '\n';
            ok = false;
        }
    };
    write(SaveBmp24(PaintSkin(), dir + "skin.bmp"), "skin.bmp");
    write(SaveJpeg(PaintDesktop(), dir + "desktop.jpg", 90), "desktop.jpg");
    write(SaveBmp24(PaintGameScreen(), dir + "gamescreen.bmp"), "gamescreen.bmp");
    write(SaveBmp24(PaintMail(), dir + "mail.bmp"), "mail.bmp");
    write(SaveBmp24(PaintWebPage(), dir + "webpage.bmp"), "webpage.bmp");
    write(SavePng(PaintHandCursor(), dir + "cursor-hand.png"), "cursor-hand.png");
    for (int size : {16, 32, 48, 64, 128, 256}) {
        const QString name = QStringLiteral("heroine-%1.png").arg(size);
        write(SavePng(PaintHeroineIcon(size), dir + name), name);
    }
    for (int size : {16, 32, 48, 128, 256}) {
        const QString name = QStringLiteral("globe-%1.png").arg(size);
        write(SavePng(PaintGlobeIcon(size), dir + name), name);
    }
    return ok ? 0 : 1;
}
