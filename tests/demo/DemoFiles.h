// Helpers shared by the demo folder's tests: reading files and running the demo's
// programs as real processes.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

QByteArray readFile(const QString& path);

// Copies the data files of `from` into `to`, leaving out executables: tests run the
// stand-in from the build instead of five large copies of it.
void copyDataFiles(const QString& from, const QString& to);

struct ProcessRun {
    bool finished = false;
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs `program` in `workingDir` on the offscreen platform with its window closing by
// itself after a moment, and waits for it to end.
ProcessRun runProgram(const QString& program, const QStringList& arguments,
                      const QString& workingDir);
