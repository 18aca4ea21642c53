// Everything the windows need from the outside world. app::Program hands each window only
// its share, as the Services struct that the window declares.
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
