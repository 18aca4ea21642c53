// The contents of the demo game folder: marked stand-ins for the game's opaque data,
// two painted default portraits, the shutter sound and the front-end's own settings.
// The working copies start as the front-end would leave them on a screen that matches
// no variant with no outfit chosen: base art and the Survivor script.
#include "DemoFolder.h"

#include "DemoMarkers.h"
#include "Portrait.h"
#include "Shutter.h"
#include "WebSite.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace demo {

namespace {

class Writer {
public:
    explicit Writer(const QString& root) : m_root(root) {}

    void write(const QString& relative, const QByteArray& bytes)
    {
        if (!m_error.isEmpty())
            return;
        const QString path = QDir(m_root).filePath(relative);
        if (!QDir().mkpath(QFileInfo(path).path())) {
            m_error = QStringLiteral("cannot make the folder of %1").arg(path);
            return;
        }
        // Written aside and renamed, so an interrupted build leaves no half file.
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
            m_error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
    }

    const QString& error() const { return m_error; }

private:
    QString m_root;
    QString m_error;
};

QByteArray variantArt(const QString& picture, const DisplayVariant& variant)
{
    return markerFile(picture + variant.suffix, "variant", variantName(variant.suffix),
                      "(" + variant.screens + ")");
}

void writeDisplayVariants(Writer& out)
{
    const QStringList pictures{"Art001", "Art004", "Art005"};
    for (const DisplayVariant& variant : displayVariants())
        for (const QString& picture : pictures)
            out.write("Art/Arts/" + picture + variant.suffix + ".art",
                      variantArt(picture, variant));

    const DisplayVariant& base = displayVariants().front();
    out.write("data.dat", variantArt("Art001", base));
    for (const QString& picture : pictures)
        out.write("Art/" + picture + ".art", variantArt(picture, base));
}

void writeOutfitScripts(Writer& out)
{
    const QByteArray survivor = markerFile("dat12", "script", "Survivor", "(Data\\dat12.dat)");
    out.write("Data/dat12.dat", survivor);
    out.write("Data/dat13.dat", markerFile("dat13", "script", "Classic", "(Data\\dat13.dat)"));
    out.write("script.dat", survivor);
}

void writePortraits(Writer& out)
{
    const QByteArray female = bitmapBytes(paintPortrait(Sitter::Female));
    out.write("Art/Arts/Art003.art", female);
    out.write("Art/Arts/Art003_2.art", bitmapBytes(paintPortrait(Sitter::Male)));
    out.write("Art/Art003.art", female);

    const QByteArray forDefault =
        markerFile("Art002", "companion", "default", "(goes with the default portraits)");
    out.write("Art/Arts/Art002.art", forDefault);
    out.write("Art/Arts/Art002_2.art",
              markerFile("Art002_2", "companion", "own", "(goes with the player's own portrait)"));
    out.write("Art/Art002.art", forDefault);
}

void writeTabletSettings(Writer& out, const QByteArray& passwordHash)
{
    // The site base points at the demo web site on this machine; the contact address
    // is a reserved example domain, so a test mail can never reach anyone.
    QByteArray settings = "[Tablet]\n"
                          "SiteBase=http://127.0.0.1:8642\n"
                          "ContactAddress=adventurers@kestravale.example\n";
    if (!passwordHash.isEmpty())
        settings += "BrowserPasswordHash=" + passwordHash + "\n";
    out.write("AzureCryptTablet.ini", settings);
}

void writeWebSite(Writer& out)
{
    for (const auto& [path, bytes] : webSiteFiles())
        out.write(QString::fromLatin1(kWebSiteFolder) + '/' + path, bytes);
}

} // namespace

QString writeDemoFolder(const QString& root, const QByteArray& passwordHash)
{
    Writer out(root);
    writeDisplayVariants(out);
    writeOutfitScripts(out);
    writePortraits(out);
    out.write("Music/018.mus", shutterWave());
    writeTabletSettings(out, passwordHash);
    writeWebSite(out);
    return out.error();
}

} // namespace demo
