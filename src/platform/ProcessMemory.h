// How the program's memory is kept.
#pragma once

#include <cstddef>

namespace platform {

// One heap for all of the program's threads. The threads that work ahead at start-up (see
// main) each end with their results handed over, but a C library that gives every thread
// an arena of its own keeps those arenas, with what their threads freed, for as long as
// the program runs. Call at the top of main, before any thread starts.
void KeepOneHeap();

// Memory that is about to be written whole for the first time (a window's new backing
// store): asks the system to make its pages ready in one go rather than one fault at a
// time. What the memory holds is kept. Nothing happens where the system cannot.
void PrepareToWrite(const void* begin, std::size_t size);

} // namespace platform
