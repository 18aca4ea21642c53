// Texts of the player settings window that more than one handler shows.
#pragma once

#include <QString>

namespace player::texts {

inline const QString kPlayerPageLine1 = QStringLiteral(
    "With the \"Player (picture) settings\" function, you can upload a self-portrait into the "
    "game,");
inline const QString kPlayerPageLine2 =
    QStringLiteral("next to the dialogues. This also increases game experience.");
inline const QString kCharacterPageLine1 = QStringLiteral(
    "With the \"Kestra (character) settings\" function, you can change the skin of Kestra in the "
    "game.");
inline const QString kCharacterPageLine2 = QStringLiteral("This also increases game experience.");

} // namespace player::texts
