/*
 * Hides typing by clearing ECHO in the terminal's settings; the destructor and the signal handler
 * both restore the one saved copy, so only one HiddenInput may live at a time.
 */
#include "HiddenInput.h"

#include <csignal>
#include <termios.h>
#include <unistd.h>

namespace {

termios g_original;
bool g_hidden = false;

void restoreAndRaise(int signal)
{
    tcsetattr(STDIN_FILENO, TCSANOW, &g_original);
    // With the default action back in place, raising the signal again ends the program as that
    // signal normally would.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

} // namespace

bool InputIsTerminal()
{
    return isatty(STDIN_FILENO) == 1;
}

HiddenInput::HiddenInput()
{
    if (tcgetattr(STDIN_FILENO, &g_original) != 0)
        return;
    termios silent = g_original;
    silent.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    // An interrupt (Ctrl+C) must not leave the terminal without echo.
    std::signal(SIGINT, restoreAndRaise);
    std::signal(SIGTERM, restoreAndRaise);
    std::signal(SIGHUP, restoreAndRaise);
    g_hidden = tcsetattr(STDIN_FILENO, TCSAFLUSH, &silent) == 0;
}

HiddenInput::~HiddenInput()
{
    if (g_hidden)
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &g_original);
    g_hidden = false;
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGHUP, SIG_DFL);
}
