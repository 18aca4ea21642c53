// The real sound player: a wave file played on the system's default audio output.
#pragma once

#include "platform/Camera.h"

#include <memory>

namespace platform::modules::media {

class QtSoundPlayer final : public platform::SoundPlayer {
public:
    QtSoundPlayer();
    ~QtSoundPlayer() override;

    void PlayAsync(const QString& path) override;

private:
    struct Playing;
    void finished(Playing* playing);

    std::unique_ptr<Playing> m_playing;
};

} // namespace platform::modules::media
