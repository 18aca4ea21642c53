#include "platform/ProcessMemory.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

namespace platform {

void KeepOneHeap()
{
#if defined(__GLIBC__)
    // glibc makes up to eight arenas per core, one for each new thread that finds the
    // others busy. A few helper threads gain nothing from them.
    mallopt(M_ARENA_MAX, 1);
#endif
}

void PrepareToWrite(const void* begin, std::size_t size)
{
#if defined(__linux__)
#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23 // Linux 5.14; older kernels refuse it, which changes nothing
#endif
    if (!begin || size == 0)
        return;
    const auto page = std::uintptr_t(sysconf(_SC_PAGESIZE));
    const auto first = std::uintptr_t(begin) & ~(page - 1);
    const auto end = (std::uintptr_t(begin) + size + page - 1) & ~(page - 1);
    madvise(reinterpret_cast<void*>(first), end - first, MADV_POPULATE_WRITE);
#else
    (void)begin;
    (void)size;
#endif
}

} // namespace platform
