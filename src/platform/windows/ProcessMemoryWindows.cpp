#include "platform/ProcessMemory.h"

namespace platform {

void KeepOneHeap()
{
    // The process heap is shared by every thread already.
}

} // namespace platform
