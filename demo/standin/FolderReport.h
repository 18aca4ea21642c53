// What the stand-in game finds in its game folder: the files the tablet puts in place
// before the game starts, each told apart by the marker the demo folder gives it.
#pragma once

#include "DemoMarkers.h"

#include <QImage>
#include <QList>
#include <QString>

namespace standin {

// A data file of the game folder and what it turned out to be: a marker's value, or
// "missing" when the file cannot be read, or "unknown" when it holds no fitting marker.
struct FileFinding {
    QString path; // relative to the game folder
    QString value;
    QString note;
};

struct FolderReport {
    QString folder;
    // "data.dat" and the three art files a display variant replaces, in that order.
    QList<FileFinding> variantFiles;
    // The variant the four files agree on, "mixed" when they do not agree.
    QString variant;
    FileFinding script;    // "script.dat": "Survivor", "Classic", ...
    FileFinding companion; // "Art/Art002.art": "default" or "own"
    QImage portrait;       // "Art/Art003.art", null when it is no bitmap
};

FolderReport readGameFolder(const QString& folder);

// One line for scripts and tests, e.g.
// "AZC-STANDIN game variant=_6 outfit=Survivor portrait=160x120 companion=default".
QString summaryLine(const FolderReport& report);

} // namespace standin
