// The player settings window: the player's portrait (a webcam photo, a picture file or
// a default face) and the heroine's outfit, saved into the game folder for the game.
#pragma once

#include "kit/FormBase.h"
#include "platform/Camera.h"
#include "platform/ErrorPresenter.h"
#include "platform/PictureDialog.h"
#include "platform/Pictures.h"
#include "platform/Shell.h"
#include "platform/UserFolders.h"

#include <string>
#include <string_view>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace gamefolder {
struct FrontEndConfig;
} // namespace gamefolder
namespace player {
class PictureBox;
} // namespace player

namespace player {

class PlayerSettingsWindow : public kit::FormBase {
    Q_OBJECT
public:
    // The services the window, its webcam and its registration use.
    struct Services {
        platform::Shell& shell;
        platform::ErrorPresenter& errors;
        platform::Camera& camera;
        platform::SoundPlayer& sounds;
        platform::PictureDialog& pictureDialog;
        platform::UserFolders& folders;
    };

    // Works on the game folder `gameDir` (GameDir). `config` (the site base of the gallery)
    // is the program's, read at its start; it outlives the window. Made, the window shows
    // the choices stored in the settings file; a stored portrait that cannot be loaded is
    // shown as a failure through `services.errors`, and the window is made all the same.
    PlayerSettingsWindow(const Services& services, const gamefolder::FrontEndConfig& config,
                         std::string gameDir, QWidget* parent = nullptr);
    ~PlayerSettingsWindow() override;

Q_SIGNALS:
    // The registration window is to show, with `portrait` as its picture, or with the
    // picture it already has when `portrait` is empty (the default portraits are not
    // exported). Returns once the registration window has closed.
    void registrationRequested(const platform::Picture& portrait);

public Q_SLOTS:
    // Every way the window closes (Save and Exit, the close box) passes here.
    void done(int result) override;

private:
    void createPageSwitch();
    void createPlayerPage();
    void createWebcamGroup();
    void createFileGroup();
    void createDefaultGroup();
    void createCharacterPage();
    void connectHandlers();
    // Reads the stored choices into the window.
    void readStoredChoices();
    void loadStoredPortrait(std::string_view relative, PictureBox* image);
    // A file of the game folder, from its path relative to the folder.
    std::string gamePath(std::string_view relative) const;
    QString nativeGamePath(std::string_view relative) const;
    void copyGameFile(std::string_view target, std::string_view source) const;
    void savePortrait(const PictureBox* image, std::string_view relative) const;

    // The mode change: runs for every choice the player makes in the mode list.
    void onModeChosen();
    void onPlayerPageClicked();
    void onCharacterPageClicked();
    void onInsertPictureClicked();
    void onSaveAndExitClicked();
    void onClosing();

    // The webcam.
    void onTurnOnWebcamClicked();
    void onPhotoClicked();
    void stopPreview();

    // The registration and the gallery.
    void onRegistrationClicked();
    void onGalleryClicked();

    const Services m_services;
    const gamefolder::FrontEndConfig& m_config;
    const std::string m_gameDir;

    // The controls the handlers work with; the others are only made and placed.
    QLabel* m_introLabel = nullptr;
    QLabel* m_introEndLabel = nullptr;
    QPushButton* m_playerPageButton = nullptr;
    QPushButton* m_characterPageButton = nullptr;
    QGroupBox* m_playerPageGroup = nullptr;
    QGroupBox* m_characterPageGroup = nullptr;
    QPushButton* m_saveAndExitButton = nullptr;
    QPushButton* m_registrationButton = nullptr;
    QPushButton* m_galleryButton = nullptr;

    QComboBox* m_modeCombo = nullptr;
    QGroupBox* m_webcamGroup = nullptr;
    QGroupBox* m_fileGroup = nullptr;
    QGroupBox* m_defaultGroup = nullptr;

    QWidget* m_webcamPreview = nullptr;
    QLabel* m_cameraErrorLabel = nullptr;
    QPushButton* m_turnOnWebcamButton = nullptr;
    QPushButton* m_photoButton = nullptr;
    PictureBox* m_webcamPortrait = nullptr;
    QLabel* m_noPhotoErrorLabel = nullptr;

    PictureBox* m_filePortrait = nullptr;
    QLabel* m_noPictureErrorLabel = nullptr;
    QPushButton* m_insertPictureButton = nullptr;

    QRadioButton* m_femaleRadio = nullptr;
    QRadioButton* m_maleRadio = nullptr;

    QRadioButton* m_survivorRadio = nullptr;
    QRadioButton* m_classicRadio = nullptr;
};

} // namespace player
