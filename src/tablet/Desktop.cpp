// Builds the desktop's icons at their places over the paper and answers them: the hover
// caption, and what each click starts.
#include "tablet/Desktop.h"

#include "art/Art.h"

#include "gamefolder/GamePaths.h"
#include "gamefolder/GameTitle.h"
#include "kit/Accessible.h"
#include "kit/Controls.h"
#include "kit/Fonts.h"
#include "kit/HandCursor.h"
#include "kit/Handler.h"
#include "kit/ImageControl.h"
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

const std::vector<Desktop::Icon>& Desktop::icons()
{
    using D = Desktop;
    static const std::vector<Icon> icons = {
        {&D::m_calendarIcon,
         "calendarIcon",
         {14, 17, 49, 49},
         "Orblendárium - The ancient calendar (DLC - Only in Hungarian)",
         &D::onCalendarClicked},
        {&D::m_calculatorIcon,
         "calculatorIcon",
         {80, 14, 41, 41},
         "Calculator",
         &D::onCalculatorClicked},
        {&D::m_notepadIcon, "notepadIcon", {139, 16, 41, 49}, "Notepad", &D::onNotepadClicked},
        {&D::m_postIcon, "postIcon", {192, 8, 49, 49}, "Post", &D::onPostClicked},
        {&D::m_webIcon, "webIcon", {248, 14, 57, 57}, "Web", &D::onWebClicked},
        {&D::m_documentsIcon,
         "documentsIcon",
         {312, 52, 41, 49},
         "Documents",
         &D::onDocumentsClicked},
        {&D::m_recycleBinIcon,
         "recycleBinIcon",
         {360, 13, 57, 57},
         "Recycle bin",
         &D::onRecycleBinClicked},
        {&D::m_paintIcon, "paintIcon", {360, 88, 57, 57}, "Paint", &D::onPaintClicked},
        {&D::m_keyTweakIcon,
         "keyTweakIcon",
         {438, 113, 57, 57},
         "KeyTweak - Keyboard \"programmer\"",
         &D::onKeyTweakClicked},
        {&D::m_readMeIcon,
         "readMeIcon",
         {444, 188, 51, 51},
         "\"Read me\" file",
         &D::onReadMeClicked},
        {&D::m_gameIcon,
         "gameIcon",
         {15, 368, 49, 49},
         "Kestra Vale and the Azure Crypt (Game/Movie)",
         &D::onGameClicked},
        {&D::m_princeOfPersiaIcon,
         "princeOfPersiaIcon",
         {88, 368, 57, 65},
         "Prince of Persia (SDLPoP)",
         &D::onPrinceOfPersiaClicked},
        {&D::m_rickDangerousIcon,
         "rickDangerousIcon",
         {166, 347, 57, 65},
         "Rick Dangerous (Flash game)",
         &D::onRickDangerousClicked},
        {&D::m_jewelQuestIcon,
         "jewelQuestIcon",
         {258, 357, 49, 49},
         "Jewel Quest (Flash game)",
         &D::onJewelQuestClicked},
    };
    return icons;
}

Desktop::Desktop(QWidget* tablet, const Services& services,
                 const gamefolder::FrontEndConfig& config, std::string gameDir)
    : QWidget(tablet), m_services(services), m_config(config), m_gameDir(std::move(gameDir))
{
    kit::Place(this, "desktop", {81, 72, 642, 482});
    hide();
    createControls();
    connectHandlers();
    setUpKeyboardAndNames();
}

Desktop::~Desktop() = default;

void Desktop::createControls()
{
    m_background = new ImageControl(this, QStringLiteral("desktopBackground"), rect());
    m_background->SetStoredPicture(art::kDesktop);

    m_hoverCaption = new QLabel(this);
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

    for (const Icon& icon : icons()) {
        ImageControl* control = new ImageControl(this, QLatin1String(icon.name), icon.geometry);
        this->*icon.member = control;
        kit::SetHandCursor(control);
    }
}

void Desktop::connectHandlers()
{
    kit::ConnectHandler(m_background, &ImageControl::mouseMoved, this, m_services.errors,
                        &Desktop::onBackgroundMouseMoved);
    for (const Icon& icon : icons()) {
        ImageControl* control = this->*icon.member;
        const QString caption = QString::fromUtf8(icon.caption);
        kit::ConnectHandler(control, &ImageControl::mouseMoved, this, m_services.errors,
                            [this, caption] { showCaption(caption); });
        kit::ConnectHandler(control, &ImageControl::clicked, this, m_services.errors, icon.click);
    }
}

void Desktop::setUpKeyboardAndNames()
{
    // Each icon is a button named by its hover caption.
    for (const Icon& icon : icons())
        (this->*icon.member)->MakeButton(QString::fromUtf8(icon.caption));
    kit::DescribePicture(m_background, QStringLiteral("Old paper"),
                         QStringLiteral("A sheet of old paper with the desktop's icons painted "
                                        "on it, among rope, spectacles and a compass."));
    setAccessibleName(QStringLiteral("Desktop"));
}

void Desktop::ShowCaptionOf(const QWidget* control)
{
    for (const Icon& icon : icons())
        if (this->*icon.member == control)
            showCaption(QString::fromUtf8(icon.caption));
}

void Desktop::showCaption(const QString& text)
{
    m_hoverCaption->setText(text);
    m_hoverCaption->resize(m_hoverCaption->sizeHint().width(), 19); // as wide as its text, 19 high
    m_hoverCaption->show();
}

void Desktop::onBackgroundMouseMoved()
{
    m_hoverCaption->hide();
}

void Desktop::launch(const QString& file, const QString& directory, platform::ShowCommand show)
{
    m_services.shell.LaunchShell(QStringLiteral("open"), this, file, QString(), directory, show);
}

void Desktop::onCalculatorClicked()
{
    m_services.shell.LaunchDesktopTool(platform::DesktopTool::Calculator, this);
}

void Desktop::onNotepadClicked()
{
    m_services.shell.LaunchDesktopTool(platform::DesktopTool::TextEditor, this);
}

void Desktop::onPaintClicked()
{
    m_services.shell.LaunchDesktopTool(platform::DesktopTool::Paint, this);
}

void Desktop::onPostClicked()
{
    // Passed on unencoded, as typed; the shell makes a URL of it.
    launch(QStringLiteral("mailto:") + fromGame(m_config.contactAddress) +
           QStringLiteral("?subject=") + fromGame(std::string(gamefolder::kGameTitle)) +
           QStringLiteral("&body="));
}

void Desktop::onWebClicked()
{
    Q_EMIT passwordWindowRequested();
}

void Desktop::onDocumentsClicked()
{
    m_services.shell.OpenSpecialFolder(platform::SpecialFolder::Documents, this);
}

void Desktop::onRecycleBinClicked()
{
    m_services.shell.OpenSpecialFolder(platform::SpecialFolder::RecycleBin, this);
}

void Desktop::onCalendarClicked()
{
    launch(fromGame(gamefolder::WebAddress(m_config, gamefolder::web::kCalendarContents)),
           QString(), platform::ShowCommand::Maximized);
}

void Desktop::onGameClicked()
{
    Q_EMIT gameIconClicked();
}

void Desktop::onPrinceOfPersiaClicked()
{
    // The game looks for its files in its working folder, so it is started there. Without
    // that folder it is looked for, and started, where the game folder's programs are.
    using gamefolder::paths::kSdlpopExe;
    const std::string folder = gamefolder::GamePath(m_gameDir, gamefolder::paths::kSdlpopFolder);
    std::error_code ec;
    if (std::filesystem::is_directory(gamefolder::NativePath(folder), ec))
        launch(fromGame(folder + std::string(kSdlpopExe)), fromGame(folder));
    else
        launch(fromGame(std::string(kSdlpopExe)));
}

void Desktop::onRickDangerousClicked()
{
    // A name relative to the game folder, where the shell finds the game folder's programs.
    launch(fromGame(std::string(gamefolder::paths::kRickDangerous)));
}

void Desktop::onJewelQuestClicked()
{
    launch(fromGame(std::string(gamefolder::paths::kJewelQuest)));
}

void Desktop::onKeyTweakClicked()
{
    launch(fromGame(gamefolder::GamePath(m_gameDir, gamefolder::paths::kKeyTweak)));
}

void Desktop::onReadMeClicked()
{
    // The music is looked for in the game folder. Taken again here, it is the folder this
    // start settled: nothing the program does moves it.
    //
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
