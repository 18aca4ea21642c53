// The real browser: a Qt WebEngine view per browser control.
#pragma once

#include "platform/Browser.h"

namespace platform::modules::browser {

class WebEngineBrowser final : public platform::Browser {
public:
    std::unique_ptr<platform::BrowserView> CreateView(QWidget* parent) override;
};

} // namespace platform::modules::browser
