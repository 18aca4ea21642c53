// The two letters of the story mail: the invitation that opens the game's story and the
// heroine's answer. Lines are broken by hand so that each fits the mail screen's letter
// box without wrapping; the signatures are pushed to the right with blanks, as a mail
// program of the time would show them.
#pragma once

#include <QString>

namespace tablet {

// The invitation, 14 lines separated by "\n".
QString InvitationLetter();

// The heroine's answer, 15 lines separated by "\n".
QString AnswerLetter();

} // namespace tablet
