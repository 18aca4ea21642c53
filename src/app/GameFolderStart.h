// Which folder the program works on. The game folder is the working directory, as when
// the player starts the program from the game folder; a start from the desktop's menu has
// some other working directory, so before any window is made the program settles it:
//
//   1. --game-folder FOLDER: that folder, for this start only; one that does not hold
//      the game ends the program with a message naming what is missing;
//   2. the working directory, when it holds the game;
//   3. the folder remembered from an earlier start, when it still holds the game;
//   4. otherwise the player is asked with the desktop's folder dialog until the chosen
//      folder holds the game (each refusal says what is missing) or the player cancels;
//      the chosen folder is remembered for the starts that follow.
//
// The folder settled is the start's GameDir, handed on as a value; the program's own
// working directory stays where it was started.
#pragma once

#include "app/CommandLine.h"

#include <QString>

#include <optional>
#include <string>
#include <variant>

namespace platform {
class ErrorPresenter;
class FolderDialog;
class RememberedGameFolder;
} // namespace platform

namespace app {

class GameFolderPreparation;

// What keeps `folder` from being the game folder, for the player to read ("The folder
// "/x" does not hold the game: AzureCrypt.exe is missing."); empty when it holds the game.
QString GameFolderProblem(const QString& folder);

// Steps 2 to 4 for a start in `workingDirectory`: the game folder, or nothing when the
// player cancelled the dialog. Refusals are shown through `messages`.
std::optional<QString> FindGameFolder(const QString& workingDirectory,
                                      platform::FolderDialog& dialog,
                                      platform::ErrorPresenter& messages,
                                      const platform::RememberedGameFolder& remembered);

// Before the application object exists, for a start with no arguments in a folder that
// holds the game (the folder SettleGameFolder will take): the start-up copies made there
// the last time begin again at once, while Qt starts.
void RepeatLastCopiesAhead(int argc, GameFolderPreparation& preparation);

// All four steps with the desktop's dialog, the error box and the user's own remembered
// folder. Returns the game folder as GameDir (as the system names it, links resolved), or
// the exit status when the program is to end instead.
std::variant<std::string, int> SettleGameFolder(const CommandLine& commandLine);

} // namespace app
