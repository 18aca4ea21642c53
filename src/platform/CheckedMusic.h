// The music file is looked at before the media framework opens it: the framework would
// open a pipe and wait for a writer with the program frozen, or read a device without
// end. Its own failure texts ("Resource not found.") do not say which file they mean, so
// every failure of Open names the file.
#pragma once

#include "platform/MusicPlayer.h"

#include <memory>

namespace platform {

// `player` with those checks around its Open; everything else goes straight to it.
std::unique_ptr<MusicPlayer> WithFileChecks(std::unique_ptr<MusicPlayer> player);

} // namespace platform
