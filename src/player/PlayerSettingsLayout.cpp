// The player settings window's controls, each at its place: the page switch, the player
// page with its three mode groups on one spot, and the character page.
#include "player/PlayerSettingsWindow.h"

#include "art/Art.h"
#include "kit/Controls.h"
#include "kit/Fonts.h"
#include "player/FormControls.h"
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
    return new PictureBox(frame, name, QRect(QPoint(2, 2), pictureSize));
}

QRadioButton* radioButton(QWidget* parent, const char* name, QRect geometry, const QString& text)
{
    auto* button = kit::Place(new QRadioButton(text, parent), name, geometry);
    button->setFont(kit::Tahoma(11));
    return button;
}

// The caption of the three mode groups: blanks only, so the combo box above the frame's
// top edge reads as the groups' title.
const QString kBlankCaption(174, QLatin1Char(' '));

constexpr QSize kPortraitSize(160, 120);
constexpr QSize kFigureSize(120, 218);

} // namespace

void PlayerSettingsWindow::createPageSwitch()
{
    Label1 = NewLabel(this, "Label1", {8, 8}, texts::kPlayerPageLine1, true);
    Label2 = NewLabel(this, "Label2", {8, 24}, texts::kPlayerPageLine2, true);

    Panel11 = kit::Place(new QFrame(this), "Panel11", {8, 45, 556, 34});
    Panel11->setFrameShape(QFrame::Box);
    Panel11->setLineWidth(1);
    // The navy labels lie under the buttons: the hidden button uncovers the page's name.
    Label13 =
        NewLabel(Panel11, "Label13", {69, 8}, QStringLiteral("Player (picture) settings"), true);
    SetTextColour(Label13, kNavy);
    Label14 =
        NewLabel(Panel11, "Label14", {343, 8}, QStringLiteral("Kestra (character) settings"), true);
    SetTextColour(Label14, kNavy);
    Button6 =
        NewButton(Panel11, "Button6", {0, 0, 276, 30}, QStringLiteral("Player (picture) settings"));
    Button6->hide();
    Button7 = NewButton(Panel11, "Button7", {276, 0, 276, 30},
                        QStringLiteral("Kestra (character) settings"));

    GroupBox5 = NewGroupBox(this, "GroupBox5", {8, 83, 556, 310},
                            QStringLiteral(" Player (picture) settings "));
    GroupBox4 = NewGroupBox(this, "GroupBox4", {8, 83, 556, 310},
                            QStringLiteral(" Kestra (character) settings "));
    GroupBox4->hide();

    Button3 = NewButton(this, "Button3", {26, 401, 168, 33}, QStringLiteral("Save and Exit"));
    Panel10 = kit::Place(new QFrame(this), "Panel10", {202, 401, 344, 34});
    Panel10->setFrameShape(QFrame::Box);
    Panel10->setLineWidth(1);
    Button4 = NewButton(Panel10, "Button4", {0, 0, 170, 30},
                        QStringLiteral("\"Adventurer\" Registration\u2026"));
    Button4->setEnabled(false);
    Button5 = NewButton(Panel10, "Button5", {171, 0, 169, 30},
                        QStringLiteral("\"Adventurers'\" Gallery..."));
}

void PlayerSettingsWindow::createPlayerPage()
{
    Label11 = NewLabel(GroupBox5, "Label11", {21, 20},
                       QStringLiteral("Please choose from the following:"), true);
    GroupBox2 = NewGroupBox(GroupBox5, "GroupBox2", {9, 42, 538, 222}, kBlankCaption);
    GroupBox2->hide();
    GroupBox1 = NewGroupBox(GroupBox5, "GroupBox1", {9, 42, 538, 222}, kBlankCaption);
    GroupBox1->hide();
    GroupBox3 = NewGroupBox(GroupBox5, "GroupBox3", {9, 42, 538, 180}, kBlankCaption);
    // Made after the groups, so it lies above their top edges.
    ComboBox1 = kit::Place(new QComboBox(GroupBox5), "ComboBox1", {20, 37, 517, 21});
    ComboBox1->setFont(kit::Tahoma(11));
    ComboBox1->addItems({QStringLiteral("Create a self-portrait (Webcam needed)"),
                         QStringLiteral("Insert a self-portrait from file (Horizontal picture)"),
                         QStringLiteral("Using default pictures")});
    ComboBox1->setCurrentIndex(2);
    Label17 = NewLabel(GroupBox5, "Label17", {9, 271},
                       QStringLiteral("You can change the ingame pictures whenever you like. "
                                      "This does not effect the "),
                       true);
    Label18 = NewLabel(GroupBox5, "Label18", {9, 287}, QStringLiteral("\"saved scenes\"!"), true);
    createWebcamGroup();
    createFileGroup();
    createDefaultGroup();
}

void PlayerSettingsWindow::createWebcamGroup()
{
    Label6 = NewLabel(GroupBox2, "Label6", {12, 25}, QStringLiteral("Webcam's picture"));
    Label7 = NewLabel(GroupBox2, "Label7", {188, 25}, QStringLiteral("You in the game"));
    Label8 = NewLabel(GroupBox2, "Label8", {365, 25}, QStringLiteral("Kestra Vale in the game"));
    Panel1 = NewPictureFrame(GroupBox2, "Panel1", {9, 43, 168, 128});
    VideoWindow = kit::Place(new QWidget(Panel1), "VideoWindow", {2, 2, 159, 119});
    VideoWindow->setAutoFillBackground(true);
    QPalette face = VideoWindow->palette();
    face.setColor(QPalette::Window, face.color(QPalette::Button));
    VideoWindow->setPalette(face);
    Label19 =
        NewLabel(VideoWindow, "Label19", {12, 54}, QStringLiteral("Error! Cannot create photo!"));
    SetTextColour(Label19, kRed);
    Label19->hide();
    OpenVideo =
        NewButton(GroupBox2, "OpenVideo", {9, 178, 168, 33}, QStringLiteral("Turn on webcam"));
    Button2 =
        NewButton(GroupBox2, "Button2", {185, 178, 168, 33}, QStringLiteral("Create a photo"));
    Button2->setEnabled(false);
    Panel8 = NewPictureFrame(GroupBox2, "Panel8", {185, 43, 168, 128});
    Image6 = framedPicture(Panel8, "Image6", kPortraitSize);
    Label9 =
        NewLabel(Panel8, "Label9", {5, 56}, QStringLiteral("Error! You didn't create a photo!"));
    SetTextColour(Label9, kRed);
    Label9->hide();
    Panel9 = NewPictureFrame(GroupBox2, "Panel9", {361, 43, 168, 128});
    Image7 = framedPicture(Panel9, "Image7", kPortraitSize);
    Image7->SetStoredPicture(art::kHeroineBesideOwn);
}

void PlayerSettingsWindow::createFileGroup()
{
    Label5 = NewLabel(GroupBox1, "Label5", {12, 25}, QStringLiteral("You in the game"));
    Label4 = NewLabel(GroupBox1, "Label4", {188, 25}, QStringLiteral("Kestra Vale in the game"));
    Panel3 = NewPictureFrame(GroupBox1, "Panel3", {9, 43, 168, 128});
    Image1 = framedPicture(Panel3, "Image1", kPortraitSize);
    Label10 = NewLabel(Panel3, "Label10", {27, 56}, QStringLiteral("Error! Insert a picture!"));
    SetTextColour(Label10, kRed);
    Label10->hide();
    Button1 = NewButton(GroupBox1, "Button1", {9, 178, 167, 33},
                        QStringLiteral("Insert a self-portrait "));
    Panel7 = NewPictureFrame(GroupBox1, "Panel7", {185, 43, 168, 128});
    Image5 = framedPicture(Panel7, "Image5", kPortraitSize);
    Image5->SetStoredPicture(art::kHeroineBesideOwn);
}

void PlayerSettingsWindow::createDefaultGroup()
{
    RadioButton1 = radioButton(GroupBox3, "RadioButton1", {11, 24, 150, 17},
                               QStringLiteral("You in the game (Female)"));
    RadioButton1->setChecked(true);
    RadioButton2 = radioButton(GroupBox3, "RadioButton2", {187, 24, 133, 17},
                               QStringLiteral("You in the game (Male)"));
    Label3 = NewLabel(GroupBox3, "Label3", {365, 25}, QStringLiteral("Kestra Vale in the game"));
    Panel5 = NewPictureFrame(GroupBox3, "Panel5", {9, 43, 168, 128});
    Image2 = framedPicture(Panel5, "Image2", kPortraitSize);
    Image2->SetStoredPicture(art::kPortraitFemale);
    Panel4 = NewPictureFrame(GroupBox3, "Panel4", {185, 43, 168, 128});
    Image3 = framedPicture(Panel4, "Image3", kPortraitSize);
    Image3->SetStoredPicture(art::kPortraitMale);
    Panel6 = NewPictureFrame(GroupBox3, "Panel6", {361, 43, 168, 128});
    Image4 = framedPicture(Panel6, "Image4", kPortraitSize);
    Image4->SetStoredPicture(art::kHeroineBesideDefault);
}

void PlayerSettingsWindow::createCharacterPage()
{
    RadioButton3 = radioButton(GroupBox4, "RadioButton3", {11, 20, 182, 17},
                               QStringLiteral("Kestra Vale in the game (Survivor)"));
    RadioButton4 = radioButton(GroupBox4, "RadioButton4", {286, 20, 174, 17},
                               QStringLiteral("Kestra Vale in the game (Classic)"));
    const struct {
        QFrame** panel;
        const char* panelName;
        PictureBox** image;
        const char* imageName;
        int left;
        const QString& picture;
    } figures[] = {
        {&Panel12, "Panel12", &Image8, "Image8", 9, art::kSurvivorFront},
        {&Panel13, "Panel13", &Image9, "Image9", 145, art::kSurvivorBack},
        {&Panel14, "Panel14", &Image10, "Image10", 284, art::kClassicFront},
        {&Panel15, "Panel15", &Image11, "Image11", 420, art::kClassicBack},
    };
    for (const auto& f : figures) {
        *f.panel = NewPictureFrame(GroupBox4, f.panelName, {f.left, 39, 128, 226});
        *f.image = framedPicture(*f.panel, f.imageName, kFigureSize);
        (*f.image)->SetStoredPicture(f.picture);
    }
    Label15 = NewLabel(GroupBox4, "Label15", {9, 271},
                       QStringLiteral("You cannot change Kestra's skin ingame. The saving/loading "
                                      "works with the already selected"),
                       true);
    Label16 = NewLabel(GroupBox4, "Label16", {9, 287}, QStringLiteral("skin only!"), true);
}

} // namespace player
