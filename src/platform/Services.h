// Everything a window needs from the outside world, handed to each window's constructor.
#pragma once

#include "platform/Browser.h"
#include "platform/Camera.h"
#include "platform/ErrorPresenter.h"
#include "platform/Http.h"
#include "platform/MusicPlayer.h"
#include "platform/PictureDialog.h"
#include "platform/Processes.h"
#include "platform/Screen.h"
#include "platform/Shell.h"
#include "platform/UserFolders.h"

namespace platform {

struct Services {
    Shell& shell;
    Processes& processes;
    Screen& screen;
    ErrorPresenter& errors;
    Camera& camera;
    SoundPlayer& sounds;
    PictureDialog& pictureDialog;
    UserFolders& folders;
    Music& music;
    Http& http;
    Browser& browser;
};

} // namespace platform
