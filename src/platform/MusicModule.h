// What the music module offers the program: media players over the media framework.
// Only this interface and Media.h are shared with the module (see Module.h).
#pragma once

#include "platform/Media.h"

#include <QtPlugin>

#include <memory>

namespace platform {

inline constexpr char kMusicModuleName[] = "azc-music";

class MusicModule {
public:
    virtual ~MusicModule() = default;
    virtual std::unique_ptr<MediaPlayer> NewPlayer() = 0;
};

} // namespace platform

#define AZC_MUSIC_MODULE_IID "azurecrypt.tablet.MusicModule/1"
Q_DECLARE_INTERFACE(platform::MusicModule, AZC_MUSIC_MODULE_IID)
