// The demo game folder holds no real game data. Each of its opaque data files instead
// begins with one marker line that names the file, what kind of data it stands for and
// which version it is, e.g. "AZC-DEMO Art004 variant _6 (1920 x 1080)". The generator
// writes these lines; the stand-in game reads them back to show what the front-end
// copied into place.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace demo {

// One display variant of the game's art: its file-name suffix ("" for the base
// variant) and the screen sizes it is made for.
struct DisplayVariant {
    QString suffix;
    QString screens;
};

// All eight variants, the base variant first.
const QList<DisplayVariant>& displayVariants();

// How a variant is named in markers and reports: its suffix, or "base".
QString variantName(const QString& suffix);

// The parsed marker line of a demo data file.
struct Marker {
    bool valid = false;
    QString source; // the file the data was made as, e.g. "Art004_6"
    QString kind;   // "variant", "script", "companion"
    QString value;  // e.g. "_6", "Survivor", "default"
    QString note;   // the free text after the value, e.g. "(1920 x 1080)"
};

// The file contents for a marker: the marker line and a line that says what the file is.
QByteArray markerFile(const QString& source, const QString& kind, const QString& value,
                      const QString& note);

// Reads the marker from the start of a file's contents; `valid` is false when there is
// none (a real game file, or garbage).
Marker parseMarker(const QByteArray& contents);

} // namespace demo
