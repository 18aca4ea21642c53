// The tablet: the program's main window. A borderless, tablet-shaped window with four
// stacked screens (desktop, game screen, story mail, web page) and a power button.
#pragma once

#include "platform/Services.h"

#include <QWidget>

#include <functional>
#include <memory>

class QDialog;
class QLabel;
class TForm6;

namespace tablet {
class ImageControl;
class MailScreen;
class Skin;
} // namespace tablet

// The other windows the tablet reaches. The player settings window is made afresh for
// each use, so the tablet holds a way to make one rather than an instance.
struct TabletLinks {
    TForm6* form6 = nullptr;
    QDialog* form4 = nullptr;
    std::function<std::unique_ptr<QDialog>()> newPlayerSettings;
};

class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(platform::Services& services, QWidget* parent = nullptr);
    ~TForm1() override;

    void SetLinks(TabletLinks links) { m_links = std::move(links); }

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
    tablet::Skin* CoolForm1 = nullptr;
    tablet::ImageControl* Image1 = nullptr;
    QWidget* Kestrajatek = nullptr;
    tablet::ImageControl* Image2 = nullptr;
    tablet::ImageControl* Button7 = nullptr;
    tablet::ImageControl* Button4 = nullptr;
    tablet::ImageControl* Button2 = nullptr;
    tablet::ImageControl* Button1 = nullptr;
    tablet::ImageControl* Image18 = nullptr;
    tablet::MailScreen* Tortenet = nullptr;
    QWidget* Fomenu = nullptr;
    tablet::ImageControl* Image3 = nullptr;
    QLabel* Label1 = nullptr;
    tablet::ImageControl* Image4 = nullptr;
    tablet::ImageControl* Image5 = nullptr;
    tablet::ImageControl* Image6 = nullptr;
    tablet::ImageControl* Image7 = nullptr;
    tablet::ImageControl* Image8 = nullptr;
    tablet::ImageControl* Image9 = nullptr;
    tablet::ImageControl* Image10 = nullptr;
    tablet::ImageControl* Image11 = nullptr;
    tablet::ImageControl* Image12 = nullptr;
    tablet::ImageControl* Image13 = nullptr;
    tablet::ImageControl* Image14 = nullptr;
    tablet::ImageControl* Image15 = nullptr;
    tablet::ImageControl* Image16 = nullptr;
    tablet::ImageControl* Image21 = nullptr;
    QWidget* Webpage = nullptr;
    tablet::ImageControl* Image20 = nullptr;

Q_SIGNALS:
    // The tablet has been closed; the program ends.
    void closed();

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
    // Runs `handler` on `signal` of a picture control, guarded like every handler.
    void on(tablet::ImageControl* control, void (tablet::ImageControl::*signal)(),
            void (TForm1::*handler)());
    void launch(const QString& file, platform::ShowCommand show = platform::ShowCommand::Normal);
    void launchDesktopTool(platform::DesktopTool tool);

    platform::Services& m_services;
    TabletLinks m_links;
    bool m_closing = false;
    bool m_placed = false;
};
