// Maps the stand-in's own file name to the program it stands in for.
#include "Role.h"

#include <QFileInfo>

namespace standin {

// Picks the role from the last part of the path, so "Games/PRINCE.EXE" gives Prince, and a name
// without a match falls through to Game, for which main() reads the game folder. Captions and
// window titles are derived from that role alone.
Role roleForProgram(const QString& programPath)
{
    // The name is lowered first, so the literals compared with it must stay in lower case.
    const QString name = QFileInfo(programPath).fileName().toLower();
    if (name == QLatin1String("prince.exe"))
        return Role::Prince;
    if (name == QLatin1String("rickdangerous.exe"))
        return Role::RickDangerous;
    if (name == QLatin1String("jewelquest.exe"))
        return Role::JewelQuest;
    if (name == QLatin1String("2.3.0keytweak.exe"))
        return Role::KeyTweak;
    return Role::Game;
}

QString roleCaption(Role role)
{
    switch (role) {
    case Role::Prince:
        return QStringLiteral("Prince of Persia (SDLPoP)");
    case Role::RickDangerous:
        return QStringLiteral("Rick Dangerous (Flash game)");
    case Role::JewelQuest:
        return QStringLiteral("Jewel Quest (Flash game)");
    case Role::KeyTweak:
        return QStringLiteral("KeyTweak - Keyboard \"programmer\"");
    // Breaks out to the final return, which also covers a value outside the enumerators.
    case Role::Game:
        break;
    }
    return QStringLiteral("Kestra Vale and the Azure Crypt");
}

QString roleWindowTitle(Role role)
{
    return roleCaption(role) + QStringLiteral(" — demo stand-in");
}

} // namespace standin
