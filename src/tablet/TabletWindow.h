// The tablet: the program's main window. A borderless, tablet-shaped window with a power
// button and four stacked screens: the desktop (Desktop) with the web page screen over
// it (WebPageScreen), and the game screen (GameScreen) with the story mail over it
// (MailScreen). The tablet moves between them; what the screens ask of other windows it
// passes on as its own requests.
#pragma once

#include "platform/Browser.h"
#include "platform/ErrorPresenter.h"
#include "platform/MusicPlayer.h"
#include "platform/Processes.h"
#include "platform/Shell.h"

#include <QWidget>

#include <memory>
#include <string>

namespace gamefolder {
struct FrontEndConfig;
} // namespace gamefolder
namespace kit {
class ImageControl;
class WebPageLink;
} // namespace kit

namespace tablet {
class Desktop;
class GameScreen;
class HotSpotFocus;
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

    // Which screen is on view. The screens' own visibility is the one record of it: the
    // password window shows the web page screen itself, and the game screen stays shown
    // beneath the desktop once it has been opened.
    enum class ScreenState {
        Off,        // no screen: the skin's dark screen
        Desktop,    // the desktop (over the game screen, if that was opened)
        GameScreen, // the game screen
        Mail,       // the story mail over the game screen
        WebPage,    // the web page screen over the desktop
    };

    // Whole when made: the hand cursor installed and given to every hot-spot, all four
    // screens hidden. Works on the game folder `gameDir` (GameDir); `config` is the
    // program's, read at its start; it outlives the tablet.
    TabletWindow(const Services& services, const gamefolder::FrontEndConfig& config,
                 std::string gameDir, QWidget* parent = nullptr);
    ~TabletWindow() override;

    ScreenState State() const;

    // True once the tablet has been closed: the program is ending.
    bool IsClosing() const { return m_closing; }

    // The web page screen, as the password window works it.
    kit::WebPageLink* WebPage() const;
    // The hidden music player of the read-me, made the first time the read-me opens;
    // null before.
    platform::MusicPlayer* Music() const;

Q_SIGNALS:
    // The tablet is about to be shown: its window exists, and nothing of it is on the
    // screen yet. What must be in place before the tablet is seen is waited for here.
    void aboutToShow();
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
    void createScreens(const gamefolder::FrontEndConfig& config, const std::string& gameDir);
    void connectHandlers();
    // The keyboard on every screen, and what assistive tools call the tablet's own parts.
    void setUpKeyboardAndNames();
    // The window's icon, given once its first frame is drawn: decoding the icon's
    // pictures for the window system would hold that frame up, and the tablet has no
    // caption bar that shows it.
    void giveIcon();

    // The power button, also the game screen's Exit.
    void onPowerClicked();
    void onPowerMouseMoved();
    // What the power button does in the current state, as its tooltip and assistive
    // tools name it.
    QString PowerHint() const;
    void onGameIconClicked();
    // The web page screen's search button sends the browser to the address field's text.
    void onSearchClicked();

    const Services m_services;
    bool m_closing = false;
    bool m_placed = false;

    // The frame.
    Skin* m_skin = nullptr;
    kit::ImageControl* m_powerButton = nullptr;
    // The screens, in the order they are stacked.
    GameScreen* m_gameScreen = nullptr;
    Desktop* m_desktop = nullptr;
    WebPageScreen* m_webPageScreen = nullptr;

    // Tab, the arrow keys and Escape on the screens, and the focus mark. Gone before the
    // screens it watches.
    std::unique_ptr<HotSpotFocus> m_hotSpotFocus;
};

} // namespace tablet
