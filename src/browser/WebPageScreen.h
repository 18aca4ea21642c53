// The tablet's web page screen: the ORBnet LIVE portal with an embedded browser, an
// address field with a search button, the hieroglyph task and the congratulation line
// that names the visitor number. The password window opens it; the tablet's power
// button hides it. The browser control is made the first time the screen navigates, so
// a run that never gets past the password loads no browser at all.
#pragma once

#include "kit/WebPageLink.h"
#include "platform/Browser.h"

#include <QWidget>

#include <memory>

class QFrame;
class QLabel;
class QLineEdit;

namespace kit {
class ImageControl;
} // namespace kit

namespace browser {

class WebPageScreen : public QWidget, public kit::WebPageLink {
    Q_OBJECT
public:
    // The screen is 642 x 482 pixels, hidden until the password window shows it.
    WebPageScreen(QWidget* parent, platform::Browser& browser);
    ~WebPageScreen() override;

    // Puts the address field's starting text: one blank, the site base, the picture path.
    void SetSiteBase(const QString& siteBase);

    // Sends the browser to `address`, read as an address bar reads typed text (blanks
    // around it do not count); the control is made on first use.
    // Throws std::runtime_error when no browser can be made.
    void Navigate(const QString& address) override;

    // The number of the congratulation line, as plain text; the label is as wide as it.
    void ShowVisitorNumber(const QString& number) override;
    // The rest of the line moves to one pixel after the number.
    void FollowVisitorNumber() override;
    void ShowScreen() override { show(); }

    // The address field's text, as typed.
    QString Address() const;
    // Gives the search button the hand cursor, once the program has installed it.
    void SetHandCursor();

    // The browser control; null until the first navigation.
    platform::BrowserView* BrowserControl() const { return m_browserView.get(); }

Q_SIGNALS:
    // The search button, over the painted magnifier, was clicked.
    void searchClicked();

private:
    // Background: the portal's header band with the globe, the brand and the magnifier.
    QLabel* m_background = nullptr;
    // Frames of the browser, the congratulation lines and the task line.
    QFrame* m_browserFrame = nullptr;
    QFrame* m_congratulationFrame = nullptr;
    QFrame* m_taskFrame = nullptr;
    // The search button, over the painted magnifier.
    kit::ImageControl* m_searchButton = nullptr;
    // "Congratulation! You are the" <visitor number> "th, who got through the hieroglyph
    // trap."
    QLabel* m_congratulationStart = nullptr;
    QLabel* m_visitorNumber = nullptr;
    QLabel* m_congratulationEnd = nullptr;
    // The task, and "You became a real ADVENTURER! ".
    QLabel* m_taskLine = nullptr;
    QLabel* m_adventurerLine = nullptr;
    QLineEdit* m_addressField = nullptr;

    platform::Browser& m_browser;
    std::unique_ptr<platform::BrowserView> m_browserView;
};

} // namespace browser
