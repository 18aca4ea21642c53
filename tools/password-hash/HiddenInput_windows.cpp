#include "HiddenInput.h"

#include <windows.h>

namespace {

DWORD g_originalMode = 0;
bool g_hidden = false;

BOOL WINAPI restoreOnInterrupt(DWORD)
{
    SetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), g_originalMode);
    return FALSE; // let the default handler end the program
}

} // namespace

bool InputIsTerminal()
{
    DWORD mode = 0;
    return GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &mode) != 0;
}

HiddenInput::HiddenInput()
{
    const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    if (!GetConsoleMode(input, &g_originalMode))
        return;
    // An interrupt (Ctrl+C) must not leave the console without echo.
    SetConsoleCtrlHandler(restoreOnInterrupt, TRUE);
    g_hidden = SetConsoleMode(input, g_originalMode & ~DWORD(ENABLE_ECHO_INPUT)) != 0;
}

HiddenInput::~HiddenInput()
{
    if (g_hidden)
        SetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), g_originalMode);
    g_hidden = false;
    SetConsoleCtrlHandler(restoreOnInterrupt, FALSE);
}
