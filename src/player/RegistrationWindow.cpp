/*
 * Builds a modal window that shows one portrait and tells the player how to send it in by email.
 * The constructor makes the controls at fixed pixel positions, except for the bold and closing
 * parts of the three mixed-font lines, which shift with the measured width of the text before
 * them. ShowRegistration then fills the picture box and blocks in exec() until the window closes.
 * The box belongs to the window and outlasts a showing, so an empty portrait leaves the earlier
 * picture in place. No file is written here: the window only reports the export.
 */
#include "player/RegistrationWindow.h"

#include "kit/Accessible.h"
#include "kit/Controls.h"
#include "kit/Fonts.h"
#include "kit/Handler.h"
#include "kit/Icons.h"
#include "player/PictureBox.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace player {

namespace {

// Three labels read as one line with the middle one bold. The bold one stands at its
// designed place unless the opening text turns out wider than it was designed, and then
// one pixel after it, so the two never run into each other.
QLabel* boldLabel(QWidget* parent, const char* name, const QLabel* opening, QPoint designed,
                  const QString& text)
{
    // The opening label needs its final width before this runs. With it at x 9 and a designed x of
    // 129, a width of 118 gives 128 and the bold label stays at 129; a width of 130 gives 140 and
    // moves it there.
    const int left = std::max(designed.x(), opening->x() + opening->width() + 1);
    return kit::MakeFittedLabel(parent, name, {left, designed.y()}, text, kit::Tahoma(11, true));
}

// The closing one follows the bold one at one pixel's distance, however wide the bold text
// turns out.
QLabel* closingLabel(QWidget* parent, const char* name, const QLabel* bold, int top,
                     const QString& text)
{
    // Reads the bold label's final place, so that one has to be made first: at x 129 and 150 wide,
    // it puts this label at 280.
    return kit::MakeFittedLabel(parent, name, {bold->x() + bold->width() + 1, top}, text,
                                kit::Tahoma(11));
}

} // namespace

RegistrationWindow::RegistrationWindow(const Services& services, const QString& contactAddress,
                                       QWidget* parent)
    : kit::FormBase(parent,
                    QStringLiteral("Kestra Vale and the Azure Crypt - \"Adventurer\" Registration"),
                    QSize(537, 253))
{
    setObjectName(QStringLiteral("RegistrationWindow"));
    setWindowIcon(kit::HeroineIcon({32, 48, 64, 128, 256}));

    const QFont text = kit::Tahoma(11), bold = kit::Tahoma(11, true);
    kit::MakeFittedLabel(this, "introLabel", {8, 8},
                         QStringLiteral("With the \"Adventurer Registration\" option you have the "
                                        "possibility to \"upload\" your"),
                         bold);
    kit::MakeFittedLabel(this, "introEndLabel", {8, 24},
                         QStringLiteral("own profile pic to the game's homepage, in the "
                                        "\"Adventurer's Gallery\"."),
                         bold);
    QGroupBox* upload = kit::MakeGroupBox(this, "uploadGroup", {8, 48, 185, 157},
                                          QStringLiteral(" Picture to upload "), text);
    QFrame* uploadFrame = NewPictureFrame(upload, "uploadFrame", {9, 20, 168, 128});
    m_uploadPortrait = new PictureBox(uploadFrame, "uploadPortrait", {2, 2, 160, 120});
    kit::DescribePicture(m_uploadPortrait, QStringLiteral("Picture to upload"),
                         QStringLiteral("Your portrait as it was exported for the gallery."));

    // The left group ends at 8 + 185 = 193, so this one starts 7 pixels further on; it ends at 200
    // + 329 = 529, 8 short of the window's width of 537.
    QGroupBox* box = kit::MakeGroupBox(this, "informationGroup", {200, 48, 329, 157},
                                       QStringLiteral(" Registration information "), text);
    kit::MakeFittedLabel(box, "exportDoneLabel", {9, 18},
                         QStringLiteral("Exporting the \"Adventurer.bmp\" file has successfully"),
                         bold);
    kit::MakeFittedLabel(box, "exportDoneEndLabel", {9, 34},
                         QStringLiteral("finished to the \"Documents\" directory."), bold);
    const QLabel* write = kit::MakeFittedLabel(box, "writeLabel", {9, 57},
                                               QStringLiteral("Please write an email to \""), text);
    // The address comes from the caller, so its width is known only once the label is made; the
    // closing quote takes its place from this label.
    const QLabel* address = boldLabel(box, "contactAddressLabel", write, {129, 57}, contactAddress);
    closingLabel(box, "writeEndLabel", address, 58, QStringLiteral("\"."));
    const QLabel* provide = kit::MakeFittedLabel(box, "provideLabel", {9, 73},
                                                 QStringLiteral("Provide the mentioned \""), text);
    const QLabel* fileName =
        boldLabel(box, "fileNameLabel", provide, {125, 73}, QStringLiteral("Adventurer.bmp"));
    closingLabel(box, "provideEndLabel", fileName, 74, QStringLiteral("\" file, and also"));
    const QLabel* include =
        kit::MakeFittedLabel(box, "includeLabel", {9, 89}, QStringLiteral("include you \""), text);
    const QLabel* nickname =
        boldLabel(box, "nicknameLabel", include, {71, 89}, QStringLiteral("Nickname"));
    closingLabel(box, "includeEndLabel", nickname, 90, QStringLiteral("\"."));
    kit::MakeFittedLabel(box, "consentLabel", {9, 113},
                         QStringLiteral("Sending the \"Adventurer.bmp\" file, you accept"), bold);
    kit::MakeFittedLabel(box, "consentEndLabel", {9, 129},
                         QStringLiteral("it to be displayed in the \"Adventurer's Gallery\"."),
                         bold);

    QPushButton* exitButton =
        kit::MakeButton(this, "exitButton", {181, 212, 168, 33}, QStringLiteral("Exit"), bold);
    kit::ConnectHandler(exitButton, &QPushButton::clicked, this, services.errors,
                        [this] { onExitClicked(); });
}

void RegistrationWindow::ShowRegistration(const platform::Picture& portrait)
{
    if (!portrait.IsNull())
        m_uploadPortrait->SetPicture(portrait);
    // Blocks until the window closes, so the picture has to be set before it. The result is
    // dropped: the caller cannot tell how the window was closed.
    exec();
}

void RegistrationWindow::onExitClicked()
{
    // Ends the exec() loop in ShowRegistration, which then returns to its caller.
    accept();
}

} // namespace player
