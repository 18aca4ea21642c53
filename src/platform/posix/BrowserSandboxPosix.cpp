// The browser engine's sandbox on POSIX systems refuses to start for root, and the engine
// with it. There, and only there, the engine runs without it, and the program says so.
#include "platform/BrowserEngine.h"

#include <QByteArray>
#include <QtGlobal>

#include <cstdio>
#include <unistd.h>

namespace platform {

void DisableBrowserSandboxWhereItCannotRun()
{
    if (::geteuid() != 0 || qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        return;
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", QByteArray("1"));
    std::fputs("The web browser runs without its sandbox: the sandbox cannot start for the "
               "root user.\n",
               stderr);
}

} // namespace platform
