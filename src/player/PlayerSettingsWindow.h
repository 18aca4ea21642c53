// The player settings window: the player's portrait (a webcam photo, a picture file or
// a default face) and the heroine's outfit, saved into the game folder for the game.
#pragma once

#include "kit/FormBase.h"
#include "platform/Pictures.h"
#include "platform/Services.h"

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace player {
class PictureBox;
} // namespace player

namespace player {

class PlayerSettingsWindow : public kit::FormBase {
    Q_OBJECT
public:
    explicit PlayerSettingsWindow(platform::Services& services, QWidget* parent = nullptr);
    ~PlayerSettingsWindow() override;

    // Reads the stored choices into the window; runs for every new window.
    void FormCreate();
    // The mode change: runs for every choice the player makes in ComboBox1.
    void ComboBox1Change();
    void Button6Click();
    void Button7Click();
    void Button1Click();
    void Button3Click();
    void FormClose();

    // The webcam.
    void OpenVideoClick();
    void Button2Click();
    void StopPreview();

    // The registration and the gallery.
    void Button4Click();
    void Button5Click();

    // The controls, named as on the window's layout.
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QFrame* Panel11 = nullptr;
    QLabel* Label13 = nullptr;
    QLabel* Label14 = nullptr;
    QPushButton* Button6 = nullptr;
    QPushButton* Button7 = nullptr;
    QGroupBox* GroupBox5 = nullptr;
    QGroupBox* GroupBox4 = nullptr;
    QPushButton* Button3 = nullptr;
    QFrame* Panel10 = nullptr;
    QPushButton* Button4 = nullptr;
    QPushButton* Button5 = nullptr;

    QLabel* Label11 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QGroupBox* GroupBox3 = nullptr;
    QLabel* Label17 = nullptr;
    QLabel* Label18 = nullptr;

    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
    QFrame* Panel1 = nullptr;
    QWidget* VideoWindow = nullptr;
    QLabel* Label19 = nullptr;
    QPushButton* OpenVideo = nullptr;
    QPushButton* Button2 = nullptr;
    QFrame* Panel8 = nullptr;
    PictureBox* Image6 = nullptr;
    QLabel* Label9 = nullptr;
    QFrame* Panel9 = nullptr;
    PictureBox* Image7 = nullptr;

    QLabel* Label5 = nullptr;
    QLabel* Label4 = nullptr;
    QFrame* Panel3 = nullptr;
    PictureBox* Image1 = nullptr;
    QLabel* Label10 = nullptr;
    QPushButton* Button1 = nullptr;
    QFrame* Panel7 = nullptr;
    PictureBox* Image5 = nullptr;

    QRadioButton* RadioButton1 = nullptr;
    QRadioButton* RadioButton2 = nullptr;
    QLabel* Label3 = nullptr;
    QFrame* Panel5 = nullptr;
    QFrame* Panel4 = nullptr;
    QFrame* Panel6 = nullptr;
    PictureBox* Image2 = nullptr;
    PictureBox* Image3 = nullptr;
    PictureBox* Image4 = nullptr;

    QRadioButton* RadioButton3 = nullptr;
    QRadioButton* RadioButton4 = nullptr;
    QFrame* Panel12 = nullptr;
    QFrame* Panel13 = nullptr;
    QFrame* Panel14 = nullptr;
    QFrame* Panel15 = nullptr;
    PictureBox* Image8 = nullptr;
    PictureBox* Image9 = nullptr;
    PictureBox* Image10 = nullptr;
    PictureBox* Image11 = nullptr;
    QLabel* Label15 = nullptr;
    QLabel* Label16 = nullptr;

Q_SIGNALS:
    // The registration window is to show, with `portrait` as its picture, or with the
    // picture it already has when `portrait` is empty (the default portraits are not
    // exported). Returns once the registration window has closed.
    void registrationRequested(const platform::Picture& portrait);

public Q_SLOTS:
    // Every way the window closes (Save and Exit, the close box, Escape) passes here.
    void done(int result) override;

private:
    void createPageSwitch();
    void createPlayerPage();
    void createWebcamGroup();
    void createFileGroup();
    void createDefaultGroup();
    void createCharacterPage();
    void connectHandlers();
    void loadStoredPortrait(std::string_view gamePath, PictureBox* image);

    platform::Services& m_services;
};

} // namespace player
