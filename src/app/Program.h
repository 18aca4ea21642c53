// The program's windows, made in their fixed order at start-up, each whole before the
// next, and the links between them.
//
// How windows reach each other. A window never includes another window's header and
// holds no pointer to one. When it needs another window it emits a signal named for the
// request (TabletWindow::passwordWindowRequested), and Program connects that signal, here
// and nowhere else, through kit::ConnectHandler to what answers it, so that a failure on the
// far side shows its message like any handler's and goes no further. The answer runs at
// once on the same thread: a modal window has closed again when the emit returns. What
// goes along (the visitor number for the web page screen, the portrait for the
// registration) travels as the signal's arguments. A window that uses part of another
// for longer (the read-me playing its music on the tablet's player) gets a narrow
// interface to that part through its constructor, handed in here. A window made afresh
// for each use (the player settings) is made, linked, shown and destroyed by a function
// of Program that its request is connected to. A window that could not be made has no
// links, and requests to it do nothing.
//
// What windows are handed. Each window gets only the services it uses, as the `Services`
// struct of references declared in its own class, which Program fills from the program's
// platform::Services; the game folder (GameDir) where it works on it; and the front-end's
// configuration, read once when Program is made and kept by it for as long as the windows
// live.
#pragma once

#include "app/GameFolderPreparation.h"
#include "platform/Services.h"
#include "settings/FrontEndConfig.h"

#include <QString>

#include <functional>
#include <memory>
#include <string>

namespace browser {
class PasswordWindow;
} // namespace browser
namespace player {
class PlayerSettingsWindow;
class RegistrationWindow;
} // namespace player
namespace readme {
class ReadMeWindow;
} // namespace readme
namespace tablet {
class GraphicsAdviceWindow;
class TabletWindow;
} // namespace tablet

namespace app {

// Links a fresh player settings window to the registration window (none: nothing to link).
// Program uses it for each window it makes; a test that makes the window itself links it
// the same way.
void LinkPlayerSettings(player::PlayerSettingsWindow& window,
                        player::RegistrationWindow* registration, platform::ErrorPresenter& errors);

// The front-end's configuration as a start reads it: from the game folder `gameDir`, beside
// the program and from the installed program's data folder. Program reads it once, when it
// is made; a test that makes a window itself reads it the same way.
settings::FrontEndConfig ReadFrontEndConfig(const std::string& gameDir);

// Ends the program with `status` once its windows, music and sounds are gone. Where the
// media thread is stuck in a sound or camera service that stopped answering, the media
// libraries' clean-up at exit would run under it and could crash the program on its way
// out: the process then ends at once, with `status`, and this never returns. Otherwise it
// returns `status`, for main to return.
int EndProgram(int status);

class Program {
public:
    // Works on the game folder `gameDir` (GameDir). Reads the configuration, aims the game
    // folder's preparation at the screen (`preparation`, begun by main before the
    // application object existed; a fresh one when none is given), and makes the six
    // windows in order while the copies run, each whole before the next: the tablet, the
    // player settings, the password window, the read-me, the registration and the graphics
    // advice, then links them. A window whose making fails shows its message and start-up
    // goes on with the next window. `trace`, when given, hears each window's name just
    // before it is made ("TabletWindow", "PlayerSettingsWindow", ...); a trace that throws
    // fails the making of that window. The game's files are in place when the tablet is
    // first shown.
    Program(platform::Services& services, std::string gameDir,
            std::unique_ptr<GameFolderPreparation> preparation = {},
            std::function<void(const QString&)> trace = {});
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Shows the tablet and runs the event loop until the tablet is closed; returns the
    // program's exit code. Without a tablet (its failure has been shown) there is nothing
    // to run, and the code says so.
    int Run();

    // The windows, null where one could not be made.
    tablet::TabletWindow* tablet() const { return m_tablet.get(); }
    player::PlayerSettingsWindow* playerSettingsWindow() const { return m_playerSettings.get(); }
    browser::PasswordWindow* passwordWindow() const { return m_password.get(); }
    readme::ReadMeWindow* readMeWindow() const { return m_readMe.get(); }
    player::RegistrationWindow* registrationWindow() const { return m_registration.get(); }
    tablet::GraphicsAdviceWindow* graphicsAdviceWindow() const { return m_graphicsAdvice.get(); }

private:
    void step(const QString& what, const std::function<void()>& action);
    void link();
    // The tablet's music, as the read-me viewer reaches it.
    std::function<platform::MusicPlayer*()> TabletMusic() const;
    // A fresh player settings window, shown modally and destroyed when it closes.
    void ShowPlayerSettings();

    platform::Services& m_services;
    const std::string m_gameDir;
    // The copies run beside the making of the windows; waited for as the tablet first shows.
    std::unique_ptr<GameFolderPreparation> m_preparation;
    std::function<void(const QString&)> m_trace;
    // Read once, before the windows are made; they keep references to it.
    const settings::FrontEndConfig m_config;
    std::unique_ptr<tablet::TabletWindow> m_tablet;
    std::unique_ptr<player::PlayerSettingsWindow> m_playerSettings;
    std::unique_ptr<browser::PasswordWindow> m_password;
    std::unique_ptr<readme::ReadMeWindow> m_readMe;
    std::unique_ptr<player::RegistrationWindow> m_registration;
    std::unique_ptr<tablet::GraphicsAdviceWindow> m_graphicsAdvice;
};

} // namespace app
