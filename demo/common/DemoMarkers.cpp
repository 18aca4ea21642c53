// Writing and reading the marker lines of the demo game folder's data files.
#include "DemoMarkers.h"

#include <QStringList>

namespace demo {

namespace {
constexpr char kTag[] = "AZC-DEMO";
} // namespace

const QList<DisplayVariant>& displayVariants()
{
    static const QList<DisplayVariant> variants{
        {"", "any other screen size"},
        {"_2", "1280 x any height other than 720, 768 and 800"},
        {"_3", "1400 x any height; 1440 x 900"},
        {"_4", "1600 x any height; 1440 x 1080"},
        {"_5", "1680 x any height"},
        {"_6", "1920 x 1080"},
        {"_7", "1920 x 1200"},
        {"_8", "1366 x any height; 1280 x 720, 768 or 800; 1440 x 768"},
    };
    return variants;
}

QString variantName(const QString& suffix)
{
    return suffix.isEmpty() ? "base" : suffix;
}

QByteArray markerFile(const QString& source, const QString& kind, const QString& value,
                      const QString& note)
{
    // CR LF like every text file of a game folder made on Windows.
    const QString text = QStringLiteral("%1 %2 %3 %4 %5\r\n"
                                        "Demo data: the real game keeps its own content here.\r\n")
                             .arg(kTag, source, kind, value, note);
    return text.toUtf8();
}

Marker parseMarker(const QByteArray& contents)
{
    Marker marker;
    // Only the first line counts; a real game file has no such line and stays invalid.
    const qsizetype end = contents.indexOf('\n');
    const QString line = QString::fromUtf8(contents.left(end < 0 ? 256 : end)).trimmed();
    const QStringList words = line.split(' ', Qt::SkipEmptyParts);
    if (words.size() < 4 || words.at(0) != QLatin1String(kTag))
        return marker;
    marker.valid = true;
    marker.source = words.at(1);
    marker.kind = words.at(2);
    marker.value = words.at(3);
    marker.note = words.mid(4).join(' ');
    return marker;
}

} // namespace demo
