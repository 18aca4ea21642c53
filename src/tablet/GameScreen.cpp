// The game screen: the game's own menu painted on an old map, the story mail that can
// come before the game, and the run of the game's setup.
#include "tablet/TabletWindow.h"

#include "art/Art.h"

#include "gamefolder/GamePaths.h"
#include "kit/Controls.h"
#include "kit/Handler.h"
#include "kit/ImageControl.h"
#include "settings/Settings.h"
#include "tablet/MailScreen.h"

#include <QEventLoop>

namespace tablet {

using kit::ImageControl;

namespace {
QString gameExecutable(const std::string& gameDir)
{
    return QString::fromStdString(gamefolder::GamePath(gameDir, gamefolder::paths::kGameExe));
}

bool mailSwitchedOff(const std::string& gameDir)
{
    return settings::ReadSetting(gameDir, settings::kMailSwitch) == "1";
}
} // namespace

void TabletWindow::createGameScreen()
{
    m_gameScreen = kit::Place(new QWidget(this), "gameScreen", {81, 72, 642, 482});
    m_gameScreen->hide();

    m_gameBackground =
        new ImageControl(m_gameScreen, QStringLiteral("gameBackground"), m_gameScreen->rect());
    m_gameBackground->SetStoredPicture(art::kGameScreen);
    m_playerButton =
        new ImageControl(m_gameScreen, QStringLiteral("playerButton"), {424, 112, 122, 57});
    m_graphicsButton =
        new ImageControl(m_gameScreen, QStringLiteral("graphicsButton"), {260, 136, 141, 73});
    m_startButton =
        new ImageControl(m_gameScreen, QStringLiteral("startButton"), {94, 272, 124, 57});
    m_exitButton =
        new ImageControl(m_gameScreen, QStringLiteral("exitButton"), {370, 300, 135, 57});
    m_mailIcon = new ImageControl(m_gameScreen, QStringLiteral("mailIcon"), {571, 401, 40, 46});
    m_mailIcon->setToolTip(QStringLiteral("ORBmail LIVE"));

    // The mail screen covers the whole game screen, its hot-spots included.
    m_mailScreen = kit::Place(new MailScreen(m_gameScreen), "mailScreen", {0, 0, 642, 482});
    m_mailScreen->hide();
    m_mailScreen->raise();
}

void TabletWindow::connectGameScreen()
{
    kit::ConnectHandler(m_exitButton, &ImageControl::clicked, this, m_services.errors,
                        &TabletWindow::onPowerClicked);
    kit::ConnectHandler(m_startButton, &ImageControl::clicked, this, m_services.errors,
                        &TabletWindow::onStartClicked);
    kit::ConnectHandler(m_graphicsButton, &ImageControl::clicked, this, m_services.errors,
                        &TabletWindow::onGraphicsClicked);
    kit::ConnectHandler(m_playerButton, &ImageControl::clicked, this, m_services.errors,
                        &TabletWindow::onPlayerClicked);
    kit::ConnectHandler(m_mailIcon, &ImageControl::clicked, this, m_services.errors,
                        &TabletWindow::onMailClicked);
    // Every change of the box writes the switch, also a tick set by the mail icon.
    kit::ConnectHandler(m_mailScreen, &MailScreen::dontShowAgainToggled, this, m_services.errors,
                        &TabletWindow::onDontShowAgainToggled);
    kit::ConnectHandler(m_mailScreen, &MailScreen::closeMailClicked, this, m_services.errors,
                        &TabletWindow::onCloseMailClicked);
}

void TabletWindow::onStartClicked()
{
    if (!mailSwitchedOff(m_gameDir))
        m_mailScreen->show();
    else
        launch(gameExecutable(m_gameDir));
}

void TabletWindow::onMailClicked()
{
    // Ticking the box by code counts as a change of the box, so its handler writes the
    // switch again. It is called here rather than through the signal so that a failed
    // write ends this handler too, and the mail stays closed.
    if (mailSwitchedOff(m_gameDir) && !m_mailScreen->DontShowAgain()) {
        m_mailScreen->TickDontShowAgainQuietly();
        onDontShowAgainToggled();
    }
    m_mailScreen->show();
}

void TabletWindow::onDontShowAgainToggled()
{
    settings::WriteSetting(m_gameDir, settings::kMailSwitch,
                           m_mailScreen->DontShowAgain() ? "1" : "0");
}

void TabletWindow::onCloseMailClicked()
{
    m_mailScreen->hide();
    launch(gameExecutable(m_gameDir));
}

void TabletWindow::onGraphicsClicked()
{
    Q_EMIT graphicsInfoShowRequested();
    RunSetupAndWait();
}

void TabletWindow::RunSetupAndWait()
{
    const QString path = gameExecutable(m_gameDir);
    std::unique_ptr<platform::WatchedProcess> setup =
        m_services.processes.StartWatched(nullptr, path, {QStringLiteral("-setup")});
    if (!setup)
        return;

    // Sleep until the setup ends or the tablet is closed; every window keeps working
    // meanwhile, and a second run started from here waits inside this one.
    if (!setup->hasEnded() && !m_closing) {
        QEventLoop wait;
        connect(setup.get(), &platform::WatchedProcess::ended, &wait, &QEventLoop::quit);
        connect(this, &TabletWindow::closed, &wait, &QEventLoop::quit);
        wait.exec();
    }
    setup.reset();
    Q_EMIT graphicsInfoCloseRequested();
}

void TabletWindow::onPlayerClicked()
{
    Q_EMIT playerSettingsRequested();
}

} // namespace tablet
