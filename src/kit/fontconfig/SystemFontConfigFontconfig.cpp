// fontconfig, which Qt's font database uses on this system: its initialisation reads the
// configuration files and the font caches, the most of what the database's first use
// costs. The library is the one Qt has loaded already; the program does not link it.
#include "kit/SystemFontConfig.h"

#include <dlfcn.h>

namespace kit {

void LoadSystemFontConfig()
{
    // Taken only when already loaded: a Qt that draws without fontconfig needs none.
    void* library = dlopen("libfontconfig.so.1", RTLD_LAZY | RTLD_LOCAL | RTLD_NOLOAD);
    if (!library)
        return;
    // FcInit loads the configuration once per process; calls from several threads end
    // with the one configuration.
    using Init = int (*)();
    if (const auto init = reinterpret_cast<Init>(dlsym(library, "FcInit")))
        init();
    dlclose(library);
}

} // namespace kit
