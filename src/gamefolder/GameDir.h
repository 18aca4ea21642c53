// The game folder the whole program works on, and the rule that ties it to the
// process's working directory.
#pragma once

#include <string>

namespace gamefolder {

// The game folder: a full path without a trailing separator, except at a root.
const std::string& GameDir();
void SetGameDir(std::string dir);

// The process's working directory as a full path (no trailing separator except at a
// root); "." when it has no path (the folder was deleted while the program ran).
std::string WorkingDirectory();
// Changes the working directory; false (and nothing changed) when that is impossible.
bool SetWorkingDirectory(const std::string& dir);

// GameDir := working directory. Done at start-up and each time the read-me opens.
void CaptureGameDir();

} // namespace gamefolder
