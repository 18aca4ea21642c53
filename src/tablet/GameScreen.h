// The game screen: the game's own menu painted on an old map, with hot-spots over its
// words, and the story mail that can come before the game. From here the player starts
// the game, runs its setup beside the graphics advice, and opens the player settings;
// what the program answers (the advice, the settings window) is asked for by signals.
#pragma once

#include "platform/ErrorPresenter.h"
#include "platform/Processes.h"
#include "platform/Shell.h"

#include <QWidget>

#include <string>

namespace kit {
class ImageControl;
} // namespace kit

namespace tablet {

class MailScreen;

class GameScreen : public QWidget {
    Q_OBJECT
public:
    // The services the game screen uses.
    struct Services {
        platform::Shell& shell;
        platform::Processes& processes;
        platform::ErrorPresenter& errors;
    };

    // The game screen fills the tablet's screen area of `tablet`, hidden until the game
    // icon opens it; its hot-spots show the hand cursor, which the tablet has installed. It
    // works on the game folder `gameDir` (GameDir).
    GameScreen(QWidget* tablet, const Services& services, std::string gameDir);
    ~GameScreen() override;

    // The story mail, over the whole game screen; the power button hides it.
    MailScreen* Mail() const { return m_mailScreen; }

    // The tablet is closing: a wait for the setup ends at once, and none begins.
    void EndWaits();

Q_SIGNALS:
    // Exit: does what the power button does.
    void exitClicked();
    // The graphics information, shown beside the setup (or brought ahead), and closed
    // when the setup has ended.
    void graphicsInfoShowRequested();
    void graphicsInfoCloseRequested();
    // A fresh player settings window, modal; returns once it has closed.
    void playerSettingsRequested();
    // EndWaits was called.
    void waitsEnded(QPrivateSignal);

private:
    void createControls();
    void connectHandlers();
    void setUpKeyboardAndNames();

    void onStartClicked();
    void onMailClicked();
    void onDontShowAgainToggled();
    void onCloseMailClicked();
    void onGraphicsClicked();
    void onPlayerClicked();
    // Starts the game's setup and waits, with every window working, until it ends or the
    // tablet closes.
    void RunSetupAndWait();
    // The game's program: GameDir + "\AzureCrypt.exe", started plainly by startGame.
    QString gameExecutable() const;
    void startGame();
    bool mailSwitchedOff() const;

    const Services m_services;
    const std::string m_gameDir;
    bool m_waitsEnded = false;

    kit::ImageControl* m_background = nullptr;
    kit::ImageControl* m_playerButton = nullptr;
    kit::ImageControl* m_graphicsButton = nullptr;
    kit::ImageControl* m_startButton = nullptr;
    kit::ImageControl* m_exitButton = nullptr;
    kit::ImageControl* m_mailIcon = nullptr;
    MailScreen* m_mailScreen = nullptr;
};

} // namespace tablet
