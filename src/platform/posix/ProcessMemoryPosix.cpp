#include "platform/ProcessMemory.h"

#include <malloc.h>

namespace platform {

void KeepOneHeap()
{
#if defined(__GLIBC__)
    // glibc makes up to eight arenas per core, one for each new thread that finds the
    // others busy. A few helper threads gain nothing from them.
    mallopt(M_ARENA_MAX, 1);
#endif
}

} // namespace platform
