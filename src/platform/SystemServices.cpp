// The bundle of real services the program hands to its windows.
#include "platform/SystemServices.h"

namespace platform {

SystemServices::SystemServices()
    : m_shell(MakeSystemShell()), m_processes(MakeSystemProcesses()), m_screen(MakeSystemScreen()),
      m_errors(MakeSystemErrorPresenter()), m_http(MakeSystemHttp()),
      m_browser(MakeSystemBrowser()), m_services{*m_shell,  *m_processes, *m_screen,
                                                 *m_errors, *m_http,      *m_browser}
{
}

SystemServices::~SystemServices() = default;

} // namespace platform
