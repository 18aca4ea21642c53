// The real services of this operating system.
#pragma once

#include "platform/Services.h"

#include <memory>

namespace platform {

std::unique_ptr<Shell> MakeSystemShell();
std::unique_ptr<Processes> MakeSystemProcesses();
std::unique_ptr<Screen> MakeSystemScreen();
// Shows the error box: error icon, OK button, captioned with the application's title.
std::unique_ptr<ErrorPresenter> MakeSystemErrorPresenter();
// GETs over Qt Network within `limits`.
std::unique_ptr<Http> MakeSystemHttp(HttpLimits limits = {});
// The embedded web browser.
std::unique_ptr<Browser> MakeSystemBrowser();

// Owns one of each and hands them out as a Services.
class SystemServices {
public:
    SystemServices();
    ~SystemServices();
    Services& services() { return m_services; }

private:
    std::unique_ptr<Shell> m_shell;
    std::unique_ptr<Processes> m_processes;
    std::unique_ptr<Screen> m_screen;
    std::unique_ptr<ErrorPresenter> m_errors;
    std::unique_ptr<Http> m_http;
    std::unique_ptr<Browser> m_browser;
    Services m_services;
};

} // namespace platform
