// What the media module offers the program: the real webcam and the real sound player,
// built over Qt Multimedia inside the module so that only a program that uses them loads
// that stack (see platform/Module.h). The program reaches them through MediaServices.cpp.
#pragma once

#include "platform/Camera.h"

#include <QObject>

#include <memory>

namespace platform {

// The module's file name, without prefix or suffix.
inline constexpr char kMediaModuleName[] = "azc-media";

class MediaModule {
public:
    virtual ~MediaModule() = default;

    virtual std::unique_ptr<Camera> CreateCamera() = 0;
    virtual std::unique_ptr<SoundPlayer> CreateSoundPlayer() = 0;
};

} // namespace platform

#define AZC_MEDIA_MODULE_IID "org.azurecrypt.tablet.MediaModule/1.0"
Q_DECLARE_INTERFACE(platform::MediaModule, AZC_MEDIA_MODULE_IID)
