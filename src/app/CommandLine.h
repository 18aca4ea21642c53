// The program's command line:
//
//   azurecrypt-tablet [--game-folder FOLDER]
//   azurecrypt-tablet --help | --version
//
// It is read before the window system starts, so that a wrong one is told as such with or
// without a display. Qt's own options (-platform, -style, ...) are left to the
// application object.
#pragma once

#include <QString>
#include <QStringList>

namespace app {

struct CommandLine {
    // --game-folder: the game folder for this start, as given; empty when not given.
    QString gameFolder;
};

// The exit status of a start with a command line the program does not take.
inline constexpr int kUsageStatus = 2;

// Gives the application its name (the game title) and version, before any application
// object exists.
void NameProgram();

// The arguments after the program's name that are not Qt's own options (and their
// values), in order.
QStringList WithoutQtOptions(const QStringList& arguments);

// Reads the command line before any application object exists. Answers --help and
// --version on standard output and ends the process with status 0; for an option it
// does not know, a missing value or a stray argument, prints the reason and the usage
// line to standard error and ends the process with kUsageStatus.
CommandLine ReadCommandLine(int argc, char* argv[]);

} // namespace app
