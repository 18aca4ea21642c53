#include "platform/ProcessMemory.h"

namespace platform {

void KeepOneHeap()
{
    // The process heap is shared by every thread already.
}

void PrepareToWrite(const void*, std::size_t)
{
    // Pages are made ready as they are first written.
}

} // namespace platform
