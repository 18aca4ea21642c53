// What the browser engine needs from the program before it is loaded. The program does
// it the first time a browser control is made, not at every start.
#pragma once

namespace platform {

// Turns the engine's sandbox off where it cannot start (the program runs as the
// administrator), saying so on the error stream; elsewhere leaves it on.
void DisableBrowserSandboxWhereItCannotRun();

// Makes and installs the OpenGL context the engine shares its pages through, unless one
// exists. Throws std::runtime_error with a message for the player where none can be made.
void ProvideSharedGlContext();

} // namespace platform
