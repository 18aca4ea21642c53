// How the program's memory is kept.
#pragma once

namespace platform {

// One heap for all of the program's threads. The threads that work ahead at start-up (see
// main) each end with their results handed over, but a C library that gives every thread
// an arena of its own keeps those arenas, with what their threads freed, for as long as
// the program runs. Call at the top of main, before any thread starts.
void KeepOneHeap();

} // namespace platform
