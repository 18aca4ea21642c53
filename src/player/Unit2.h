// The player settings window: the player's portrait and the heroine's outfit.
#pragma once

#include "kit/FormBase.h"
#include "platform/Services.h"

class TForm2 : public kit::FormBase {
    Q_OBJECT
public:
    explicit TForm2(platform::Services& services, QWidget* parent = nullptr);

    // Reads the stored choices into the window; runs for every new window.
    void FormCreate();

private:
    platform::Services& m_services;
};
