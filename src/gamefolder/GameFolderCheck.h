// Whether a folder is a game folder the program can start in. Every file the program
// copies at start-up may be missing (a copy without its source changes nothing), but
// the game itself must be there: it is what the game screen starts and what the setup
// runs.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace gamefolder {

// The names of the files a game folder must hold ("AzureCrypt.exe").
std::vector<std::string> RequiredGameFiles();

// Whether this user may look into `folder`: read its list of files and reach the files in
// it. A folder closed to the user seems to hold nothing, so what it lacks says nothing.
bool MayLookInto(const std::filesystem::path& folder);

// The files of the game that `folder` lacks, by name ("AzureCrypt.exe"); empty when it
// holds the game. Names are matched as game paths are, without regard to letter case
// where the exact name does not exist.
std::vector<std::string> MissingGameFiles(const std::filesystem::path& folder);

} // namespace gamefolder
