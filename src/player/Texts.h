// Texts of the player settings window that more than one handler shows: the two lines
// above the page switch that introduce the page on view.
#pragma once

#include <QString>

namespace player::texts {

inline const QString kPlayerPageIntro = QStringLiteral(
    "With the \"Player (picture) settings\" function, you can upload a self-portrait into the "
    "game,");
inline const QString kPlayerPageIntroEnd =
    QStringLiteral("next to the dialogues. This also increases game experience.");
inline const QString kCharacterPageIntro = QStringLiteral(
    "With the \"Kestra (character) settings\" function, you can change the skin of Kestra in the "
    "game.");
inline const QString kCharacterPageIntroEnd =
    QStringLiteral("This also increases game experience.");

} // namespace player::texts
