// The bundle of real services the program hands to its windows.
#include "platform/SystemServices.h"

namespace platform {

// m_services holds only references to the other members, so it is declared last: members are built
// in declaration order, and each pointer it dereferences is then set. A window must not use these
// references after this object is gone.
SystemServices::SystemServices(const QString& startFolder)
    : m_shell(MakeSystemShell(MessageBoxShellReporter(), startFolder)),
      m_processes(MakeSystemProcesses(MessageBoxShellReporter(), startFolder)),
      m_screen(MakeSystemScreen()), m_errors(MakeSystemErrorPresenter()),
      m_camera(MakeSystemCamera()), m_sounds(MakeSystemSoundPlayer()),
      m_folders(MakeSystemUserFolders()), m_music(MakeSystemMusic()), m_http(MakeSystemHttp()),
      m_browser(MakeSystemBrowser()), m_services{*m_shell,        *m_processes, *m_screen,
                                                 *m_errors,       *m_camera,    *m_sounds,
                                                 m_pictureDialog, *m_folders,   *m_music,
                                                 *m_http,         *m_browser}
{
}

// Members go in reverse order, so the shell goes last.
SystemServices::~SystemServices() = default;

} // namespace platform
