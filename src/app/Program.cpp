#include "app/Program.h"

#include "app/GameFolderPreparation.h"
#include "browser/PasswordWindow.h"
#include "kit/Handler.h"
#include "platform/Screen.h"
#include "platform/SystemServices.h"
#include "player/PlayerSettingsWindow.h"
#include "player/RegistrationWindow.h"
#include "readme/ReadMeWindow.h"
#include "settings/FrontEndConfig.h"
#include "tablet/GraphicsAdviceWindow.h"
#include "tablet/TabletWindow.h"

#include <QApplication>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace app {

namespace {

// What each window is handed of the program's services.
tablet::TabletWindow::Services TabletServices(const platform::Services& services)
{
    return {.shell = services.shell,
            .processes = services.processes,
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

settings::FrontEndConfig ReadFrontEndConfig(const std::string& gameDir)
{
    return settings::LoadFrontEndConfig(gameDir,
                                          QCoreApplication::applicationDirPath().toStdString());
}

Program::Program(platform::Services& services, std::string gameDir,
                 std::unique_ptr<GameFolderPreparation> preparation,
                 std::function<void(const QString&)> trace)
    : m_services(services), m_gameDir(std::move(gameDir)),
      m_preparation(preparation ? std::move(preparation)
                                : std::make_unique<GameFolderPreparation>()),
      m_trace(std::move(trace)), m_config(ReadFrontEndConfig(m_gameDir))
{
    // The game's files are put in place before the tablet is first shown. Their copies
    // run on their own thread from here on, beside all of the building of the windows.
    try {
        const QSize screen = services.screen.PrimarySize();
        m_preparation->AimAt(m_gameDir, screen.width(), screen.height());
    } catch (...) {
        // Copies report nothing: without them the targets stay as they were.
    }
    // Each window is whole, its create work done, before the next is begun. A failed
    // constructor leaves its pointer null.
    step(QStringLiteral("TabletWindow"), [&] {
        m_tablet =
            std::make_unique<tablet::TabletWindow>(TabletServices(services), m_config, m_gameDir);
    });
    // Never shown; made all the same, it reads the settings file, and a stored portrait that
    // cannot be loaded shows its failure before the tablet shows.
    step(QStringLiteral("PlayerSettingsWindow"), [&] {
        m_playerSettings = std::make_unique<player::PlayerSettingsWindow>(
            PlayerSettingsServices(services), m_config, m_gameDir);
    });
    // The password window works the tablet's web page screen through a narrow link.
    step(QStringLiteral("PasswordWindow"), [&] {
        m_password = std::make_unique<browser::PasswordWindow>(
            browser::PasswordWindow::Services{.errors = services.errors, .http = services.http},
            m_config, m_gameDir, m_tablet ? m_tablet->WebPage() : nullptr);
    });
    step(QStringLiteral("ReadMeWindow"),
         [&] { m_readMe = std::make_unique<readme::ReadMeWindow>(TabletMusic()); });
    step(QStringLiteral("RegistrationWindow"), [&] {
        m_registration = std::make_unique<player::RegistrationWindow>(
            player::RegistrationWindow::Services{.errors = services.errors},
            QString::fromStdString(m_config.contactAddress));
    });
    step(QStringLiteral("GraphicsAdviceWindow"),
         [&] { m_graphicsAdvice = std::make_unique<tablet::GraphicsAdviceWindow>(); });
    link();
    // The copies run on while the tablet's window is made, and are waited for, once, just
    // before anything of it is on the screen. Without a tablet they end with the program.
    if (m_tablet)
        QObject::connect(
            m_tablet.get(), &tablet::TabletWindow::aboutToShow, m_tablet.get(),
            [preparation = m_preparation.get()] { preparation->Finish(); },
            Qt::SingleShotConnection);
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
}

void Program::ShowPlayerSettings()
{
    // Destroyed when this returns, whatever happens while it shows. A stored portrait that
    // cannot be loaded is shown as it is made, and the window still opens, as at start-up.
    const auto window = std::make_unique<player::PlayerSettingsWindow>(
        PlayerSettingsServices(m_services), m_config, m_gameDir);
    LinkPlayerSettings(*window, m_registration.get(), m_services.errors);
    window->exec();
}

int EndProgram(int status)
{
    // Two seconds for the media objects handed back to be released on the media thread.
    if (!platform::EndMedia(std::chrono::seconds(2))) {
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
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
