// The tablet's desktop: a sheet of old paper with painted icons. Each hot-spot over an
// icon names it in the hover caption and starts what the icon stands for.
#include "tablet/TabletWindow.h"

#include "art/Art.h"

#include "gamefolder/GameDir.h"
#include "gamefolder/GamePaths.h"
#include "gamefolder/GameTitle.h"
#include "kit/Controls.h"
#include "kit/Fonts.h"
#include "kit/Handler.h"
#include "kit/ImageControl.h"
#include "platform/Media.h"
#include "settings/FrontEndConfig.h"

#include <QCoreApplication>
#include <QLabel>

namespace tablet {

using kit::ImageControl;

namespace {

struct DesktopIcon {
    ImageControl* TabletWindow::*member;
    const char* name;
    QRect geometry;
    const char* caption; // UTF-8
    void (TabletWindow::*click)();
};

// In the order they are laid on the desktop, so later ones lie above earlier ones.
const DesktopIcon kIcons[] = {
    {&TabletWindow::Image10,
     "Image10",
     {14, 17, 49, 49},
     "Orblendárium - The ancient calendar (DLC - Only in Hungarian)",
     &TabletWindow::Image10Click},
    {&TabletWindow::Image4, "Image4", {80, 14, 41, 41}, "Calculator", &TabletWindow::Image4Click},
    {&TabletWindow::Image5, "Image5", {139, 16, 41, 49}, "Notepad", &TabletWindow::Image5Click},
    {&TabletWindow::Image6, "Image6", {192, 8, 49, 49}, "Post", &TabletWindow::Image6Click},
    {&TabletWindow::Image7, "Image7", {248, 14, 57, 57}, "Web", &TabletWindow::Image7Click},
    {&TabletWindow::Image8, "Image8", {312, 52, 41, 49}, "Documents", &TabletWindow::Image8Click},
    {&TabletWindow::Image9, "Image9", {360, 13, 57, 57}, "Recycle bin", &TabletWindow::Image9Click},
    {&TabletWindow::Image15, "Image15", {360, 88, 57, 57}, "Paint", &TabletWindow::Image15Click},
    {&TabletWindow::Image21,
     "Image21",
     {438, 113, 57, 57},
     "KeyTweak - Keyboard \"programmer\"",
     &TabletWindow::Image21Click},
    {&TabletWindow::Image16,
     "Image16",
     {444, 188, 51, 51},
     "\"Read me\" file",
     &TabletWindow::Image16Click},
    {&TabletWindow::Image11,
     "Image11",
     {15, 368, 49, 49},
     "Kestra Vale and the Azure Crypt (Game/Movie)",
     &TabletWindow::Image11Click},
    {&TabletWindow::Image12,
     "Image12",
     {88, 368, 57, 65},
     "Prince of Persia (SDLPoP)",
     &TabletWindow::Image12Click},
    {&TabletWindow::Image13,
     "Image13",
     {166, 347, 57, 65},
     "Rick Dangerous (Flash game)",
     &TabletWindow::Image13Click},
    {&TabletWindow::Image14,
     "Image14",
     {258, 357, 49, 49},
     "Jewel Quest (Flash game)",
     &TabletWindow::Image14Click},
};

gamefolder::FrontEndConfig currentConfig()
{
    return gamefolder::LoadFrontEndConfig(QCoreApplication::applicationDirPath().toStdString());
}

QString fromGame(const std::string& text)
{
    return QString::fromStdString(text);
}

// The working directory kept while the SDLPoP game is started from its own folder.
std::string SavedDir;

} // namespace

void TabletWindow::createDesktop()
{
    Fomenu = kit::Place(new QWidget(this), "Fomenu", {81, 72, 642, 482});
    Fomenu->hide();

    Image3 = new ImageControl(Fomenu, QStringLiteral("Image3"), Fomenu->rect());
    Image3->SetStoredPicture(art::kDesktop);

    Label1 = new QLabel(Fomenu);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(kit::Tahoma(16, true));
    // Only its look is transparent: the pointer on the caption's text is on the caption,
    // not on the desktop's background, which would hide it.
    Label1->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    Label1->move(8, 456);
    Label1->hide();

    for (const DesktopIcon& icon : kIcons)
        this->*icon.member = new ImageControl(Fomenu, QLatin1String(icon.name), icon.geometry);
}

void TabletWindow::connectDesktop()
{
    kit::ConnectHandler(Image3, &ImageControl::mouseMoved, this, m_services.errors,
                        &TabletWindow::Image3MouseMove);
    for (const DesktopIcon& icon : kIcons) {
        ImageControl* control = this->*icon.member;
        const QString caption = QString::fromUtf8(icon.caption);
        kit::ConnectHandler(control, &ImageControl::mouseMoved, this, m_services.errors,
                            [this, caption] { ShowHoverCaption(caption); });
        kit::ConnectHandler(control, &ImageControl::clicked, this, m_services.errors, icon.click);
    }
}

void TabletWindow::launch(const QString& file, platform::ShowCommand show)
{
    m_services.shell.LaunchShell(QStringLiteral("open"), this, file, QString(), QString(), show);
}

void TabletWindow::launchDesktopTool(platform::DesktopTool tool)
{
    m_services.shell.LaunchDesktopTool(tool, this);
}

void TabletWindow::Image4Click()
{
    launchDesktopTool(platform::DesktopTool::Calculator);
}

void TabletWindow::Image5Click()
{
    launchDesktopTool(platform::DesktopTool::TextEditor);
}

void TabletWindow::Image15Click()
{
    launchDesktopTool(platform::DesktopTool::Paint);
}

void TabletWindow::Image6Click()
{
    // Passed on unencoded, as typed; the shell makes a URL of it.
    launch(QStringLiteral("mailto:") + fromGame(currentConfig().contactAddress) +
           QStringLiteral("?subject=") + fromGame(std::string(gamefolder::kGameTitle)) +
           QStringLiteral("&body="));
}

void TabletWindow::Image7Click()
{
    Q_EMIT passwordWindowRequested();
}

void TabletWindow::Image8Click()
{
    m_services.shell.OpenSpecialFolder(platform::SpecialFolder::Documents, this);
}

void TabletWindow::Image9Click()
{
    m_services.shell.OpenSpecialFolder(platform::SpecialFolder::RecycleBin, this);
}

void TabletWindow::Image10Click()
{
    launch(fromGame(gamefolder::WebAddress(currentConfig(), gamefolder::web::kCalendarContents)),
           platform::ShowCommand::Maximized);
}

void TabletWindow::Image12Click()
{
    // The game looks for its files in its working folder, so it is started from there.
    // The guard takes the working directory back to SavedDir whether or not that folder
    // exists, and also when the launch fails.
    const gamefolder::WorkingDirectoryGuard back;
    SavedDir = back.saved();
    gamefolder::SetWorkingDirectory(SavedDir + std::string(gamefolder::paths::kSdlpopFolder));
    launch(fromGame(std::string(gamefolder::paths::kSdlpopExe)));
}

void TabletWindow::Image13Click()
{
    launch(fromGame(std::string(gamefolder::paths::kRickDangerous)));
}

void TabletWindow::Image14Click()
{
    launch(fromGame(std::string(gamefolder::paths::kJewelQuest)));
}

void TabletWindow::Image21Click()
{
    launch(fromGame(gamefolder::GamePath(gamefolder::paths::kKeyTweak)));
}

void TabletWindow::Image16Click()
{
    // The game folder is taken afresh: the music is looked for where the program works now.
    gamefolder::CaptureGameDir();
    // The media framework is loaded here, the first time, and by nothing else.
    if (!MediaPlayer1)
        MediaPlayer1 = m_services.media.NewPlayer();
    MediaPlayer1->SetFileName(QString::fromStdU16String(
        gamefolder::NativePath(gamefolder::GamePath(gamefolder::paths::kReadmeMusic)).u16string()));
    try {
        MediaPlayer1->Open();
    } catch (const std::exception& failure) {
        throw kit::Error(QString::fromStdString(failure.what())); // no window without music
    }
    MediaPlayer1->Play(); // newly opened: from the start
    Q_EMIT readMeRequested();
    MediaPlayer1->Stop();
    MediaPlayer1->Close();
}

} // namespace tablet
