// The sound player the windows use: each sound is handed to a QtSoundPlayer on the media
// thread and the call returns at once, whether or not the sound server answers. Sounds
// asked for while the media thread is held up do not pile up: only the latest is played
// once it gets to them.
#pragma once

#include "platform/Camera.h"

#include <atomic>
#include <memory>

namespace platform::modules::media {

class ThreadedSoundPlayer final : public platform::SoundPlayer {
public:
    ThreadedSoundPlayer();
    ~ThreadedSoundPlayer() override;

    void PlayAsync(const QString& path) override;

    struct OnMediaThread;

private:
    std::shared_ptr<std::atomic<quint64>> m_latest; // the number of the latest sound asked for
    std::shared_ptr<OnMediaThread> m_player;
};

} // namespace platform::modules::media
