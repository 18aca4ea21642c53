// Opening programs, documents, folders and addresses the way the desktop does.
#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace platform {

// How the shell tells the player that it cannot do what it was asked: a file that is
// not there, a program nothing here can run, a tool or folder this desktop lacks. The
// Windows shell shows such a report on its own, over the window that asked; the shell of
// another desktop shows one too, through this. It is the shell's report, not the
// program's error box: the program itself still says nothing about these.
using ShellReporter = std::function<void(QWidget* owner, const QString& message)>;

// How a started program's window first appears.
enum class ShowCommand { Normal = 1, Maximized = 3 };

enum class SpecialFolder { Documents, RecycleBin };

// The desktop's own small tools that the tablet's icons stand for.
enum class DesktopTool { Calculator, TextEditor, Paint };

class Shell {
public:
    virtual ~Shell() = default;

    // Opens `file` (a program, document, folder, or a web or mail address) with `verb`.
    // A relative `file` or `directory` is found in the shell's start folder (the game
    // folder; see MakeSystemShell). A program starts as a new process in `directory` (the
    // start folder when empty) with `parameters`, and is not watched; it outlives the
    // front-end. The outcome is not returned: a target that cannot be opened leaves
    // everything as it was, and the shell itself tells the player why (see ShellReporter).
    virtual void LaunchShell(const QString& verb, QWidget* owner, const QString& file,
                             const QString& parameters, const QString& directory,
                             ShowCommand show) = 0;

    // Opens a folder of the user's desktop in the file manager.
    virtual void OpenSpecialFolder(SpecialFolder folder, QWidget* owner) = 0;

    // Starts the desktop's own tool of that kind, the one this shell finds.
    virtual void LaunchDesktopTool(DesktopTool tool, QWidget* owner) = 0;
};

} // namespace platform
