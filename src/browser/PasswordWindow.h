// The password window that guards the tablet's web page screen. Typing the browser
// password opens the screen at once, with no Enter key: the gate runs at every change
// of the field. The first entry fetches the visitor counter from the game's web site
// and stores the next number; later entries show the stored one.
#pragma once

#include "kit/FormBase.h"
#include "kit/WebPageLink.h"
#include "platform/ErrorPresenter.h"
#include "platform/Http.h"

#include <string>

class QLineEdit;

namespace gamefolder {
struct FrontEndConfig;
} // namespace gamefolder

namespace browser {

class PasswordWindow : public kit::FormBase {
    Q_OBJECT
public:
    // The services the gate uses.
    struct Services {
        platform::ErrorPresenter& errors;
        platform::Http& http;
    };

    // `webPage` is the tablet's web page screen, which the gate opens; without one (the
    // tablet could not be made) the gate never opens. The visitor number is stored in the
    // settings file of `gameDir` (GameDir). `config` (the site base and the password's hash)
    // is the program's, read at its start; it outlives the window.
    PasswordWindow(const Services& services, const gamefolder::FrontEndConfig& config,
                   std::string gameDir, kit::WebPageLink* webPage, QWidget* parent = nullptr);

protected:
    // The window has no cancel button, so Escape does not close it.
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The gate: runs after every change of the password field.
    void onPasswordChanged();
    // Closes the window, keeping whatever is typed.
    void onExitClicked();

    const Services m_services;
    const gamefolder::FrontEndConfig& m_config;
    const std::string m_gameDir;
    kit::WebPageLink* m_webPage;
    QLineEdit* m_passwordEdit = nullptr;
};

} // namespace browser
