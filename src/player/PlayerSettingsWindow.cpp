#include "player/PlayerSettingsWindow.h"

#include "gamefolder/FileOps.h"
#include "gamefolder/GameDir.h"
#include "gamefolder/GamePaths.h"
#include "gamefolder/OutfitScript.h"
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

enum Mode { kWebcamMode = 0, kFileMode = 1, kDefaultMode = 2 };

QString nativeGamePath(std::string_view relative)
{
    return QString::fromStdU16String(
        gamefolder::NativePath(gamefolder::GamePath(relative)).u16string());
}

// CopyGameFile on two paths relative to the game folder.
void copyGameFile(std::string_view target, std::string_view source)
{
    gamefolder::CopyGameFile(gamefolder::GamePath(target), gamefolder::GamePath(source));
}

bool gameFileExists(std::string_view relative)
{
    std::error_code ec;
    return std::filesystem::is_regular_file(gamefolder::NativePath(gamefolder::GamePath(relative)),
                                            ec);
}

// Own portraits go into the ".art" files as 24-bit bitmaps whatever file they came
// from, because the game, and this window's next opening, read them as bitmaps.
void savePortrait(const PictureBox* image, std::string_view relative)
{
    image->Picture().AsBitmap().SaveToFile(nativeGamePath(relative));
}

void setLabelText(QLabel* label, const QString& text)
{
    label->setText(text);
    label->adjustSize();
}

} // namespace

PlayerSettingsWindow::PlayerSettingsWindow(platform::Services& services, QWidget* parent)
    : kit::FormBase(parent, QStringLiteral("Kestra Vale and the Azure Crypt - Player settings"),
                    QSize(571, 443)),
      m_services(services)
{
    setObjectName(QStringLiteral("PlayerSettingsWindow"));
    setWindowIcon(kit::HeroineIcon({32, 64, 128}));
    createPageSwitch();
    createPlayerPage();
    createCharacterPage();
    connectHandlers();
}

PlayerSettingsWindow::~PlayerSettingsWindow()
{
    // A window destroyed without closing (the start-up instance) leaves no preview behind.
    if (m_services.camera.PreviewRunning() && OpenVideo && !OpenVideo->isEnabled())
        m_services.camera.StopPreview();
}

void PlayerSettingsWindow::connectHandlers()
{
    auto& errors = m_services.errors;
    // A choice made by the player, also of the item already selected; never one by code.
    kit::ConnectHandler(ComboBox1, &QComboBox::activated, this, errors,
                        [this] { ComboBox1Change(); });
    const struct {
        QPushButton* button;
        void (PlayerSettingsWindow::*handler)();
    } clicks[] = {
        {Button6, &PlayerSettingsWindow::Button6Click},
        {Button7, &PlayerSettingsWindow::Button7Click},
        {Button1, &PlayerSettingsWindow::Button1Click},
        {Button3, &PlayerSettingsWindow::Button3Click},
        {OpenVideo, &PlayerSettingsWindow::OpenVideoClick},
        {Button2, &PlayerSettingsWindow::Button2Click},
        {Button4, &PlayerSettingsWindow::Button4Click},
        {Button5, &PlayerSettingsWindow::Button5Click},
    };
    for (const auto& c : clicks)
        kit::ConnectHandler(c.button, &QPushButton::clicked, this, errors,
                            [this, handler = c.handler] { (this->*handler)(); });
}

void PlayerSettingsWindow::FormCreate()
{
    const std::string mode = settings::ReadSetting(settings::kPortraitMode);
    if (mode == "0" || mode == "1") {
        ComboBox1->setCurrentIndex(kDefaultMode);
        (mode == "0" ? RadioButton1 : RadioButton2)->setChecked(true);
    } else if (mode == "2" || mode == "3") {
        ComboBox1->setCurrentIndex(mode == "2" ? kWebcamMode : kFileMode);
        ComboBox1Change();
    }
    if (settings::ReadSetting(settings::kOutfitCode) == "1")
        RadioButton4->setChecked(true);
    else
        RadioButton3->setChecked(true);
}

void PlayerSettingsWindow::loadStoredPortrait(std::string_view gamePath, PictureBox* image)
{
    if (gameFileExists(gamePath)) {
        platform::RegisterPictureFormat(QStringLiteral("art"), QStringLiteral("ART File"),
                                        platform::PictureKind::Bitmap);
        image->SetPicture(platform::Picture::Load(nativeGamePath(gamePath)));
        Button4->setEnabled(true);
    } else {
        Button4->setEnabled(false);
        image->Clear();
    }
}

void PlayerSettingsWindow::ComboBox1Change()
{
    StopPreview();
    switch (ComboBox1->currentIndex()) {
    case kWebcamMode:
        loadStoredPortrait(paths::kPortraitWebcam, Image6);
        GroupBox3->hide();
        GroupBox1->hide();
        GroupBox2->show();
        Label10->hide();
        break;
    case kFileMode:
        OpenVideo->setEnabled(true);
        Button2->setEnabled(false);
        loadStoredPortrait(paths::kPortraitFile, Image1);
        GroupBox2->hide();
        GroupBox3->hide();
        GroupBox1->show();
        Label9->hide();
        break;
    case kDefaultMode:
        OpenVideo->setEnabled(true);
        Button2->setEnabled(false);
        Button4->setEnabled(false);
        GroupBox2->hide();
        GroupBox1->hide();
        GroupBox3->show();
        Label10->hide();
        Label9->hide();
        break;
    default:
        break;
    }
}

void PlayerSettingsWindow::Button7Click()
{
    setLabelText(Label1, texts::kCharacterPageLine1);
    setLabelText(Label2, texts::kCharacterPageLine2);
    Button6->show();
    Button7->hide();
    GroupBox5->hide();
    GroupBox4->show();
}

void PlayerSettingsWindow::Button6Click()
{
    setLabelText(Label1, texts::kPlayerPageLine1);
    setLabelText(Label2, texts::kPlayerPageLine2);
    Button6->hide();
    Button7->show();
    GroupBox4->hide();
    GroupBox5->show();
}

void PlayerSettingsWindow::Button1Click()
{
    Label10->hide();
    const std::optional<QString> chosen = m_services.pictureDialog.OpenPicture(
        this, QStringLiteral("Bitmap picture (bmp)"), QStringLiteral("*.bmp"));
    if (!chosen)
        return;
    Image1->SetPicture(platform::Picture::Load(*chosen));
    Button4->setEnabled(true);
}

void PlayerSettingsWindow::Button3Click()
{
    // Closing waits for the handler's end: the outfit below is written in every case.
    const int mode = ComboBox1->currentIndex();
    if (mode == kDefaultMode) {
        const bool female = RadioButton1->isChecked();
        if (female || RadioButton2->isChecked()) {
            copyGameFile(paths::kArt003, female ? paths::kPortraitFemale : paths::kPortraitMale);
            copyGameFile(paths::kArt002, paths::kArt002Default);
            settings::WriteSetting(settings::kPortraitMode, female ? "0" : "1");
            accept();
        }
    }
    if (mode == kWebcamMode) {
        if (Image6->HoldsPicture()) {
            savePortrait(Image6, paths::kArt003);
            savePortrait(Image6, paths::kPortraitWebcam);
            copyGameFile(paths::kArt002, paths::kArt002Own);
            settings::WriteSetting(settings::kPortraitMode, "2");
            accept();
        } else {
            Label9->show();
            if (Button7->isHidden())
                Button6Click();
        }
    }
    if (mode == kFileMode) {
        if (Image1->HoldsPicture()) {
            savePortrait(Image1, paths::kArt003);
            savePortrait(Image1, paths::kPortraitFile);
            copyGameFile(paths::kArt002, paths::kArt002Own);
            settings::WriteSetting(settings::kPortraitMode, "3");
            // The picture dialog may have moved the working directory elsewhere.
            gamefolder::SetWorkingDirectory(gamefolder::GameDir());
            accept();
        } else {
            Label10->show();
            if (Button7->isHidden())
                Button6Click();
        }
    }
    if (RadioButton3->isChecked() || RadioButton4->isChecked()) {
        const char* outfit = RadioButton3->isChecked() ? "0" : "1";
        settings::WriteSetting(settings::kOutfitCode, outfit);
        gamefolder::ApplyOutfitScript(outfit);
    }
}

void PlayerSettingsWindow::FormClose()
{
    StopPreview();
}

void PlayerSettingsWindow::done(int result)
{
    kit::RunGuarded(m_services.errors, [this] { FormClose(); });
    kit::FormBase::done(result);
}

} // namespace player
