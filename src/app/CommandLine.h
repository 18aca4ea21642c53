// The program's command line:
//
//   azurecrypt-tablet [--game-folder FOLDER]
//   azurecrypt-tablet --help | --version
//
// Qt's own options (-platform, -style, ...) are taken by the application object first.
#pragma once

#include <QString>

class QCoreApplication;

namespace app {

struct CommandLine {
    // --game-folder: the game folder for this start, as given; empty when not given.
    QString gameFolder;
};

// Gives the application its name (the game title) and version, before any application
// object exists.
void NameProgram();

// Answers --help and --version on standard output and ends the process, before any
// window system is opened, so that they work without a display. Returns when the
// command line asks for neither, or when it cannot tell yet (Qt's own options are
// understood only by the application object: ReadCommandLine answers then).
void AnswerInformationRequests(int argc, char* argv[]);

// The command line without Qt's own options. Answers --help and --version, and ends
// the process with a usage message on standard error for anything it does not know.
CommandLine ReadCommandLine(const QCoreApplication& application);

} // namespace app
