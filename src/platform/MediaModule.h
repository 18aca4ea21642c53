// What the media module offers the program: the real webcam, sound player and music
// players, built over Qt Multimedia inside the module so that only a program that uses one
// of them loads that stack (see platform/Module.h). The program reaches them through the
// stand-ins of MediaServices.cpp.
#pragma once

#include "platform/Camera.h"
#include "platform/MusicPlayer.h"

#include <QtPlugin>

#include <memory>

namespace platform {

class MediaModule {
public:
    // The module's file name in the modules folder, without prefix or suffix.
    static constexpr char kModuleName[] = "azc-media";

    virtual ~MediaModule() = default;

    virtual std::unique_ptr<Camera> CreateCamera() = 0;
    virtual std::unique_ptr<SoundPlayer> CreateSoundPlayer() = 0;
    virtual std::unique_ptr<MusicPlayer> CreateMusicPlayer() = 0;
};

} // namespace platform

#define AZC_MEDIA_MODULE_IID "org.kestravale.tablet.MediaModule/1"
Q_DECLARE_INTERFACE(platform::MediaModule, AZC_MEDIA_MODULE_IID)
