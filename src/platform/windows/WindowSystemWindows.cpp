// Windows: Qt's platform needs nothing settled ahead.
#include "platform/WindowSystem.h"

namespace platform {

void PrepareWindowSystem() {}

} // namespace platform
