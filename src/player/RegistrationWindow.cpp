#include "player/RegistrationWindow.h"

#include "kit/Handler.h"
#include "kit/Icons.h"
#include "player/FormControls.h"
#include "player/PictureBox.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace player {


namespace {

// Three labels read as one line with the middle one bold; the closing one follows the
// bold one at one pixel's distance, however wide the bold text turns out.
QLabel* closingLabel(QWidget* parent, const char* name, const QLabel* bold, int top,
                     const QString& text)
{
    return NewLabel(parent, name, {bold->x() + bold->width() + 1, top}, text);
}

} // namespace

RegistrationWindow::RegistrationWindow(platform::ErrorPresenter& errors,
                                       const QString& contactAddress, QWidget* parent)
    : kit::FormBase(parent,
                    QStringLiteral("Kestra Vale and the Azure Crypt - \"Adventurer\" Registration"),
                    QSize(537, 253))
{
    setObjectName(QStringLiteral("RegistrationWindow"));
    setWindowIcon(kit::HeroineIcon({32, 48, 64, 128, 256}));

    Label1 = NewLabel(this, "Label1", {8, 8},
                      QStringLiteral("With the \"Adventurer Registration\" option you have the "
                                     "possibility to \"upload\" your"),
                      true);
    Label10 = NewLabel(this, "Label10", {8, 24},
                       QStringLiteral("own profile pic to the game's homepage, in the "
                                      "\"Adventurer's Gallery\"."),
                       true);
    GroupBox1 =
        NewGroupBox(this, "GroupBox1", {8, 48, 185, 157}, QStringLiteral(" Picture to upload "));
    Panel5 = NewPictureFrame(GroupBox1, "Panel5", {9, 20, 168, 128});
    Image2 = new PictureBox(Panel5, "Image2", {2, 2, 160, 120});

    GroupBox2 = NewGroupBox(this, "GroupBox2", {200, 48, 329, 157},
                            QStringLiteral(" Registration information "));
    QWidget* box = GroupBox2;
    Label2 =
        NewLabel(box, "Label2", {9, 18},
                 QStringLiteral("Exporting the \"Adventurer.bmp\" file has successfully"), true);
    Label3 = NewLabel(box, "Label3", {9, 34},
                      QStringLiteral("finished to the \"Documents\" directory."), true);
    Label4 = NewLabel(box, "Label4", {9, 57}, QStringLiteral("Please write an email to \""));
    Label5 = NewLabel(box, "Label5", {129, 57}, contactAddress, true);
    Label13 = closingLabel(box, "Label13", Label5, 58, QStringLiteral("\"."));
    Label9 = NewLabel(box, "Label9", {9, 73}, QStringLiteral("Provide the mentioned \""));
    Label11 = NewLabel(box, "Label11", {125, 73}, QStringLiteral("Adventurer.bmp"), true);
    Label12 = closingLabel(box, "Label12", Label11, 74, QStringLiteral("\" file, and also"));
    Label6 = NewLabel(box, "Label6", {9, 89}, QStringLiteral("include you \""));
    Label14 = NewLabel(box, "Label14", {71, 89}, QStringLiteral("Nickname"), true);
    Label15 = closingLabel(box, "Label15", Label14, 90, QStringLiteral("\"."));
    Label8 = NewLabel(box, "Label8", {9, 113},
                      QStringLiteral("Sending the \"Adventurer.bmp\" file, you accept"), true);
    Label7 = NewLabel(box, "Label7", {9, 129},
                      QStringLiteral("it to be displayed in the \"Adventurer's Gallery\"."), true);

    Button3 = NewButton(this, "Button3", {181, 212, 168, 33}, QStringLiteral("Exit"));
    kit::ConnectHandler(Button3, &QPushButton::clicked, this, errors, [this] { Button3Click(); });
}

void RegistrationWindow::ShowRegistration(const platform::Picture& portrait)
{
    if (!portrait.IsNull())
        Image2->SetPicture(portrait);
    exec();
}

void RegistrationWindow::Button3Click()
{
    accept();
}

} // namespace player
