// Builds the game screen's hot-spots over the painted menu and answers them: the start of
// the game, the story mail and its switch, and the run of the game's setup.
#include "tablet/GameScreen.h"

#include "art/Art.h"

#include "gamefolder/GamePaths.h"
#include "kit/Accessible.h"
#include "kit/Controls.h"
#include "kit/HandCursor.h"
#include "kit/Handler.h"
#include "kit/ImageControl.h"
#include "settings/Settings.h"
#include "tablet/MailScreen.h"

#include <QEventLoop>

namespace tablet {

using kit::ImageControl;

GameScreen::GameScreen(QWidget* tablet, const Services& services, std::string gameDir)
    : QWidget(tablet), m_services(services), m_gameDir(std::move(gameDir))
{
    kit::Place(this, "gameScreen", {81, 72, 642, 482});
    hide();
    createControls();
    connectHandlers();
    setUpKeyboardAndNames();
}

GameScreen::~GameScreen() = default;

void GameScreen::createControls()
{
    m_background = new ImageControl(this, QStringLiteral("gameBackground"), rect());
    m_background->SetStoredPicture(art::kGameScreen);
    m_playerButton = new ImageControl(this, QStringLiteral("playerButton"), {424, 112, 122, 57});
    m_graphicsButton =
        new ImageControl(this, QStringLiteral("graphicsButton"), {260, 136, 141, 73});
    m_startButton = new ImageControl(this, QStringLiteral("startButton"), {94, 272, 124, 57});
    m_exitButton = new ImageControl(this, QStringLiteral("exitButton"), {370, 300, 135, 57});
    m_mailIcon = new ImageControl(this, QStringLiteral("mailIcon"), {571, 401, 40, 46});
    m_mailIcon->setToolTip(QStringLiteral("ORBmail LIVE"));
    for (ImageControl* hotSpot :
         {m_exitButton, m_startButton, m_graphicsButton, m_playerButton, m_mailIcon})
        kit::SetHandCursor(hotSpot);

    // The mail screen covers the whole game screen, its hot-spots included.
    m_mailScreen = kit::Place(new MailScreen(this), "mailScreen", {0, 0, 642, 482});
    m_mailScreen->hide();
    m_mailScreen->raise();
}

void GameScreen::connectHandlers()
{
    auto& errors = m_services.errors;
    kit::ConnectHandler(m_exitButton, &ImageControl::clicked, this, errors,
                        [this] { Q_EMIT exitClicked(); });
    kit::ConnectHandler(m_startButton, &ImageControl::clicked, this, errors,
                        &GameScreen::onStartClicked);
    kit::ConnectHandler(m_graphicsButton, &ImageControl::clicked, this, errors,
                        &GameScreen::onGraphicsClicked);
    kit::ConnectHandler(m_playerButton, &ImageControl::clicked, this, errors,
                        &GameScreen::onPlayerClicked);
    kit::ConnectHandler(m_mailIcon, &ImageControl::clicked, this, errors,
                        &GameScreen::onMailClicked);
    // Every change of the box writes the switch, also a tick set by the mail icon.
    kit::ConnectHandler(m_mailScreen, &MailScreen::dontShowAgainToggled, this, errors,
                        &GameScreen::onDontShowAgainToggled);
    kit::ConnectHandler(m_mailScreen, &MailScreen::closeMailClicked, this, errors,
                        &GameScreen::onCloseMailClicked);
}

void GameScreen::setUpKeyboardAndNames()
{
    // Each hot-spot is a button named by the word it lies over, the mail icon by its
    // tooltip.
    m_playerButton->MakeButton(QStringLiteral("Player"));
    m_graphicsButton->MakeButton(QStringLiteral("Graphics"));
    m_startButton->MakeButton(QStringLiteral("Start"));
    m_exitButton->MakeButton(QStringLiteral("Exit"));
    m_mailIcon->MakeButton(m_mailIcon->toolTip());
    kit::DescribePicture(m_background, QStringLiteral("Map of ancient Egypt"),
                         QStringLiteral("An old map with the game's menu painted on it: Start, "
                                        "Exit, and Settings with Graphics and Player beneath "
                                        "it; the game's logo and a mail envelope."));
    setAccessibleName(QStringLiteral("Main menu"));
    m_mailScreen->setAccessibleName(QStringLiteral("ORBmail LIVE"));
}

QString GameScreen::gameExecutable() const
{
    return QString::fromStdString(gamefolder::GamePath(m_gameDir, gamefolder::paths::kGameExe));
}

bool GameScreen::mailSwitchedOff() const
{
    return settings::ReadSetting(m_gameDir, settings::kMailSwitch) == "1";
}

void GameScreen::startGame()
{
    m_services.shell.LaunchShell(QStringLiteral("open"), this, gameExecutable(), QString(),
                                 QString(), platform::ShowCommand::Normal);
}

void GameScreen::onStartClicked()
{
    if (!mailSwitchedOff())
        m_mailScreen->show();
    else
        startGame();
}

void GameScreen::onMailClicked()
{
    // Ticking the box by code counts as a change of the box, so its handler writes the
    // switch again. It is called here rather than through the signal so that a failed
    // write ends this handler too, and the mail stays closed.
    if (mailSwitchedOff() && !m_mailScreen->DontShowAgain()) {
        m_mailScreen->TickDontShowAgainQuietly();
        onDontShowAgainToggled();
    }
    m_mailScreen->show();
}

void GameScreen::onDontShowAgainToggled()
{
    settings::WriteSetting(m_gameDir, settings::kMailSwitch,
                           m_mailScreen->DontShowAgain() ? "1" : "0");
}

void GameScreen::onCloseMailClicked()
{
    m_mailScreen->hide();
    startGame();
}

void GameScreen::onGraphicsClicked()
{
    Q_EMIT graphicsInfoShowRequested();
    RunSetupAndWait();
}

void GameScreen::RunSetupAndWait()
{
    std::unique_ptr<platform::WatchedProcess> setup =
        m_services.processes.StartWatched(nullptr, gameExecutable(), {QStringLiteral("-setup")});
    if (!setup)
        return;

    // Sleep until the setup ends or the tablet is closed; every window keeps working
    // meanwhile, and a second run started from here waits inside this one.
    if (!setup->hasEnded() && !m_waitsEnded) {
        QEventLoop wait;
        connect(setup.get(), &platform::WatchedProcess::ended, &wait, &QEventLoop::quit);
        connect(this, &GameScreen::waitsEnded, &wait, &QEventLoop::quit);
        wait.exec();
    }
    setup.reset();
    Q_EMIT graphicsInfoCloseRequested();
}

void GameScreen::EndWaits()
{
    m_waitsEnded = true;
    Q_EMIT waitsEnded(QPrivateSignal());
}

void GameScreen::onPlayerClicked()
{
    Q_EMIT playerSettingsRequested();
}

} // namespace tablet
