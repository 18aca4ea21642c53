// The browser engine's sandbox starts for every Windows user, administrators included.
#include "platform/BrowserEngine.h"

namespace platform {

void DisableBrowserSandboxWhereItCannotRun() {}

} // namespace platform
