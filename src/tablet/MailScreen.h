// The story mail: an imitation mail client inside the game screen that shows the
// invitation which opens the game's story and the heroine's answer. From it the player
// starts the game, and its check box switches the mail off for later starts. This class
// builds the screen and reports its two controls; the tablet window answers them.
#pragma once

#include <QWidget>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace tablet {

class MailScreen : public QWidget {
    Q_OBJECT
public:
    // The screen is 642 x 482 pixels; the owner places it over the game screen.
    explicit MailScreen(QWidget* parent);

    // Whether "Don't show again" is ticked: Start goes straight to the game from now on.
    bool DontShowAgain() const;
    // Ticks the box without a dontShowAgainToggled: the caller answers the change itself.
    void TickDontShowAgainQuietly();

Q_SIGNALS:
    // The close button: the mail is to close and the game to start.
    void closeMailClicked();
    // Every change of the "Don't show again" box, by the player or by code.
    void dontShowAgainToggled(bool ticked);

private:
    // Background: the mail service's sky, logo and the two senders' pictures.
    QLabel* m_background = nullptr;

    // Line under the logo, frames of the two letters and of the bottom controls.
    QFrame* m_headerLine = nullptr;
    QFrame* m_invitationFrame = nullptr;
    QFrame* m_answerFrame = nullptr;
    QFrame* m_dontShowAgainFrame = nullptr;
    QFrame* m_closeMailFrame = nullptr;

    // The headers of the invitation and of the answer: captions and values.
    QLabel* m_invitationSenderCaption = nullptr;
    QLabel* m_invitationSubjectCaption = nullptr;
    QLabel* m_invitationDateCaption = nullptr;
    QLabel* m_answerSenderCaption = nullptr;
    QLabel* m_answerSubjectCaption = nullptr;
    QLabel* m_answerDateCaption = nullptr;
    QLineEdit* m_invitationSender = nullptr;
    QLineEdit* m_invitationSubject = nullptr;
    QLineEdit* m_invitationDate = nullptr;
    QLineEdit* m_answerSender = nullptr;
    QLineEdit* m_answerSubject = nullptr;
    QLineEdit* m_answerDate = nullptr;

    // The invitation, drawn over the background, and the answer, on white.
    QPlainTextEdit* m_invitationLetter = nullptr;
    QPlainTextEdit* m_answerLetter = nullptr;

    // Closes the mail and starts the game.
    QPushButton* m_closeMailButton = nullptr;
    // Ticked: Start goes straight to the game from now on.
    QCheckBox* m_dontShowAgainBox = nullptr;
};

} // namespace tablet
