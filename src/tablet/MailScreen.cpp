// Builds the story mail screen: every control at its fixed place over the background
// picture, in the mail program's Tahoma, with the two letters in read-only text boxes.
#include "tablet/MailScreen.h"

#include "art/Art.h"

#include "kit/Accessible.h"
#include "kit/Controls.h"
#include "kit/Fonts.h"
#include "kit/StoredPictureLabel.h"
#include "tablet/Letters.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include <iterator>

namespace tablet {

using kit::MakeBevel;
using kit::Place;

namespace {

constexpr int TextHeight = 11;

// A header value: a borderless read-only edit on white, bold, scrolled to its start.
QLineEdit* MakeField(QWidget* parent, const char* name, QRect geometry, const QString& text)
{
    auto* edit = Place(new QLineEdit(parent), name, geometry);
    edit->setFont(kit::Tahoma(TextHeight, true));
    edit->setFrame(false);
    // Text at the top of the field, as an edit without border draws it: on the same
    // baseline as its caption two pixels lower.
    edit->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    edit->setTextMargins(0, 1, 0, 0);
    edit->setReadOnly(true);
    edit->setText(text);
    edit->setCursorPosition(0);
    return edit;
}

// A letter box without border whose text is read-only but can be selected, scrolled with
// the keyboard and copied, as a read-only memo allows.
QPlainTextEdit* MakeLetter(QWidget* parent, const char* name, QRect geometry, const QString& text,
                           bool transparent)
{
    auto* memo = Place(new QPlainTextEdit(parent), name, geometry);
    memo->setFont(kit::Tahoma(TextHeight));
    memo->setFrameShape(QFrame::NoFrame);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->document()->setDocumentMargin(2);
    memo->setReadOnly(true);
    memo->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    memo->setPlainText(text);

    QPalette palette = memo->palette();
    palette.setColor(QPalette::Text, Qt::black);
    if (transparent) {
        // The background picture shows through the text area; only the scroll bar is
        // drawn.
        palette.setColor(QPalette::Base, Qt::transparent);
        memo->setAutoFillBackground(false);
        memo->viewport()->setAutoFillBackground(false);
    } else {
        palette.setColor(QPalette::Base, Qt::white);
    }
    memo->setPalette(palette);
    memo->viewport()->setPalette(palette);
    return memo;
}

} // namespace

MailScreen::MailScreen(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("mailScreen"));
    setFixedSize(642, 482);
    setFont(kit::Tahoma(TextHeight));
    const QFont bold = kit::Tahoma(TextHeight, true);

    // Created first so that it lies beneath every other control.
    m_background =
        Place(new kit::StoredPictureLabel(this, art::kMail), "background", QRect(0, 0, 642, 482));
    m_background->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // White beneath the picture: without it the screen must still hide the game screen.
    QPalette palette = m_background->palette();
    palette.setColor(QPalette::Window, Qt::white);
    m_background->setPalette(palette);
    m_background->setAutoFillBackground(true);

    m_headerLine = MakeBevel(this, "headerLine", QRect(55, 48, 534, 17), true);
    m_invitationFrame = MakeBevel(this, "invitationFrame", QRect(55, 84, 535, 166));
    m_answerFrame = MakeBevel(this, "answerFrame", QRect(55, 284, 535, 166));
    m_closeMailFrame = MakeBevel(this, "closeMailFrame", QRect(55, 455, 237, 22));
    m_dontShowAgainFrame = MakeBevel(this, "dontShowAgainFrame", QRect(370, 455, 220, 22));

    // The invitation.
    m_invitationSenderCaption = kit::MakeLabel(
        this, "invitationSenderCaption", QRect(56, 58, 43, 13), QStringLiteral("Sender:"), bold);
    m_invitationSender = MakeField(this, "invitationSender", QRect(103, 56, 197, 21),
                                   QStringLiteral(" Elias Marr <elias@orb.example>"));
    m_invitationSubjectCaption = kit::MakeLabel(
        this, "invitationSubjectCaption", QRect(306, 58, 46, 13), QStringLiteral("Subject:"), bold);
    m_invitationSubject = MakeField(this, "invitationSubject", QRect(356, 56, 112, 21),
                                    QStringLiteral(" Invitation"));
    m_invitationDateCaption = kit::MakeLabel(this, "invitationDateCaption", QRect(474, 58, 30, 13),
                                             QStringLiteral("Date:"), bold);
    m_invitationDate =
        MakeField(this, "invitationDate", QRect(508, 56, 81, 21), QStringLiteral(" 2016.05.08."));
    m_invitationLetter =
        MakeLetter(this, "invitationLetter", QRect(59, 87, 527, 159), InvitationLetter(), true);

    // The answer.
    m_answerSenderCaption = kit::MakeLabel(this, "answerSenderCaption", QRect(56, 258, 43, 13),
                                           QStringLiteral("Sender:"), bold);
    m_answerSender = MakeField(this, "answerSender", QRect(103, 256, 197, 21),
                               QStringLiteral(" Kestra Vale <vale@orb.example>"));
    m_answerSubjectCaption = kit::MakeLabel(this, "answerSubjectCaption", QRect(306, 258, 46, 13),
                                            QStringLiteral("Subject:"), bold);
    m_answerSubject = MakeField(this, "answerSubject", QRect(356, 256, 112, 21),
                                QStringLiteral(" Invitation (Ans.)"));
    m_answerDateCaption = kit::MakeLabel(this, "answerDateCaption", QRect(474, 258, 30, 13),
                                         QStringLiteral("Date:"), bold);
    m_answerDate =
        MakeField(this, "answerDate", QRect(508, 256, 81, 21), QStringLiteral(" 2016.05.09."));
    m_answerLetter =
        MakeLetter(this, "answerLetter", QRect(59, 287, 527, 159), AnswerLetter(), false);

    m_closeMailButton =
        Place(new QPushButton(QStringLiteral("Close \"ORBmail LIVE\" (Start the game)"), this),
              "closeMailButton", QRect(58, 457, 231, 17));
    m_dontShowAgainBox =
        Place(new QCheckBox(QStringLiteral("Don't show \"ORBmail LIVE\" again!"), this),
              "dontShowAgainBox", QRect(372, 457, 216, 17));
    m_dontShowAgainBox->setChecked(false);

    // The keyboard walks the headers first, then the rest in the screen's own order.
    QWidget* const tabOrder[] = {m_invitationSender, m_invitationSubject, m_answerSender,
                                 m_answerSubject,    m_dontShowAgainBox,  m_invitationLetter,
                                 m_invitationDate,   m_answerDate,        m_closeMailButton,
                                 m_answerLetter};
    for (std::size_t i = 1; i < std::size(tabOrder); ++i)
        QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);

    // What assistive tools read: each header field named by its caption, the letters by
    // their subjects, and the picture behind them.
    m_invitationSenderCaption->setBuddy(m_invitationSender);
    m_invitationSubjectCaption->setBuddy(m_invitationSubject);
    m_invitationDateCaption->setBuddy(m_invitationDate);
    m_answerSenderCaption->setBuddy(m_answerSender);
    m_answerSubjectCaption->setBuddy(m_answerSubject);
    m_answerDateCaption->setBuddy(m_answerDate);
    m_invitationLetter->setAccessibleName(m_invitationSubject->text().trimmed());
    m_answerLetter->setAccessibleName(m_answerSubject->text().trimmed());
    kit::DescribePicture(m_background, QStringLiteral("ORBmail LIVE"),
                         QStringLiteral("The mail service's logo with its name at the top "
                                        "left, a speech bubble beside the first letter and a "
                                        "small portrait of Kestra Vale beside her answer."));

    connect(m_closeMailButton, &QPushButton::clicked, this, &MailScreen::closeMailClicked);
    connect(m_dontShowAgainBox, &QCheckBox::toggled, this, &MailScreen::dontShowAgainToggled);
}

bool MailScreen::DontShowAgain() const
{
    return m_dontShowAgainBox->isChecked();
}

void MailScreen::TickDontShowAgainQuietly()
{
    const QSignalBlocker quiet(m_dontShowAgainBox);
    m_dontShowAgainBox->setChecked(true);
}

} // namespace tablet
