// The bundle of real services the program hands to its windows.
#include "platform/SystemServices.h"

namespace platform {

SystemServices::SystemServices()
    : m_shell(MakeSystemShell()), m_processes(MakeSystemProcesses()), m_screen(MakeSystemScreen()),
      m_errors(MakeSystemErrorPresenter()),
      m_media(MakeSystemMedia()), m_services{*m_shell, *m_processes, *m_screen, *m_errors, *m_media}
{
}

SystemServices::~SystemServices() = default;

} // namespace platform
