// The tablet: the program's main window. A borderless, tablet-shaped window with four
// stacked screens (desktop, game screen, story mail, web page) and a power button.
#pragma once

#include "platform/Services.h"

#include <QWidget>

#include <memory>

class QLabel;

namespace kit {
class ImageControl;
} // namespace kit

namespace tablet {
class MailScreen;
class Skin;
class WebPageScreen;
} // namespace tablet

namespace tablet {

class TabletWindow : public QWidget {
    Q_OBJECT
public:
    explicit TabletWindow(platform::Services& services, QWidget* parent = nullptr);
    ~TabletWindow() override;

    // Start-up: the hand cursor, the game folder, and the game files the screen size
    // and the chosen outfit call for. Runs before the tablet is first shown.
    void FormCreate();

    // Frame and navigation.
    void Button1Click();
    void Image1MouseMove();
    void Image11Click();
    void Image3MouseMove();
    void ShowHoverCaption(const QString& text);

    // Desktop icons.
    void Image4Click();
    void Image5Click();
    void Image6Click();
    void Image7Click();
    void Image8Click();
    void Image9Click();
    void Image10Click();
    void Image12Click();
    void Image13Click();
    void Image14Click();
    void Image15Click();
    void Image16Click();
    void Image21Click();

    // Web page screen: the search button sends the browser to the address field's text.
    void Image20Click();

    // Game screen and story mail.
    void Button2Click();
    void Image18Click();
    void CheckBox1Click();
    void Button3Click();
    void Button4Click();
    void Button7Click();
    void RunSetupAndWait();

    // True once the tablet has been closed: the program is ending.
    bool IsClosing() const { return m_closing; }

    // The controls, named as on the tablet's layout.
    Skin* CoolForm1 = nullptr;
    kit::ImageControl* Image1 = nullptr;
    QWidget* Kestrajatek = nullptr;
    kit::ImageControl* Image2 = nullptr;
    kit::ImageControl* Button7 = nullptr;
    kit::ImageControl* Button4 = nullptr;
    kit::ImageControl* Button2 = nullptr;
    kit::ImageControl* Button1 = nullptr;
    kit::ImageControl* Image18 = nullptr;
    MailScreen* Tortenet = nullptr;
    QWidget* Fomenu = nullptr;
    kit::ImageControl* Image3 = nullptr;
    QLabel* Label1 = nullptr;
    kit::ImageControl* Image4 = nullptr;
    kit::ImageControl* Image5 = nullptr;
    kit::ImageControl* Image6 = nullptr;
    kit::ImageControl* Image7 = nullptr;
    kit::ImageControl* Image8 = nullptr;
    kit::ImageControl* Image9 = nullptr;
    kit::ImageControl* Image10 = nullptr;
    kit::ImageControl* Image11 = nullptr;
    kit::ImageControl* Image12 = nullptr;
    kit::ImageControl* Image13 = nullptr;
    kit::ImageControl* Image14 = nullptr;
    kit::ImageControl* Image15 = nullptr;
    kit::ImageControl* Image16 = nullptr;
    kit::ImageControl* Image21 = nullptr;
    WebPageScreen* Webpage = nullptr;
    kit::ImageControl* Image20 = nullptr; // the web page screen's search button
    // The hidden music player of the read-me, made the first time the read-me opens.
    std::unique_ptr<platform::MusicPlayer> MediaPlayer1;

Q_SIGNALS:
    // The tablet has been closed; the program ends.
    void closed();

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

private:
    void createFrame();
    void createGameScreen();
    void createDesktop();
    void createWebPage();
    void connectFrame();
    void connectGameScreen();
    void connectDesktop();
    void launch(const QString& file, platform::ShowCommand show = platform::ShowCommand::Normal);
    void launchDesktopTool(platform::DesktopTool tool);

    platform::Services& m_services;
    bool m_closing = false;
    bool m_placed = false;
};

} // namespace tablet
