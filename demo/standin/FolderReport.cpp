// Reads the game folder the way the game would, relative to the working directory the
// tablet started it in.
#include "FolderReport.h"

#include <QDir>
#include <QFile>

namespace standin {

namespace {

FileFinding inspect(const QDir& folder, const QString& path, const QString& kind)
{
    FileFinding finding{path, "missing", {}};
    QFile file(folder.filePath(path));
    if (!file.open(QIODevice::ReadOnly))
        return finding;
    const demo::Marker marker = demo::parseMarker(file.read(512));
    if (!marker.valid || marker.kind != kind) {
        finding.value = "unknown";
        return finding;
    }
    finding.value = marker.value;
    finding.note = marker.note;
    // The note reads "(1920 x 1080)" in the file; the brackets are only for the file.
    if (finding.note.startsWith('(') && finding.note.endsWith(')'))
        finding.note = finding.note.mid(1, finding.note.size() - 2);
    return finding;
}

} // namespace

FolderReport readGameFolder(const QString& folderPath)
{
    const QDir folder(folderPath);
    FolderReport report;
    report.folder = folder.absolutePath();

    for (const char* path : {"data.dat", "Art/Art001.art", "Art/Art004.art", "Art/Art005.art"})
        report.variantFiles.append(inspect(folder, path, "variant"));
    report.variant = report.variantFiles.front().value;
    for (const FileFinding& file : report.variantFiles)
        if (file.value != report.variant)
            report.variant = "mixed";

    report.script = inspect(folder, "script.dat", "script");
    report.companion = inspect(folder, "Art/Art002.art", "companion");
    // The portrait is a bitmap whatever its extension says, as the game reads it.
    report.portrait.load(folder.filePath("Art/Art003.art"), "BMP");
    return report;
}

QString summaryLine(const FolderReport& report)
{
    const QString portrait =
        report.portrait.isNull()
            ? QStringLiteral("none")
            : QStringLiteral("%1x%2").arg(report.portrait.width()).arg(report.portrait.height());
    return QStringLiteral("AZC-STANDIN game variant=%1 outfit=%2 portrait=%3 companion=%4")
        .arg(report.variant, report.script.value, portrait, report.companion.value);
}

} // namespace standin
