// The player settings window's controls, each at its place: the page switch, the player
// page with its three mode groups on one spot, and the character page.
#include "player/PlayerSettingsWindow.h"

#include "art/Art.h"
#include "kit/Accessible.h"
#include "kit/Controls.h"
#include "kit/DesignedStyle.h"
#include "kit/Fonts.h"
#include "player/PictureBox.h"
#include "player/Texts.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace player {

namespace {

// A frame with its picture filling it at 2, 2.
PictureBox* framedPicture(QFrame* frame, const char* name, QSize pictureSize)
{
    // The position counts within the frame, which as parent also owns the box. A portrait of 160 x
    // 120 covers 2 to 161 across and 2 to 121 down.
    return new PictureBox(frame, name, QRect(QPoint(2, 2), pictureSize));
}

// The names of the pages on the switch between them, and the errors under the pictures.
const QColor kNavy(0, 0, 128);
const QColor kRed(255, 0, 0);

// What assistive tools are told of the pictures that show the player and the heroine.
const QString kYouInTheGame = QStringLiteral("You in the game");
const QString kHeroineInTheGame = QStringLiteral("Kestra Vale in the game");
// Shared by the webcam and file groups, which both show art::kHeroineBesideOwn; the default group
// describes its heroine with a text of its own.
const QString kHeroineBesideOwnPortrait =
    QStringLiteral("Kestra Vale as the game shows her beside your own portrait.");

// Qt lets only one radio button of the same parent be checked, so the parent passed here also
// decides which buttons exclude each other.
QRadioButton* radioButton(QWidget* parent, const char* name, QRect geometry, const QString& text)
{
    auto* button = kit::Place(new QRadioButton(text, parent), name, geometry);
    button->setFont(kit::Tahoma(11));
    // The boxes were made for the text after a Windows radio button's indicator.
    kit::SetDesignedIndicator(*button);
    return button;
}

// The caption of the three mode groups: blanks only, so the combo box above the frame's
// top edge reads as the groups' title.
const QString kBlankCaption(174, QLatin1Char(' '));

// PictureBox stretches a picture to this size whatever its own proportions: 640 x 480 shrinks
// evenly to a quarter, while a square picture comes out widened.
constexpr QSize kPortraitSize(160, 120);
// Each frame is 8 pixels larger both ways than its picture: 128 x 226 for a figure, 168 x 128 for
// a portrait. Change the sizes together.
constexpr QSize kFigureSize(120, 218);

} // namespace

// Makes what both pages share, and the two page groups themselves. It has to run before
// createPlayerPage() and createCharacterPage(), which use those groups as parents. The window is
// left on the player page, the same state that onPlayerPageClicked() restores.
void PlayerSettingsWindow::createPageSwitch()
{
    const QFont text = kit::Tahoma(11), bold = kit::Tahoma(11, true);
    // The intro is spread over two labels, 16 pixels apart. Both page handlers replace the two
    // texts together, so neither label may be changed alone.
    m_introLabel = kit::MakeFittedLabel(this, "introLabel", {8, 8}, texts::kPlayerPageIntro, bold);
    m_introEndLabel =
        kit::MakeFittedLabel(this, "introEndLabel", {8, 24}, texts::kPlayerPageIntroEnd, bold);

    // The buttons share the panel side by side: 0 to 275 and 276 to 551, which is 552 of its 556
    // pixels.
    auto* pageSwitch = kit::Place(new QFrame(this), "pageSwitchPanel", {8, 45, 556, 34});
    pageSwitch->setFrameShape(QFrame::Box);
    pageSwitch->setLineWidth(1);
    // The navy labels lie under the buttons: the hidden button uncovers the page's name.
    kit::MakeFittedLabel(pageSwitch, "playerPageNameLabel", {69, 8},
                         QStringLiteral("Player (picture) settings"), bold, kNavy);
    kit::MakeFittedLabel(pageSwitch, "characterPageNameLabel", {343, 8},
                         QStringLiteral("Kestra (character) settings"), bold, kNavy);
    // Both buttons have to be made after the labels. In Qt a later sibling lies above an earlier
    // one, so a label made last would show on top of its button.
    m_playerPageButton = kit::MakeButton(pageSwitch, "playerPageButton", {0, 0, 276, 30},
                                         QStringLiteral("Player (picture) settings"), bold);
    // Exactly one of the two page buttons is hidden, the one whose page is shown.
    // onSaveAndExitClicked() relies on this: a hidden character button tells it that the character
    // page is in front.
    m_playerPageButton->hide();
    m_characterPageButton = kit::MakeButton(pageSwitch, "characterPageButton", {276, 0, 276, 30},
                                            QStringLiteral("Kestra (character) settings"), bold);

    // Both page groups take the same rectangle, so one of them must be hidden at any time; the
    // page handlers show one and hide the other in the same step.
    m_playerPageGroup = kit::MakeGroupBox(this, "playerPageGroup", {8, 83, 556, 310},
                                          QStringLiteral(" Player (picture) settings "), text);
    m_characterPageGroup = kit::MakeGroupBox(this, "characterPageGroup", {8, 83, 556, 310},
                                             QStringLiteral(" Kestra (character) settings "), text);
    m_characterPageGroup->hide();

    m_saveAndExitButton = kit::MakeButton(this, "saveAndExitButton", {26, 401, 168, 33},
                                          QStringLiteral("Save and Exit"), bold);
    auto* adventurer = kit::Place(new QFrame(this), "adventurerPanel", {202, 401, 344, 34});
    adventurer->setFrameShape(QFrame::Box);
    adventurer->setLineWidth(1);
    // The two buttons leave one pixel between them: the first ends at 169, the second starts at
    // 171 and ends at 339.
    m_registrationButton =
        kit::MakeButton(adventurer, "registrationButton", {0, 0, 170, 30},
                        QStringLiteral("\"Adventurer\" Registration\u2026"), bold);
    // No own portrait is held yet. loadStoredPortrait() enables the button when it has loaded one,
    // and onInsertPictureClicked() when a picture is chosen; going to the default pictures
    // disables it again.
    m_registrationButton->setEnabled(false);
    m_galleryButton = kit::MakeButton(adventurer, "galleryButton", {171, 0, 169, 30},
                                      QStringLiteral("\"Adventurers'\" Gallery..."), bold);
}

void PlayerSettingsWindow::createPlayerPage()
{
    const QFont text = kit::Tahoma(11), bold = kit::Tahoma(11, true);
    // Kept in a local variable only to be made the combo box's buddy once that box exists.
    QLabel* modePrompt =
        kit::MakeFittedLabel(m_playerPageGroup, "modePromptLabel", {21, 20},
                             QStringLiteral("Please choose from the following:"), bold);
    // The three mode groups share the top left corner 9, 42 and the width, and onModeChosen()
    // shows one at a time. The two with a row of buttons at 178 are 222 high and end at 264, just
    // above the note at 271.
    m_webcamGroup =
        kit::MakeGroupBox(m_playerPageGroup, "webcamGroup", {9, 42, 538, 222}, kBlankCaption, text);
    m_webcamGroup->hide();
    m_fileGroup =
        kit::MakeGroupBox(m_playerPageGroup, "fileGroup", {9, 42, 538, 222}, kBlankCaption, text);
    m_fileGroup->hide();
    // Left visible, to agree with index 2 selected below. readStoredChoices() does not call
    // onModeChosen() for the default pictures, so the visibility set here is what the player then
    // sees.
    m_defaultGroup = kit::MakeGroupBox(m_playerPageGroup, "defaultGroup", {9, 42, 538, 180},
                                       kBlankCaption, text);
    // Made after the groups, so it lies above their top edges.
    m_modeCombo = kit::Place(new QComboBox(m_playerPageGroup), "modeCombo", {20, 37, 517, 21});
    m_modeCombo->setFont(kit::Tahoma(11));
    // The order of the items is fixed by the Mode values in PlayerSettingsWindow.cpp: 0 webcam, 1
    // file, 2 default pictures. An item inserted or moved here needs the same change there.
    m_modeCombo->addItems({QStringLiteral("Create a self-portrait (Webcam needed)"),
                           QStringLiteral("Insert a self-portrait from file (Horizontal picture)"),
                           QStringLiteral("Using default pictures")});
    // An empty combo box selects its first item when items are added, so without this line it
    // would name the webcam above the default group.
    m_modeCombo->setCurrentIndex(2);
    modePrompt->setBuddy(m_modeCombo); // names the box for assistive tools
    kit::MakeFittedLabel(m_playerPageGroup, "picturesNoteLabel", {9, 271},
                         QStringLiteral("You can change the ingame pictures whenever you like. "
                                        "This does not effect the "),
                         bold);
    kit::MakeFittedLabel(m_playerPageGroup, "picturesNoteEndLabel", {9, 287},
                         QStringLiteral("\"saved scenes\"!"), bold);
    // The groups' contents can be made after the combo box without covering it, because they are
    // children of the groups, which already lie below it.
    createWebcamGroup();
    createFileGroup();
    createDefaultGroup();
}

// Lays out three columns with frames 168 wide and 8 pixels between them: 9 + 168 + 8 = 185 and 185
// + 168 + 8 = 361. The last frame ends at 529, which leaves 9 of the group's 538 pixels, as on the
// left.
void PlayerSettingsWindow::createWebcamGroup()
{
    const QFont text = kit::Tahoma(11), bold = kit::Tahoma(11, true);
    kit::MakeFittedLabel(m_webcamGroup, "webcamPreviewLabel", {12, 25},
                         QStringLiteral("Webcam's picture"), text);
    kit::MakeFittedLabel(m_webcamGroup, "webcamPortraitLabel", {188, 25},
                         QStringLiteral("You in the game"), text);
    kit::MakeFittedLabel(m_webcamGroup, "webcamHeroineLabel", {365, 25},
                         QStringLiteral("Kestra Vale in the game"), text);
    QFrame* previewFrame = NewPictureFrame(m_webcamGroup, "webcamPreviewFrame", {9, 43, 168, 128});
    m_webcamPreview = kit::Place(new QWidget(previewFrame), "webcamPreview", {2, 2, 159, 119});
    // A plain child widget paints no background of its own. Auto-fill paints it in the palette's
    // Window colour, which is set to the button colour below, so the area is not see-through while
    // it shows nothing else.
    m_webcamPreview->setAutoFillBackground(true);
    QPalette face = m_webcamPreview->palette();
    face.setColor(QPalette::Window, face.color(QPalette::Button));
    m_webcamPreview->setPalette(face);
    kit::DescribePicture(m_webcamPreview, QStringLiteral("Webcam's picture"),
                         QStringLiteral("What the webcam sees, while it is on."));
    m_cameraErrorLabel =
        kit::MakeFittedLabel(m_webcamPreview, "cameraErrorLabel", {12, 54},
                             QStringLiteral("Error! Cannot create photo!"), text, kRed);
    m_cameraErrorLabel->hide();
    m_turnOnWebcamButton = kit::MakeButton(m_webcamGroup, "turnOnWebcamButton", {9, 178, 168, 33},
                                           QStringLiteral("Turn on webcam"), bold);
    m_photoButton = kit::MakeButton(m_webcamGroup, "photoButton", {185, 178, 168, 33},
                                    QStringLiteral("Create a photo"), bold);
    // onModeChosen() puts the button back into this state whenever the file or default mode is
    // chosen.
    m_photoButton->setEnabled(false);
    QFrame* portraitFrame =
        NewPictureFrame(m_webcamGroup, "webcamPortraitFrame", {185, 43, 168, 128});
    // Stays empty until a portrait is loaded or set. onSaveAndExitClicked() asks this box, through
    // HoldsPicture(), whether there is a photo to save.
    m_webcamPortrait = framedPicture(portraitFrame, "webcamPortrait", kPortraitSize);
    kit::DescribePicture(m_webcamPortrait, kYouInTheGame,
                         QStringLiteral("The photo taken with the webcam, as the game shows you."));
    // Made after the portrait box, so it lies above it in the same frame. onSaveAndExitClicked()
    // shows it when webcam mode is to be saved without a photo.
    m_noPhotoErrorLabel =
        kit::MakeFittedLabel(portraitFrame, "noPhotoErrorLabel", {5, 56},
                             QStringLiteral("Error! You didn't create a photo!"), text, kRed);
    m_noPhotoErrorLabel->hide();
    QFrame* heroineFrame =
        NewPictureFrame(m_webcamGroup, "webcamHeroineFrame", {361, 43, 168, 128});
    PictureBox* webcamHeroine = framedPicture(heroineFrame, "webcamHeroine", kPortraitSize);
    // Only the path is handed over here; as long as the group stays hidden, no paint event comes
    // and the box decodes nothing.
    webcamHeroine->SetStoredPicture(art::kHeroineBesideOwn);
    kit::DescribePicture(webcamHeroine, kHeroineInTheGame, kHeroineBesideOwnPortrait);
}

// Uses the first two columns of the webcam group, at 9 and 185. With no preview to show, the
// player's portrait moves to the first column and the heroine to the second.
void PlayerSettingsWindow::createFileGroup()
{
    const QFont text = kit::Tahoma(11), bold = kit::Tahoma(11, true);
    kit::MakeFittedLabel(m_fileGroup, "filePortraitLabel", {12, 25},
                         QStringLiteral("You in the game"), text);
    kit::MakeFittedLabel(m_fileGroup, "fileHeroineLabel", {188, 25},
                         QStringLiteral("Kestra Vale in the game"), text);
    QFrame* portraitFrame = NewPictureFrame(m_fileGroup, "filePortraitFrame", {9, 43, 168, 128});
    // Filled from the saved portrait by loadStoredPortrait() or from a chosen bitmap by
    // onInsertPictureClicked(); saving takes whatever the box holds at that moment.
    m_filePortrait = framedPicture(portraitFrame, "filePortrait", kPortraitSize);
    kit::DescribePicture(m_filePortrait, kYouInTheGame,
                         QStringLiteral("The picture chosen from a file, as the game shows you."));
    m_noPictureErrorLabel =
        kit::MakeFittedLabel(portraitFrame, "noPictureErrorLabel", {27, 56},
                             QStringLiteral("Error! Insert a picture!"), text, kRed);
    m_noPictureErrorLabel->hide();
    m_insertPictureButton = kit::MakeButton(m_fileGroup, "insertPictureButton", {9, 178, 167, 33},
                                            QStringLiteral("Insert a self-portrait "), bold);
    QFrame* heroineFrame = NewPictureFrame(m_fileGroup, "fileHeroineFrame", {185, 43, 168, 128});
    PictureBox* fileHeroine = framedPicture(heroineFrame, "fileHeroine", kPortraitSize);
    fileHeroine->SetStoredPicture(art::kHeroineBesideOwn);
    kit::DescribePicture(fileHeroine, kHeroineInTheGame, kHeroineBesideOwnPortrait);
}

void PlayerSettingsWindow::createDefaultGroup()
{
    const QFont text = kit::Tahoma(11);
    m_femaleRadio = radioButton(m_defaultGroup, "femaleRadio", {11, 24, 150, 17},
                                QStringLiteral("You in the game (Female)"));
    // One of the two must be checked, because onSaveAndExitClicked() saves and closes in default
    // mode only then. This choice stands when no known mode is stored.
    m_femaleRadio->setChecked(true);
    m_maleRadio = radioButton(m_defaultGroup, "maleRadio", {187, 24, 133, 17},
                              QStringLiteral("You in the game (Male)"));
    kit::MakeFittedLabel(m_defaultGroup, "defaultHeroineLabel", {365, 25},
                         QStringLiteral("Kestra Vale in the game"), text);
    // The radio buttons have to exist before this table, which takes their texts as the names of
    // the portraits. The left edges 9, 185 and 361 are the columns of the webcam group.
    const struct {
        const char* frameName;
        const char* pictureName;
        int left;
        const QString& picture;
        QString name;
        QString description;
    } pictures[] = {
        {"femalePortraitFrame", "femalePortrait", 9, art::kPortraitFemale, m_femaleRadio->text(),
         QStringLiteral("The default portrait of the female explorer.")},
        {"malePortraitFrame", "malePortrait", 185, art::kPortraitMale, m_maleRadio->text(),
         QStringLiteral("The default portrait of the male explorer.")},
        {"defaultHeroineFrame", "defaultHeroine", 361, art::kHeroineBesideDefault,
         kHeroineInTheGame,
         QStringLiteral("Kestra Vale as the game shows her beside a default portrait.")},
    };
    // No pointers are kept, since no handler changes these pictures; each frame belongs to the
    // group and each picture to its frame.
    for (const auto& p : pictures) {
        QFrame* frame = NewPictureFrame(m_defaultGroup, p.frameName, {p.left, 43, 168, 128});
        PictureBox* picture = framedPicture(frame, p.pictureName, kPortraitSize);
        picture->SetStoredPicture(p.picture);
        kit::DescribePicture(picture, p.name, p.description);
    }
}

// Neither outfit is checked here. readStoredChoices() checks one as its last step; if it stops
// before that, both stay unchecked and saving leaves the stored outfit alone.
void PlayerSettingsWindow::createCharacterPage()
{
    const QFont bold = kit::Tahoma(11, true);
    m_survivorRadio = radioButton(m_characterPageGroup, "survivorRadio", {11, 20, 182, 17},
                                  QStringLiteral("Kestra Vale in the game (Survivor)"));
    m_classicRadio = radioButton(m_characterPageGroup, "classicRadio", {286, 20, 174, 17},
                                 QStringLiteral("Kestra Vale in the game (Classic)"));
    // Two figures for each outfit, front and back, 136 pixels apart (128 for the frame and 8
    // between): 9 and 145, then 284 and 420. Both figures of an outfit carry its radio button's
    // text as their name, so only the description tells front from back.
    const struct {
        const char* frameName;
        const char* pictureName;
        int left;
        const QString& picture;
        QString name;
        QString description;
    } figures[] = {
        {"survivorFrontFrame", "survivorFront", 9, art::kSurvivorFront, m_survivorRadio->text(),
         QStringLiteral("Kestra Vale in the Survivor outfit, from the front.")},
        {"survivorBackFrame", "survivorBack", 145, art::kSurvivorBack, m_survivorRadio->text(),
         QStringLiteral("Kestra Vale in the Survivor outfit, from the back.")},
        {"classicFrontFrame", "classicFront", 284, art::kClassicFront, m_classicRadio->text(),
         QStringLiteral("Kestra Vale in the Classic outfit, from the front.")},
        {"classicBackFrame", "classicBack", 420, art::kClassicBack, m_classicRadio->text(),
         QStringLiteral("Kestra Vale in the Classic outfit, from the back.")},
    };
    for (const auto& f : figures) {
        QFrame* frame = NewPictureFrame(m_characterPageGroup, f.frameName, {f.left, 39, 128, 226});
        PictureBox* figure = framedPicture(frame, f.pictureName, kFigureSize);
        figure->SetStoredPicture(f.picture);
        kit::DescribePicture(figure, f.name, f.description);
    }
    // The frames end at 39 + 226 = 265, so the note starts just below them, at the same height as
    // the one on the player page.
    kit::MakeFittedLabel(
        m_characterPageGroup, "skinNoteLabel", {9, 271},
        QStringLiteral("You cannot change Kestra's skin ingame. The saving/loading "
                       "works with the already selected"),
        bold);
    kit::MakeFittedLabel(m_characterPageGroup, "skinNoteEndLabel", {9, 287},
                         QStringLiteral("skin only!"), bold);
}

} // namespace player
