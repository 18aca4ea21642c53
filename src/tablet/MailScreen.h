// The story mail: an imitation mail client inside the game screen that shows the
// invitation which opens the game's story and the heroine's answer. From it the player
// starts the game, and its check box switches the mail off for later starts. The tablet
// window connects Button3 and CheckBox1; this class only builds the screen.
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

    // Background: the mail service's sky, logo and the two senders' pictures.
    QLabel* Image17 = nullptr;

    // Line under the logo, frames of the two letters and of the bottom controls.
    QFrame* Bevel1 = nullptr;
    QFrame* Bevel2 = nullptr;
    QFrame* Bevel3 = nullptr;
    QFrame* Bevel4 = nullptr;
    QFrame* Bevel5 = nullptr;

    // Header captions: sender, subject and date of each letter.
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;

    // Header values: Edit1, Edit2, Edit5 for the first letter; Edit3, Edit4, Edit6 for the
    // answer.
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QLineEdit* Edit4 = nullptr;
    QLineEdit* Edit5 = nullptr;
    QLineEdit* Edit6 = nullptr;

    // The first letter, drawn over the background, and the answer, on white.
    QPlainTextEdit* TransMemo1 = nullptr;
    QPlainTextEdit* TransMemo2 = nullptr;

    // Closes the mail and starts the game.
    QPushButton* Button3 = nullptr;
    // Ticked: Start goes straight to the game from now on.
    QCheckBox* CheckBox1 = nullptr;
};

} // namespace tablet
