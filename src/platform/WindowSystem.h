// What the program settles with the desktop's window system before Qt opens it.
#pragma once

namespace platform {

// Call before the application object is made. On a Wayland display that offers no input
// seat (a compositor with neither keyboard nor pointer yet), Qt 6.4's Wayland plugin
// crashes as soon as a text field with focus is drawn: its text-input context asks the
// seat it does not have which way text runs. There the program uses no input method,
// which such a display cannot serve anyway. Elsewhere nothing changes.
void PrepareWindowSystem();

} // namespace platform
