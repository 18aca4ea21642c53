#include "app/Program.h"

#include "browser/PasswordWindow.h"
#include "gamefolder/GameDir.h"
#include "kit/Handler.h"
#include "platform/Screen.h"
#include "player/PlayerSettingsWindow.h"
#include "player/RegistrationWindow.h"
#include "readme/ReadMeWindow.h"
#include "rules/DisplayVariant.h"
#include "settings/FrontEndConfig.h"
#include "tablet/GraphicsAdviceWindow.h"
#include "tablet/TabletWindow.h"

#include <QApplication>

#include <cstdlib>

namespace app {

namespace {

// The configuration of this start. The game folder is the working directory by now (see
// GameFolderStart.h); it is taken as GameDir here, before the tablet's create handler takes
// it again, so that the configuration is read from it.
gamefolder::FrontEndConfig ReadStartConfig()
{
    gamefolder::CaptureGameDir();
    return ReadFrontEndConfig();
}

// What each window is handed of the program's services.
tablet::TabletWindow::Services TabletServices(const platform::Services& services)
{
    return {.shell = services.shell,
            .processes = services.processes,
            .screen = services.screen,
            .errors = services.errors,
            .music = services.music,
            .browser = services.browser};
}

player::PlayerSettingsWindow::Services PlayerSettingsServices(const platform::Services& services)
{
    return {.shell = services.shell,
            .errors = services.errors,
            .camera = services.camera,
            .sounds = services.sounds,
            .pictureDialog = services.pictureDialog,
            .folders = services.folders};
}

} // namespace

gamefolder::FrontEndConfig ReadFrontEndConfig()
{
    return gamefolder::LoadFrontEndConfig(QCoreApplication::applicationDirPath().toStdString());
}

Program::Program(platform::Services& services, std::function<void(const QString&)> trace)
    : m_services(services), m_trace(std::move(trace)), m_config(ReadStartConfig())
{
    // The tablet's create handler puts the game's files in place. Their copies begin here,
    // before its window is built, so that they run beside all of the building; the create
    // handler asks for the same copies and finds them under way.
    try {
        const QSize screen = services.screen.PrimarySize();
        rules::StartPreparingGameFolder(screen.width(), screen.height());
    } catch (...) {
        // The create handler starts them.
    }
    // A window's steps after its making run only when it was made: a failed constructor
    // leaves its pointer null.
    step(QStringLiteral("TabletWindow"), [&] {
        m_tablet = std::make_unique<tablet::TabletWindow>(TabletServices(services), m_config);
    });
    if (m_tablet)
        step(QStringLiteral("TabletWindow.FormCreate"), [&] { m_tablet->FormCreate(); });
    step(QStringLiteral("PlayerSettingsWindow"), [&] {
        m_playerSettings = std::make_unique<player::PlayerSettingsWindow>(
            PlayerSettingsServices(services), m_config);
    });
    if (m_playerSettings)
        step(QStringLiteral("PlayerSettingsWindow.FormCreate"),
             [&] { m_playerSettings->FormCreate(); });
    // The password window works the tablet's web page screen through a narrow link.
    step(QStringLiteral("PasswordWindow"), [&] {
        m_password = std::make_unique<browser::PasswordWindow>(
            browser::PasswordWindow::Services{.errors = services.errors, .http = services.http},
            m_config, m_tablet ? m_tablet->WebPage() : nullptr);
    });
    step(QStringLiteral("ReadMeWindow"),
         [&] { m_readMe = std::make_unique<readme::ReadMeWindow>(TabletMusic()); });
    if (m_readMe)
        step(QStringLiteral("ReadMeWindow.FormCreate"), [&] { m_readMe->FormCreate(); });
    step(QStringLiteral("RegistrationWindow"), [&] {
        m_registration = std::make_unique<player::RegistrationWindow>(
            player::RegistrationWindow::Services{.errors = services.errors},
            QString::fromStdString(m_config.contactAddress));
    });
    step(QStringLiteral("GraphicsAdviceWindow"),
         [&] { m_graphicsAdvice = std::make_unique<tablet::GraphicsAdviceWindow>(); });
    if (m_graphicsAdvice)
        step(QStringLiteral("GraphicsAdviceWindow.FormCreate"),
             [&] { m_graphicsAdvice->FormCreate(); });
    link();
}

Program::~Program() = default;

void Program::step(const QString& what, const std::function<void()>& action)
{
    kit::RunGuarded(m_services.errors, [&] {
        if (m_trace)
            m_trace(what);
        action();
    });
}

void Program::link()
{
    using browser::PasswordWindow;
    using readme::ReadMeWindow;
    using tablet::GraphicsAdviceWindow;
    using tablet::TabletWindow;

    if (!m_tablet)
        return;
    TabletWindow* tabletWindow = m_tablet.get();
    platform::ErrorPresenter& errors = m_services.errors;

    // Each request has exactly one answer: a second connection would answer it twice
    // (a read-me opening again after it was closed).
    if (GraphicsAdviceWindow* advice = m_graphicsAdvice.get()) {
        kit::ConnectHandler(tabletWindow, &TabletWindow::graphicsInfoShowRequested, advice, errors,
                            &GraphicsAdviceWindow::ShowInFront);
        kit::ConnectHandler(tabletWindow, &TabletWindow::graphicsInfoCloseRequested, advice, errors,
                            &GraphicsAdviceWindow::close);
    }
    if (PasswordWindow* password = m_password.get())
        kit::ConnectHandler(tabletWindow, &TabletWindow::passwordWindowRequested, password, errors,
                            &PasswordWindow::exec);
    if (ReadMeWindow* readMe = m_readMe.get())
        kit::ConnectHandler(tabletWindow, &TabletWindow::readMeRequested, readMe, errors,
                            &ReadMeWindow::exec);
    kit::ConnectHandler(tabletWindow, &TabletWindow::playerSettingsRequested, tabletWindow, errors,
                        [this] { ShowPlayerSettings(); });
}

std::function<platform::MusicPlayer*()> Program::TabletMusic() const
{
    // The read-me's space key switches the tablet's player, which the tablet makes only
    // when the read-me first opens; so the link asks for it at each key.
    if (!m_tablet)
        return {};
    return [tablet = m_tablet.get()] { return tablet->Music(); };
}

void LinkPlayerSettings(player::PlayerSettingsWindow& window,
                        player::RegistrationWindow* registration, platform::ErrorPresenter& errors)
{
    if (registration)
        kit::ConnectHandler(&window, &player::PlayerSettingsWindow::registrationRequested,
                            registration, errors, &player::RegistrationWindow::ShowRegistration);
    kit::RunGuarded(errors, [&] { window.FormCreate(); });
}

void Program::ShowPlayerSettings()
{
    // Destroyed when this returns, whatever happens while it shows. A failed create
    // handler is shown and the window still opens, as at start-up.
    const auto window = std::make_unique<player::PlayerSettingsWindow>(
        PlayerSettingsServices(m_services), m_config);
    LinkPlayerSettings(*window, m_registration.get(), m_services.errors);
    window->exec();
}

int Program::Run()
{
    if (!m_tablet)
        return EXIT_FAILURE;
    QObject::connect(m_tablet.get(), &tablet::TabletWindow::closed, qApp, &QCoreApplication::quit);
    m_tablet->show();
    return QApplication::exec();
}

} // namespace app
