// How this system starts a file that a game-style path names: the path is turned into a
// real one, and a program is started straight as a new process (a Windows program
// through Wine), never through a shell command line.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace platform::posix {

// The absolute path of a game-style path (backslashes, any letter case), relative paths
// taken against `startFolder` (the working directory of this moment when empty); empty
// when nothing is there.
QString ExistingNativePath(const QString& gameStylePath, const QString& startFolder = {});

// A program and the arguments it is started with.
struct Launch {
    QString program;
    QStringList arguments;
};

enum class FileKind { Program, WindowsProgram, Other };

// What an existing path is: a program this system runs, a Windows program (it starts
// with the "MZ" mark), or anything else (a document, a folder).
FileKind KindOf(const QString& nativePath);

// How to start the program at `nativePath` with `arguments`; none when it is not a
// program, or a Windows program while Wine is not installed. Then `problem`, when
// given, says so in words for the player.
std::optional<Launch> LaunchFor(const QString& nativePath, const QStringList& arguments,
                                QString* problem = nullptr);

// The shell's report for a game-style path that names nothing: the path as this system
// spells it, relative ones taken against `startFolder` as ExistingNativePath takes them.
QString NotFoundReport(const QString& gameStylePath, const QString& startFolder = {});

// The folder a program started without one of its own works in: `startFolder`, or the
// working directory of this moment when it is empty.
QString StartFolderOr(const QString& startFolder);

} // namespace platform::posix
