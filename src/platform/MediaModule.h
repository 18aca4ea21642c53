// What the media module offers the program: the real webcam, sound player and music
// players, built over Qt Multimedia inside the module so that only a program that uses one
// of them loads that stack (see platform/Module.h). The program reaches them through the
// stand-ins of MediaServices.cpp.
//
// Every Qt Multimedia object lives on the module's media thread, started by the first
// product made: a sound server or camera service that stops answering holds up that
// thread, never the windows. A call that needs an answer waits for it at most three
// seconds (a music file's opening, twice: to begin and to end), then fails with a message
// that says the sound or camera system does not answer.
#pragma once

#include "platform/Camera.h"
#include "platform/MusicPlayer.h"

#include <QtPlugin>

#include <chrono>
#include <functional>
#include <memory>

class QEventLoop;

namespace platform {

class MediaModule {
public:
    // The module's file name in the modules folder, without prefix or suffix.
    static constexpr char kModuleName[] = "azc-media";

    // How the window thread waits for an answer of the media thread: runs `loop` until
    // it is quit. The program's keeps the windows painting and takes no input meanwhile.
    using WaitRunner = std::function<void(QEventLoop& loop)>;

    virtual ~MediaModule() = default;

    // Made on the window thread, used only there.
    virtual std::unique_ptr<Camera> CreateCamera(WaitRunner wait) = 0;
    virtual std::unique_ptr<SoundPlayer> CreateSoundPlayer() = 0;
    virtual std::unique_ptr<MusicPlayer> CreateMusicPlayer(WaitRunner wait) = 0;

    // Ends the media thread once the work handed to it has run, waiting at most
    // `within`. True when it has ended, or never ran. False when it is stuck in a service
    // and has been left behind: the process should end at once then, without the
    // libraries' own clean-up, which could wait for it without end.
    virtual bool EndMediaThread(std::chrono::milliseconds within) = 0;
};

} // namespace platform

#define AZC_MEDIA_MODULE_IID "org.kestravale.tablet.MediaModule/2"
Q_DECLARE_INTERFACE(platform::MediaModule, AZC_MEDIA_MODULE_IID)
