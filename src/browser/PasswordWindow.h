// The password window that guards the tablet's web page screen. Typing the browser
// password opens the screen at once, with no Enter key: the gate runs at every change
// of the field. The first entry fetches the visitor counter from the game's web site
// and stores the next number; later entries show the stored one.
#pragma once

#include "kit/FormBase.h"
#include "kit/WebPageLink.h"
#include "platform/Services.h"

class QLineEdit;

namespace browser {

class PasswordWindow : public kit::FormBase {
    Q_OBJECT
public:
    // `webPage` is the tablet's web page screen, which the gate opens; without one (the
    // tablet could not be made) the gate never opens.
    PasswordWindow(platform::Services& services, kit::WebPageLink* webPage,
                   QWidget* parent = nullptr);

protected:
    // The window has no cancel button, so Escape does not close it.
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The gate: runs after every change of the password field.
    void onPasswordChanged();
    // Closes the window, keeping whatever is typed.
    void onExitClicked();

    platform::Services& m_services;
    kit::WebPageLink* m_webPage;
    QLineEdit* m_passwordEdit = nullptr;
};

} // namespace browser
