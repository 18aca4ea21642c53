/*
 * Runs the player settings dialog: it builds the controls, shows the choices stored for the game
 * folder and writes them back on Save and Exit. A choice in the mode box, or a stored own
 * portrait, goes through onModeChosen(), which swaps the visible group and loads that mode's saved
 * picture. Saving reads everything from the controls, so they are the only record of unsaved
 * choices. The outfit is stored apart from the portrait, even when a missing portrait keeps the
 * window open.
 */
#include "player/PlayerSettingsWindow.h"

#include "gamefolder/FileOps.h"
#include "gamefolder/GamePaths.h"
#include "gamefolder/OutfitScript.h"
#include "kit/Controls.h"
#include "kit/Handler.h"
#include "kit/Icons.h"
#include "player/PictureBox.h"
#include "player/Texts.h"
#include "settings/Settings.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <filesystem>

namespace player {

namespace paths = gamefolder::paths;

namespace {

// Positions in m_modeCombo, not the stored values. The setting holds "0" for the female and "1"
// for the male default portrait, "2" for webcam and "3" for file, so index 0 is saved as "2".
enum Mode { kWebcamMode = 0, kFileMode = 1, kDefaultMode = 2 };

bool isFile(const std::filesystem::path& path)
{
    // With an error code given, a missing or unreachable path yields false instead of an
    // exception.
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

void setLabelText(QLabel* label, const QString& text)
{
    // setText() does not resize a label that no layout manages, so a longer text would be cut off
    // at the old width.
    label->setText(text);
    kit::FitToText(label);
}

} // namespace

PlayerSettingsWindow::PlayerSettingsWindow(const Services& services,
                                           const gamefolder::FrontEndConfig& config,
                                           std::string gameDir, QWidget* parent)
    : kit::FormBase(parent, QStringLiteral("Kestra Vale and the Azure Crypt - Player settings"),
                    QSize(571, 443)),
      m_services(services), m_config(config), m_gameDir(std::move(gameDir))
{
    setObjectName(QStringLiteral("PlayerSettingsWindow"));
    setWindowIcon(kit::HeroineIcon({32, 64, 128}));
    // The order matters: the first call makes the groups that the next two fill, and
    // connectHandlers() needs every button to exist.
    createPageSwitch();
    createPlayerPage();
    createCharacterPage();
    connectHandlers();
    // What it fails to read stays as the controls were made, as a failed handler leaves it.
    kit::RunGuarded(m_services.errors, [this] { readStoredChoices(); });
}

// The child widgets still exist here, as the base class deletes them later, so the button can be
// asked. A preview that runs while the button is enabled is left running.
PlayerSettingsWindow::~PlayerSettingsWindow()
{
    // A window destroyed without closing (the start-up instance) leaves no preview behind.
    if (m_services.camera.PreviewRunning() && m_turnOnWebcamButton &&
        !m_turnOnWebcamButton->isEnabled())
        m_services.camera.StopPreview();
}

std::string PlayerSettingsWindow::gamePath(std::string_view relative) const
{
    return gamefolder::GamePath(m_gameDir, relative);
}

QString PlayerSettingsWindow::nativeGamePath(std::string_view relative) const
{
    // Going through UTF-16 keeps characters that a narrow Windows code page could not hold.
    return QString::fromStdU16String(gamefolder::NativePath(gamePath(relative)).u16string());
}

void PlayerSettingsWindow::copyGameFile(std::string_view target, std::string_view source) const
{
    gamefolder::CopyGameFile(gamePath(target), gamePath(source));
}

// Own portraits go into the ".art" files as 24-bit bitmaps whatever file they came
// from, because the game, and this window's next opening, read them as bitmaps.
void PlayerSettingsWindow::savePortrait(const PictureBox* image, std::string_view relative) const
{
    image->Picture().AsBitmap().SaveToFile(nativeGamePath(relative));
}

void PlayerSettingsWindow::connectHandlers()
{
    auto& errors = m_services.errors;
    // A choice made by the player, also of the item already selected; never one by code.
    kit::ConnectHandler(m_modeCombo, &QComboBox::activated, this, errors,
                        [this] { onModeChosen(); });
    const struct {
        QPushButton* button;
        void (PlayerSettingsWindow::*handler)();
    } clicks[] = {
        {m_playerPageButton, &PlayerSettingsWindow::onPlayerPageClicked},
        {m_characterPageButton, &PlayerSettingsWindow::onCharacterPageClicked},
        {m_insertPictureButton, &PlayerSettingsWindow::onInsertPictureClicked},
        {m_saveAndExitButton, &PlayerSettingsWindow::onSaveAndExitClicked},
        {m_turnOnWebcamButton, &PlayerSettingsWindow::onTurnOnWebcamClicked},
        {m_photoButton, &PlayerSettingsWindow::onPhotoClicked},
        {m_registrationButton, &PlayerSettingsWindow::onRegistrationClicked},
        {m_galleryButton, &PlayerSettingsWindow::onGalleryClicked},
    };
    // The handler is captured by value because the table is gone by the time a button is clicked.
    for (const auto& c : clicks)
        kit::ConnectHandler(c.button, &QPushButton::clicked, this, errors,
                            [this, handler = c.handler] { (this->*handler)(); });
}

void PlayerSettingsWindow::readStoredChoices()
{
    const std::string mode = settings::ReadSetting(m_gameDir, settings::kPortraitMode);
    if (mode == "0" || mode == "1") {
        // Default pictures need no onModeChosen(), since the controls were made in that state. An
        // unknown or missing value changes nothing either.
        m_modeCombo->setCurrentIndex(kDefaultMode);
        (mode == "0" ? m_femaleRadio : m_maleRadio)->setChecked(true);
    } else if (mode == "2" || mode == "3") {
        m_modeCombo->setCurrentIndex(mode == "2" ? kWebcamMode : kFileMode);
        // Called by hand because setCurrentIndex() does not emit activated().
        onModeChosen();
    }
    if (settings::ReadSetting(m_gameDir, settings::kOutfitCode) == "1")
        m_classicRadio->setChecked(true);
    else
        m_survivorRadio->setChecked(true);
}

// Also decides whether registration is possible: only with a portrait loaded. The format is
// registered before the load because savePortrait() writes bitmaps under the "art" extension.
void PlayerSettingsWindow::loadStoredPortrait(std::string_view relative, PictureBox* image)
{
    if (isFile(gamefolder::NativePath(gamePath(relative)))) {
        platform::RegisterPictureFormat(QStringLiteral("art"), QStringLiteral("ART File"),
                                        platform::PictureKind::Bitmap);
        image->SetPicture(platform::Picture::Load(nativeGamePath(relative)));
        m_registrationButton->setEnabled(true);
    } else {
        m_registrationButton->setEnabled(false);
        image->Clear();
    }
}

// Choosing a mode, even the current one, reloads its saved portrait. A picture inserted but not
// yet saved is thereby replaced, or cleared if there is no saved file.
void PlayerSettingsWindow::onModeChosen()
{
    stopPreview();
    switch (m_modeCombo->currentIndex()) {
    case kWebcamMode:
        loadStoredPortrait(paths::kPortraitWebcam, m_webcamPortrait);
        m_defaultGroup->hide();
        m_fileGroup->hide();
        m_webcamGroup->show();
        m_noPictureErrorLabel->hide();
        break;
    case kFileMode:
        m_turnOnWebcamButton->setEnabled(true);
        m_photoButton->setEnabled(false);
        loadStoredPortrait(paths::kPortraitFile, m_filePortrait);
        m_webcamGroup->hide();
        m_defaultGroup->hide();
        m_fileGroup->show();
        m_noPhotoErrorLabel->hide();
        break;
    case kDefaultMode:
        m_turnOnWebcamButton->setEnabled(true);
        m_photoButton->setEnabled(false);
        m_registrationButton->setEnabled(false);
        m_webcamGroup->hide();
        m_fileGroup->hide();
        m_defaultGroup->show();
        m_noPictureErrorLabel->hide();
        m_noPhotoErrorLabel->hide();
        break;
    default:
        break;
    }
}

void PlayerSettingsWindow::onCharacterPageClicked()
{
    setLabelText(m_introLabel, texts::kCharacterPageIntro);
    setLabelText(m_introEndLabel, texts::kCharacterPageIntroEnd);
    m_playerPageButton->show();
    m_characterPageButton->hide();
    m_playerPageGroup->hide();
    m_characterPageGroup->show();
}

void PlayerSettingsWindow::onPlayerPageClicked()
{
    setLabelText(m_introLabel, texts::kPlayerPageIntro);
    setLabelText(m_introEndLabel, texts::kPlayerPageIntroEnd);
    m_playerPageButton->hide();
    m_characterPageButton->show();
    m_characterPageGroup->hide();
    m_playerPageGroup->show();
}

void PlayerSettingsWindow::onInsertPictureClicked()
{
    // Hidden before the dialog opens, so the message is gone even if the player cancels; the
    // picture held so far then stays.
    m_noPictureErrorLabel->hide();
    const std::optional<QString> chosen = m_services.pictureDialog.OpenPicture(
        this, QStringLiteral("Bitmap picture (bmp)"), QStringLiteral("*.bmp"));
    if (!chosen)
        return;
    m_filePortrait->SetPicture(platform::Picture::Load(*chosen));
    m_registrationButton->setEnabled(true);
}

void PlayerSettingsWindow::onSaveAndExitClicked()
{
    // Closing waits for the handler's end: the outfit below is written in every case.
    const int mode = m_modeCombo->currentIndex();
    if (mode == kDefaultMode) {
        const bool female = m_femaleRadio->isChecked();
        if (female || m_maleRadio->isChecked()) {
            copyGameFile(paths::kArt003, female ? paths::kPortraitFemale : paths::kPortraitMale);
            copyGameFile(paths::kArt002, paths::kArt002Default);
            // Written after the copies, so an exception from one of them leaves the stored mode
            // unchanged.
            settings::WriteSetting(m_gameDir, settings::kPortraitMode, female ? "0" : "1");
            accept();
        }
    }
    if (mode == kWebcamMode) {
        if (m_webcamPortrait->HoldsPicture()) {
            // The portrait is written twice: to kArt003, which the default pictures also
            // overwrite, and to a file of its own, from which onModeChosen() can bring it back
            // later.
            savePortrait(m_webcamPortrait, paths::kArt003);
            savePortrait(m_webcamPortrait, paths::kPortraitWebcam);
            copyGameFile(paths::kArt002, paths::kArt002Own);
            settings::WriteSetting(m_gameDir, settings::kPortraitMode, "2");
            accept();
        } else {
            m_noPhotoErrorLabel->show();
            // The error label lies on the player page, so that page has to come to the front for
            // it to be seen.
            if (m_characterPageButton->isHidden())
                onPlayerPageClicked();
        }
    }
    if (mode == kFileMode) {
        if (m_filePortrait->HoldsPicture()) {
            savePortrait(m_filePortrait, paths::kArt003);
            savePortrait(m_filePortrait, paths::kPortraitFile);
            copyGameFile(paths::kArt002, paths::kArt002Own);
            settings::WriteSetting(m_gameDir, settings::kPortraitMode, "3");
            accept();
        } else {
            m_noPictureErrorLabel->show();
            if (m_characterPageButton->isHidden())
                onPlayerPageClicked();
        }
    }
    // Neither is checked if reading the stored choices broke off early; the outfit is then left as
    // it is.
    if (m_survivorRadio->isChecked() || m_classicRadio->isChecked()) {
        const char* outfit = m_survivorRadio->isChecked() ? "0" : "1";
        settings::WriteSetting(m_gameDir, settings::kOutfitCode, outfit);
        gamefolder::ApplyOutfitScript(m_gameDir, outfit);
    }
}

void PlayerSettingsWindow::onClosing()
{
    stopPreview();
}

void PlayerSettingsWindow::done(int result)
{
    // accept() ends here too, so the preview is stopped on saving as well, before the base class
    // closes the dialog.
    kit::RunGuarded(m_services.errors, [this] { onClosing(); });
    kit::FormBase::done(result);
}

} // namespace player
