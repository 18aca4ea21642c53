// The tablet's desktop: a sheet of old paper with painted icons. Each hot-spot over an
// icon names it in the hover caption and starts what the icon stands for.
#include "tablet/Unit1.h"

#include "art/Art.h"

#include "gamefolder/GameDir.h"
#include "gamefolder/GamePaths.h"
#include "kit/Fonts.h"
#include "kit/Handler.h"
#include "kit/ImageControl.h"
#include "settings/FrontEndConfig.h"

#include <QCoreApplication>
#include <QLabel>

using kit::ImageControl;

namespace {

struct DesktopIcon {
    ImageControl* TForm1::*member;
    const char* name;
    QRect geometry;
    const char* caption; // UTF-8
    void (TForm1::*click)();
};

// In the order they are laid on the desktop, so later ones lie above earlier ones.
const DesktopIcon kIcons[] = {
    {&TForm1::Image10,
     "Image10",
     {14, 17, 49, 49},
     "Orblendárium - The ancient calendar (DLC - Only in Hungarian)",
     &TForm1::Image10Click},
    {&TForm1::Image4, "Image4", {80, 14, 41, 41}, "Calculator", &TForm1::Image4Click},
    {&TForm1::Image5, "Image5", {139, 16, 41, 49}, "Notepad", &TForm1::Image5Click},
    {&TForm1::Image6, "Image6", {192, 8, 49, 49}, "Post", &TForm1::Image6Click},
    {&TForm1::Image7, "Image7", {248, 14, 57, 57}, "Web", &TForm1::Image7Click},
    {&TForm1::Image8, "Image8", {312, 52, 41, 49}, "Documents", &TForm1::Image8Click},
    {&TForm1::Image9, "Image9", {360, 13, 57, 57}, "Recycle bin", &TForm1::Image9Click},
    {&TForm1::Image15, "Image15", {360, 88, 57, 57}, "Paint", &TForm1::Image15Click},
    {&TForm1::Image21,
     "Image21",
     {438, 113, 57, 57},
     "KeyTweak - Keyboard \"programmer\"",
     &TForm1::Image21Click},
    {&TForm1::Image16, "Image16", {444, 188, 51, 51}, "\"Read me\" file", &TForm1::Image16Click},
    {&TForm1::Image11,
     "Image11",
     {15, 368, 49, 49},
     "Kestra Vale and the Azure Crypt (Game/Movie)",
     &TForm1::Image11Click},
    {&TForm1::Image12,
     "Image12",
     {88, 368, 57, 65},
     "Prince of Persia (SDLPoP)",
     &TForm1::Image12Click},
    {&TForm1::Image13,
     "Image13",
     {166, 347, 57, 65},
     "Rick Dangerous (Flash game)",
     &TForm1::Image13Click},
    {&TForm1::Image14,
     "Image14",
     {258, 357, 49, 49},
     "Jewel Quest (Flash game)",
     &TForm1::Image14Click},
};

const QString kGameTitle = QStringLiteral("Kestra Vale and the Azure Crypt");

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

void TForm1::createDesktop()
{
    Fomenu = new QWidget(this);
    Fomenu->setObjectName(QStringLiteral("Fomenu"));
    Fomenu->setGeometry(81, 72, 642, 482);
    Fomenu->hide();

    Image3 =
        new ImageControl(Fomenu, QStringLiteral("Image3"), Fomenu->rect(), QPixmap(art::kDesktop));

    Label1 = new QLabel(Fomenu);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(kit::Tahoma(16, true));
    Label1->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    Label1->setAttribute(Qt::WA_TransparentForMouseEvents);
    Label1->move(8, 456);
    Label1->hide();

    for (const DesktopIcon& icon : kIcons)
        this->*icon.member = new ImageControl(Fomenu, QLatin1String(icon.name), icon.geometry);
}

void TForm1::connectDesktop()
{
    kit::ConnectHandler(Image3, &ImageControl::mouseMoved, this, m_services.errors,
                        &TForm1::Image3MouseMove);
    for (const DesktopIcon& icon : kIcons) {
        ImageControl* control = this->*icon.member;
        const QString caption = QString::fromUtf8(icon.caption);
        kit::ConnectHandler(control, &ImageControl::mouseMoved, this, m_services.errors,
                            [this, caption] { ShowHoverCaption(caption); });
        kit::ConnectHandler(control, &ImageControl::clicked, this, m_services.errors, icon.click);
    }
}

void TForm1::launch(const QString& file, platform::ShowCommand show)
{
    m_services.shell.LaunchShell(QStringLiteral("open"), this, file, QString(), QString(), show);
}

void TForm1::launchDesktopTool(platform::DesktopTool tool)
{
    // A desktop without such a tool is like a Windows without it: nothing happens.
    const QString path = m_services.shell.DesktopToolPath(tool);
    if (!path.isEmpty())
        launch(path);
}

void TForm1::Image4Click()
{
    launchDesktopTool(platform::DesktopTool::Calculator);
}

void TForm1::Image5Click()
{
    launchDesktopTool(platform::DesktopTool::TextEditor);
}

void TForm1::Image15Click()
{
    launchDesktopTool(platform::DesktopTool::Paint);
}

void TForm1::Image6Click()
{
    // Passed on unencoded, as typed; the shell makes a URL of it.
    launch(QStringLiteral("mailto:") + fromGame(currentConfig().contactAddress) +
           QStringLiteral("?subject=") + kGameTitle + QStringLiteral("&body="));
}

void TForm1::Image7Click()
{
    Q_EMIT passwordWindowRequested();
}

void TForm1::Image8Click()
{
    m_services.shell.OpenSpecialFolder(platform::SpecialFolder::Documents, this);
}

void TForm1::Image9Click()
{
    m_services.shell.OpenSpecialFolder(platform::SpecialFolder::RecycleBin, this);
}

void TForm1::Image10Click()
{
    launch(fromGame(gamefolder::WebAddress(currentConfig(), gamefolder::web::kCalendarContents)),
           platform::ShowCommand::Maximized);
}

void TForm1::Image12Click()
{
    // The game looks for its files in its working folder, so it is started from there;
    // the working directory is restored whether or not that folder exists.
    SavedDir = gamefolder::WorkingDirectory();
    std::string sdlpopFolder = SavedDir;
    gamefolder::SetWorkingDirectory(sdlpopFolder.append(gamefolder::paths::kSdlpopFolder));
    launch(fromGame(std::string(gamefolder::paths::kSdlpopExe)));
    gamefolder::SetWorkingDirectory(SavedDir);
}

void TForm1::Image13Click()
{
    launch(fromGame(std::string(gamefolder::paths::kRickDangerous)));
}

void TForm1::Image14Click()
{
    launch(fromGame(std::string(gamefolder::paths::kJewelQuest)));
}

void TForm1::Image21Click()
{
    launch(fromGame(gamefolder::GamePath(gamefolder::paths::kKeyTweak)));
}

void TForm1::Image16Click()
{
    // The read-me viewer opens here once it exists; until then the icon only names itself.
}
