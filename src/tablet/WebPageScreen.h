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

namespace tablet {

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

    // The browser control; null until the first navigation.
    platform::BrowserView* WebBrowser1() const { return m_view.get(); }

    // Background: the portal's header band with the globe, the brand and the magnifier.
    QLabel* Image19 = nullptr;
    // Frames of the browser, the congratulation lines and the task line.
    QFrame* Bevel6 = nullptr;
    QFrame* Bevel7 = nullptr;
    QFrame* Bevel8 = nullptr;
    // The search button, over the painted magnifier.
    kit::ImageControl* Image20 = nullptr;
    // "Congratulation! You are the" <Label9> "th, who got through the hieroglyph trap."
    QLabel* Label8 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label10 = nullptr;
    // The task, and "You became a real ADVENTURER! ".
    QLabel* Label11 = nullptr;
    QLabel* Label12 = nullptr;
    // The address field.
    QLineEdit* Edit7 = nullptr;

private:
    platform::Browser& m_browser;
    std::unique_ptr<platform::BrowserView> m_view;
};

} // namespace tablet
