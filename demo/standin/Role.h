// Which program of the game folder the stand-in is playing, told by its file name.
#pragma once

#include <QString>

namespace standin {

enum class Role { Game, Prince, RickDangerous, JewelQuest, KeyTweak };

// The role for a program path such as argv[0]; the name is compared without regard to
// case, and any name that is not a mini-game's or the tool's is the game.
Role roleForProgram(const QString& programPath);

// The program's name as the tablet's desktop shows it.
QString roleCaption(Role role);

// The caption followed by " — demo stand-in".
QString roleWindowTitle(Role role);

} // namespace standin
