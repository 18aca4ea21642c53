// The game folder the whole program works on, and the rule that ties it to the
// process's working directory.
#pragma once

#include <string>

namespace gamefolder {

// The game folder: a full path without a trailing separator, except at a root.
const std::string& GameDir();

// The process's working directory as a full path (no trailing separator except at a
// root); "." when it has no path (the folder was deleted while the program ran).
std::string WorkingDirectory();
// Changes the working directory; false (and nothing changed) when that is impossible.
// A change meant for a while happens under a WorkingDirectoryGuard, which undoes it.
bool SetWorkingDirectory(const std::string& dir);

// GameDir := working directory. Done at start-up and each time the read-me opens.
void CaptureGameDir();

// Notes the working directory when made and changes back to it when it goes, also when
// a handler throws meanwhile. A folder that has since disappeared leaves the working
// directory where it is.
class WorkingDirectoryGuard {
public:
    WorkingDirectoryGuard();
    ~WorkingDirectoryGuard();
    WorkingDirectoryGuard(const WorkingDirectoryGuard&) = delete;
    WorkingDirectoryGuard& operator=(const WorkingDirectoryGuard&) = delete;

    // The working directory at the guard's making, as it will be restored.
    const std::string& saved() const { return m_saved; }

private:
    std::string m_saved;
};

// Keeps GameDir while it lives and puts it back when it goes; in between GameDir may be
// set (Set, or CaptureGameDir).
class GameDirGuard {
public:
    GameDirGuard();
    ~GameDirGuard();
    GameDirGuard(const GameDirGuard&) = delete;
    GameDirGuard& operator=(const GameDirGuard&) = delete;

    // GameDir := `dir` until the guard goes.
    void Set(std::string dir);

private:
    std::string m_saved;
};

} // namespace gamefolder
