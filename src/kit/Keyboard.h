// The keys the program's windows answer alike, as on the platform they were designed for:
// Enter on a push button that has the focus presses it, as Space does. A window's default
// and cancel buttons stay as the window made them: Enter in a field presses nothing, and
// Escape closes no framed window (FormBase).
#pragma once

namespace kit {

// Installs the program's key conventions on the application, once; safe to call again.
// Every framed window and the tablet call it as they are made.
void InstallKeyConventions();

} // namespace kit
