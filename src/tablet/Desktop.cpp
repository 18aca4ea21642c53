// The tablet's desktop: a sheet of old paper with painted icons. Each hot-spot over an
// icon names it in the hover caption and starts what the icon stands for.
#include "tablet/TabletWindow.h"

#include "art/Art.h"

#include "gamefolder/GamePaths.h"
#include "gamefolder/GameTitle.h"
#include "kit/Controls.h"
#include "kit/Fonts.h"
#include "kit/Handler.h"
#include "kit/ImageControl.h"
#include "platform/MusicPlayer.h"
#include "settings/FrontEndConfig.h"

#include <QLabel>
#include <QPalette>

#include <filesystem>

namespace tablet {

using kit::ImageControl;

namespace {

QString fromGame(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace

const std::vector<TabletWindow::DesktopIcon>& TabletWindow::desktopIcons()
{
    using W = TabletWindow;
    static const std::vector<DesktopIcon> icons = {
        {&W::m_calendarIcon,
         "calendarIcon",
         {14, 17, 49, 49},
         "Orblendárium - The ancient calendar (DLC - Only in Hungarian)",
         &W::onCalendarClicked},
        {&W::m_calculatorIcon,
         "calculatorIcon",
         {80, 14, 41, 41},
         "Calculator",
         &W::onCalculatorClicked},
        {&W::m_notepadIcon, "notepadIcon", {139, 16, 41, 49}, "Notepad", &W::onNotepadClicked},
        {&W::m_postIcon, "postIcon", {192, 8, 49, 49}, "Post", &W::onPostClicked},
        {&W::m_webIcon, "webIcon", {248, 14, 57, 57}, "Web", &W::onWebClicked},
        {&W::m_documentsIcon,
         "documentsIcon",
         {312, 52, 41, 49},
         "Documents",
         &W::onDocumentsClicked},
        {&W::m_recycleBinIcon,
         "recycleBinIcon",
         {360, 13, 57, 57},
         "Recycle bin",
         &W::onRecycleBinClicked},
        {&W::m_paintIcon, "paintIcon", {360, 88, 57, 57}, "Paint", &W::onPaintClicked},
        {&W::m_keyTweakIcon,
         "keyTweakIcon",
         {438, 113, 57, 57},
         "KeyTweak - Keyboard \"programmer\"",
         &W::onKeyTweakClicked},
        {&W::m_readMeIcon,
         "readMeIcon",
         {444, 188, 51, 51},
         "\"Read me\" file",
         &W::onReadMeClicked},
        {&W::m_gameIcon,
         "gameIcon",
         {15, 368, 49, 49},
         "Kestra Vale and the Azure Crypt (Game/Movie)",
         &W::onGameClicked},
        {&W::m_princeOfPersiaIcon,
         "princeOfPersiaIcon",
         {88, 368, 57, 65},
         "Prince of Persia (SDLPoP)",
         &W::onPrinceOfPersiaClicked},
        {&W::m_rickDangerousIcon,
         "rickDangerousIcon",
         {166, 347, 57, 65},
         "Rick Dangerous (Flash game)",
         &W::onRickDangerousClicked},
        {&W::m_jewelQuestIcon,
         "jewelQuestIcon",
         {258, 357, 49, 49},
         "Jewel Quest (Flash game)",
         &W::onJewelQuestClicked},
    };
    return icons;
}

void TabletWindow::createDesktop()
{
    m_desktop = kit::Place(new QWidget(this), "desktop", {81, 72, 642, 482});
    m_desktop->hide();

    m_desktopBackground =
        new ImageControl(m_desktop, QStringLiteral("desktopBackground"), m_desktop->rect());
    m_desktopBackground->SetStoredPicture(art::kDesktop);

    m_hoverCaption = new QLabel(m_desktop);
    m_hoverCaption->setTextFormat(Qt::PlainText);
    m_hoverCaption->setObjectName(QStringLiteral("hoverCaption"));
    m_hoverCaption->setFont(kit::Tahoma(16, true));
    // White on the desktop, with no background of its own. Only its look is transparent:
    // the pointer on the caption's text is on the caption, not on the desktop's
    // background, which would hide it.
    QPalette white = m_hoverCaption->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    m_hoverCaption->setPalette(white);
    m_hoverCaption->setAutoFillBackground(false);
    m_hoverCaption->move(8, 456);
    m_hoverCaption->hide();

    for (const DesktopIcon& icon : desktopIcons())
        this->*icon.member = new ImageControl(m_desktop, QLatin1String(icon.name), icon.geometry);
}

void TabletWindow::connectDesktop()
{
    kit::ConnectHandler(m_desktopBackground, &ImageControl::mouseMoved, this, m_services.errors,
                        &TabletWindow::onDesktopMouseMoved);
    for (const DesktopIcon& icon : desktopIcons()) {
        ImageControl* control = this->*icon.member;
        const QString caption = QString::fromUtf8(icon.caption);
        kit::ConnectHandler(control, &ImageControl::mouseMoved, this, m_services.errors,
                            [this, caption] { ShowHoverCaption(caption); });
        kit::ConnectHandler(control, &ImageControl::clicked, this, m_services.errors, icon.click);
    }
}

void TabletWindow::launch(const QString& file, const QString& directory, platform::ShowCommand show)
{
    m_services.shell.LaunchShell(QStringLiteral("open"), this, file, QString(), directory, show);
}

void TabletWindow::launchDesktopTool(platform::DesktopTool tool)
{
    m_services.shell.LaunchDesktopTool(tool, this);
}

void TabletWindow::onCalculatorClicked()
{
    launchDesktopTool(platform::DesktopTool::Calculator);
}

void TabletWindow::onNotepadClicked()
{
    launchDesktopTool(platform::DesktopTool::TextEditor);
}

void TabletWindow::onPaintClicked()
{
    launchDesktopTool(platform::DesktopTool::Paint);
}

void TabletWindow::onPostClicked()
{
    // Passed on unencoded, as typed; the shell makes a URL of it.
    launch(QStringLiteral("mailto:") + fromGame(m_config.contactAddress) +
           QStringLiteral("?subject=") + fromGame(std::string(gamefolder::kGameTitle)) +
           QStringLiteral("&body="));
}

void TabletWindow::onWebClicked()
{
    Q_EMIT passwordWindowRequested();
}

void TabletWindow::onDocumentsClicked()
{
    m_services.shell.OpenSpecialFolder(platform::SpecialFolder::Documents, this);
}

void TabletWindow::onRecycleBinClicked()
{
    m_services.shell.OpenSpecialFolder(platform::SpecialFolder::RecycleBin, this);
}

void TabletWindow::onCalendarClicked()
{
    launch(fromGame(gamefolder::WebAddress(m_config, gamefolder::web::kCalendarContents)),
           QString(), platform::ShowCommand::Maximized);
}

void TabletWindow::onPrinceOfPersiaClicked()
{
    // The game looks for its files in its working folder, so it is started there. Without
    // that folder it is looked for, and started, in the game folder.
    using gamefolder::paths::kSdlpopExe;
    const std::string folder = gamefolder::GamePath(m_gameDir, gamefolder::paths::kSdlpopFolder);
    std::error_code ec;
    if (std::filesystem::is_directory(gamefolder::NativePath(folder), ec))
        launch(fromGame(folder + std::string(kSdlpopExe)), fromGame(folder));
    else
        launch(fromGame(std::string(kSdlpopExe)));
}

void TabletWindow::onRickDangerousClicked()
{
    // Found in the game folder, where programs the tablet starts are found.
    launch(fromGame(std::string(gamefolder::paths::kRickDangerous)));
}

void TabletWindow::onJewelQuestClicked()
{
    launch(fromGame(std::string(gamefolder::paths::kJewelQuest)));
}

void TabletWindow::onKeyTweakClicked()
{
    launch(fromGame(gamefolder::GamePath(m_gameDir, gamefolder::paths::kKeyTweak)));
}

void TabletWindow::onReadMeClicked()
{
    // The music is looked for in the game folder. Taken again here, it is the folder this
    // start settled: nothing the program does moves it.
    // The media framework is loaded here, the first time, and by nothing else.
    if (!m_music)
        m_music = m_services.music.NewPlayer();
    m_music->SetFileName(QString::fromStdU16String(
        gamefolder::NativePath(gamefolder::GamePath(m_gameDir, gamefolder::paths::kReadmeMusic))
            .u16string()));
    try {
        m_music->Open();
    } catch (const std::exception& failure) {
        throw kit::Error(QString::fromStdString(failure.what())); // no window without music
    }
    m_music->Play(); // newly opened: from the start
    Q_EMIT readMeRequested();
    m_music->Stop();
    m_music->Close();
}

} // namespace tablet
