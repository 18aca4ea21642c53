// The tablet: the program's main window. A borderless, tablet-shaped window with four
// stacked screens (desktop, game screen, story mail, web page) and a power button.
#pragma once

#include "platform/Browser.h"
#include "platform/ErrorPresenter.h"
#include "platform/MusicPlayer.h"
#include "platform/Processes.h"
#include "platform/Shell.h"

#include <QWidget>

#include <memory>
#include <string>
#include <vector>

class QLabel;

namespace gamefolder {
struct FrontEndConfig;
} // namespace gamefolder
namespace kit {
class ImageControl;
class WebPageLink;
} // namespace kit

namespace tablet {
class HotSpotFocus;
class MailScreen;
class Skin;
class WebPageScreen;
} // namespace tablet

namespace tablet {

class TabletWindow : public QWidget {
    Q_OBJECT
public:
    // The services the tablet and its screens use.
    struct Services {
        platform::Shell& shell;
        platform::Processes& processes;
        platform::ErrorPresenter& errors;
        platform::Music& music;
        platform::Browser& browser;
    };

    // Whole when made: the hand cursor installed and given to every hot-spot, every screen
    // hidden. Works on the game folder `gameDir` (GameDir). `config` is the program's, read
    // at its start; it outlives the tablet.
    TabletWindow(const Services& services, const gamefolder::FrontEndConfig& config,
                 std::string gameDir, QWidget* parent = nullptr);
    ~TabletWindow() override;

    // Frame and navigation. The power button and the game screen's Exit share one
    // handler.
    void onPowerClicked();
    void onPowerMouseMoved();
    // What the power button does in the current state, as its tooltip and assistive
    // tools name it.
    QString PowerHint() const;
    void onGameClicked();
    void onDesktopMouseMoved();
    void ShowHoverCaption(const QString& text);

    // Desktop icons.
    void onCalculatorClicked();
    void onNotepadClicked();
    void onPostClicked();
    void onWebClicked();
    void onDocumentsClicked();
    void onRecycleBinClicked();
    void onCalendarClicked();
    void onPrinceOfPersiaClicked();
    void onRickDangerousClicked();
    void onJewelQuestClicked();
    void onPaintClicked();
    void onReadMeClicked();
    void onKeyTweakClicked();

    // Web page screen: the search button sends the browser to the address field's text.
    void onSearchClicked();

    // Game screen and story mail.
    void onStartClicked();
    void onMailClicked();
    void onDontShowAgainToggled();
    void onCloseMailClicked();
    void onGraphicsClicked();
    void onPlayerClicked();
    void RunSetupAndWait();

    // True once the tablet has been closed: the program is ending.
    bool IsClosing() const { return m_closing; }

    // The web page screen, as the password window works it.
    kit::WebPageLink* WebPage() const;
    // The hidden music player of the read-me, made the first time the read-me opens;
    // null before.
    platform::MusicPlayer* Music() const { return m_music.get(); }

Q_SIGNALS:
    // The tablet has been closed; the program ends.
    void closed();
    // The tablet's first frame has been drawn, and the window has its icon now.
    void firstFrameDrawn();

    // What the tablet asks of the other windows; the program connects these. A request
    // returns once it has been answered, so a modal window has closed again by then.
    // Nothing happens while a request is not connected.
    void graphicsInfoShowRequested();  // show the graphics information, or bring it ahead
    void graphicsInfoCloseRequested(); // the setup has ended: close it
    void passwordWindowRequested();    // the web page screen's password window, modal
    void playerSettingsRequested();    // a fresh player settings window, modal
    void readMeRequested();            // the read-me viewer, modal

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // Sees the skin drawn for the first time (see giveIcon).
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Tab and Shift+Tab walk the screen on view (HotSpotFocus).
    bool focusNextPrevChild(bool next) override;

private:
    // The window's icon, given once its first frame is drawn: decoding the icon's
    // pictures for the window system would hold that frame up, and the tablet has no
    // caption bar that shows it.
    void giveIcon();
    void createFrame();
    void createGameScreen();
    void createDesktop();
    void createWebPage();
    void connectFrame();
    void connectGameScreen();
    void connectDesktop();
    // The keyboard on every screen, and what assistive tools call each control.
    void setUpKeyboardAndNames();
    // Opens `file` through the shell, a program started in `directory` (or the game folder).
    void launch(const QString& file, const QString& directory = QString(),
                platform::ShowCommand show = platform::ShowCommand::Normal);
    void launchDesktopTool(platform::DesktopTool tool);

    // One desktop icon: its control, object name, place, hover caption and click handler.
    struct DesktopIcon {
        kit::ImageControl* TabletWindow::*member;
        const char* name;
        QRect geometry;
        const char* caption; // UTF-8
        void (TabletWindow::*click)();
    };
    // In the order they are laid on the desktop, so later ones lie above earlier ones.
    static const std::vector<DesktopIcon>& desktopIcons();

    const Services m_services;
    const gamefolder::FrontEndConfig& m_config;
    const std::string m_gameDir;
    bool m_closing = false;
    bool m_placed = false;

    // The frame.
    Skin* m_skin = nullptr;
    kit::ImageControl* m_powerButton = nullptr;

    // The game screen, its hot-spots over the painted words and the mail envelope, and
    // the story mail over all of it.
    QWidget* m_gameScreen = nullptr;
    kit::ImageControl* m_gameBackground = nullptr;
    kit::ImageControl* m_playerButton = nullptr;
    kit::ImageControl* m_graphicsButton = nullptr;
    kit::ImageControl* m_startButton = nullptr;
    kit::ImageControl* m_exitButton = nullptr;
    kit::ImageControl* m_mailIcon = nullptr;
    MailScreen* m_mailScreen = nullptr;

    // The desktop, its hover caption and the hot-spots over its painted icons.
    QWidget* m_desktop = nullptr;
    kit::ImageControl* m_desktopBackground = nullptr;
    QLabel* m_hoverCaption = nullptr;
    kit::ImageControl* m_calculatorIcon = nullptr;
    kit::ImageControl* m_notepadIcon = nullptr;
    kit::ImageControl* m_postIcon = nullptr;
    kit::ImageControl* m_webIcon = nullptr;
    kit::ImageControl* m_documentsIcon = nullptr;
    kit::ImageControl* m_recycleBinIcon = nullptr;
    kit::ImageControl* m_calendarIcon = nullptr;
    kit::ImageControl* m_gameIcon = nullptr;
    kit::ImageControl* m_princeOfPersiaIcon = nullptr;
    kit::ImageControl* m_rickDangerousIcon = nullptr;
    kit::ImageControl* m_jewelQuestIcon = nullptr;
    kit::ImageControl* m_paintIcon = nullptr;
    kit::ImageControl* m_readMeIcon = nullptr;
    kit::ImageControl* m_keyTweakIcon = nullptr;

    // The web page screen, over every desktop icon.
    WebPageScreen* m_webPageScreen = nullptr;

    std::unique_ptr<platform::MusicPlayer> m_music;

    // Tab, the arrow keys and Escape on the screens, and the focus mark. Gone before the
    // screens it watches.
    std::unique_ptr<HotSpotFocus> m_hotSpotFocus;
};

} // namespace tablet
