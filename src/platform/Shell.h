// Opening programs, documents, folders and addresses the way the desktop does.
#pragma once

#include <QString>

class QWidget;

namespace platform {

// How a started program's window first appears.
enum class ShowCommand { Normal = 1, Maximized = 3 };

enum class SpecialFolder { Documents, RecycleBin };

// The desktop's own small tools that the tablet's icons stand for.
enum class DesktopTool { Calculator, TextEditor, Paint };

class Shell {
public:
    virtual ~Shell() = default;

    // Opens `file` (a program, document, folder, or a web or mail address) with `verb`.
    // A program starts as a new process in `directory` (the current working directory
    // when empty) with `parameters`, and is not watched; it outlives the front-end. The
    // outcome is not reported: a missing target leaves everything as it was.
    virtual void LaunchShell(const QString& verb, QWidget* owner, const QString& file,
                             const QString& parameters, const QString& directory,
                             ShowCommand show) = 0;

    // Opens a folder of the user's desktop in the file manager; nothing when the
    // desktop has no such folder.
    virtual void OpenSpecialFolder(SpecialFolder folder, QWidget* owner) = 0;

    // The full path of the desktop's tool, or an empty string when there is none.
    virtual QString DesktopToolPath(DesktopTool tool) = 0;
};

} // namespace platform
