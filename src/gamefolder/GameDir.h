// Where the game folder comes from. The program works on one game folder, `GameDir`: a
// full path without a trailing separator, except at a root, taken once at start and handed
// as a value to whatever needs it. A start in the game folder takes it from the working
// directory; nothing in the program changes the working directory.
#pragma once

#include <string>

namespace gamefolder {

// The process's working directory as a full path (no trailing separator except at a
// root); "." when it has no path (the folder was deleted while the program ran).
std::string WorkingDirectory();

} // namespace gamefolder
