// Everything a window needs from the outside world, handed to each window's constructor.
#pragma once

#include "platform/Browser.h"
#include "platform/ErrorPresenter.h"
#include "platform/Http.h"
#include "platform/Processes.h"
#include "platform/Screen.h"
#include "platform/Shell.h"

namespace platform {

struct Services {
    Shell& shell;
    Processes& processes;
    Screen& screen;
    ErrorPresenter& errors;
    Http& http;
    Browser& browser;
};

} // namespace platform
