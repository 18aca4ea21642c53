// Typing a password at a terminal without it showing on the screen.
#pragma once

// Whether standard input is a terminal someone types at (not a pipe or a file).
bool InputIsTerminal();

// While one of these lives, what is typed at the terminal is not echoed. Echo comes back
// when it goes, and also when the program is interrupted meanwhile.
class HiddenInput {
public:
    HiddenInput();
    ~HiddenInput();
    HiddenInput(const HiddenInput&) = delete;
    HiddenInput& operator=(const HiddenInput&) = delete;
};
