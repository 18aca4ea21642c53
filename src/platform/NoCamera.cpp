// Placeholders for the webcam and the shutter sound on a build without the media
// module: a system with no video input, and sounds that play silently.
#include "platform/Camera.h"
#include "platform/SystemServices.h"

namespace platform {

namespace {

class NoCamera : public Camera {
public:
    int CountDevices() override { return 0; }
    void StartPreview(QWidget*) override {}
    void StopPreview() override {}
    bool PreviewRunning() const override { return false; }
    QImage LatestFrame() const override { return {}; }
};

class SilentSounds : public SoundPlayer {
public:
    void PlayAsync(const QString&) override {}
};

} // namespace

std::unique_ptr<Camera> MakeSystemCamera()
{
    return std::make_unique<NoCamera>();
}

std::unique_ptr<SoundPlayer> MakeSystemSoundPlayer()
{
    return std::make_unique<SilentSounds>();
}

} // namespace platform
