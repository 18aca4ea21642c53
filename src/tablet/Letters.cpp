// The wording of the two story letters.
#include "tablet/Letters.h"

#include <QStringList>

namespace tablet {

namespace {

// A line pushed to the right by `blanks` leading blanks; chosen so that the closing
// sentence and the signatures end near the right edge of the letter box.
QString PushedRight(int blanks, const QString& text)
{
    // A plain space stays a place where the text box may wrap, and Tahoma is proportional, so the
    // count sets a width that holds for that font and size only. PushedRight(124, "Elias Marr")
    // gives 124 + 10 = 134 characters, far more than a body line has, yet it fits because a blank
    // is narrow.
    return QString(blanks, QLatin1Char(' ')) + text;
}

} // namespace

// Builds the text anew on each call; MailScreen puts it into a read-only box with no horizontal
// scroll bar, where a line made too long would wrap and upset the hand-made layout.
QString InvitationLetter()
{
    // Each list entry is one row of the letter, however many source pieces its literal is split
    // into; the blank closing a piece keeps two words apart. An empty QString() gives an empty
    // row, and four leading blanks indent a paragraph.
    const QStringList lines = {
        QStringLiteral("Dear Ms. Vale,"),
        QString(),
        QStringLiteral("    Forgive a stranger for writing to you out of the blue. My name is "
                       "Elias Marr; I am the"),
        QStringLiteral("grandson of Professor Anselm Marr, who rode into the Western Desert in "
                       "the spring of 1961"),
        QStringLiteral("and was never seen again. Last month my family opened his study for the "
                       "first time in"),
        QStringLiteral("fifty-five years. Among his notes, folded inside the cover of his last "
                       "field diary, lay a map"),
        QStringLiteral("drawn in his own hand: a dry wadi west of the Nile, a ring of fallen "
                       "stones, and one mark"),
        QStringLiteral("inked in blue with the words \"where the sky lies buried\". His final "
                       "entry stops mid-sentence."),
        QStringLiteral("    I know the desert only from his stories; you know it from a lifetime "
                       "of sand and lamplight."),
        QStringLiteral("Will you guide the search? Every expense is mine. All I ask is to learn "
                       "what became of him,"),
        QStringLiteral("and to finish the journey he could not."),
        QString(),
        PushedRight(68, QStringLiteral("I shall wait for your answer with a hopeful heart.")),
        PushedRight(124, QStringLiteral("Elias Marr")),
    };
    // The break goes between entries only: 14 entries give 13 breaks, and no empty row follows the
    // signature.
    return lines.join(QLatin1Char('\n'));
}

// Put together in the same way as the invitation, whose blue mark, diary and missing professor it
// takes up; a change to the story there has to be matched here.
QString AnswerLetter()
{
    // The signature has 122 blanks against the invitation's 124, as "Kestra Vale" is the longer
    // name; a changed name needs its count set again.
    const QStringList lines = {
        QStringLiteral("Dear Elias,"),
        QString(),
        QStringLiteral("    Your letter kept me awake until dawn. The blue mark on your "
                       "grandfather's map is no"),
        QStringLiteral("fancy of his: the old caravan men call that place the Azure Crypt. The "
                       "legend tells of a"),
        QStringLiteral("priestess of Thoth, banished from Thebes, who carried the temple's star "
                       "charts into the"),
        QStringLiteral("desert and sealed them in a tomb whose ceiling was painted the blue of "
                       "the midday sky, so"),
        QStringLiteral("that the dead would never lose their way among the stars. Those who "
                       "went looking for it"),
        QStringLiteral("came back with sun-blind eyes and empty hands, or they did not come "
                       "back at all."),
        QStringLiteral("    Anselm Marr was the last to follow that story, and it seems he came "
                       "closer than anyone"),
        QStringLiteral("before him. I cannot promise that we will find him, but I promise that "
                       "we will find where"),
        QStringLiteral("his map leads. So yes: I accept, and I will be your guide. Pack light, "
                       "bring the diary,"),
        QStringLiteral("and meet me at the Winter Palace in Luxor on the first of June. The "
                       "desert is patient;"),
        QStringLiteral("so am I."),
        QString(),
        PushedRight(122, QStringLiteral("Kestra Vale")),
    };
    // 15 entries give 14 breaks.
    return lines.join(QLatin1Char('\n'));
}

} // namespace tablet
