// The webcam the windows use. Its QtCamera lives on the media thread: listing the devices
// and starting one are handed over there and answered within the media thread's
// deadline; the preview is drawn here, on the window thread, from the frames that the
// framework's threads keep in LiveFrames.
#pragma once

#include "platform/Camera.h"
#include "platform/MediaModule.h"

#include <QMetaObject>
#include <QObject>

#include <memory>

namespace platform::modules::media {

class LivePreview;

class ThreadedCamera final : public QObject, public platform::Camera {
public:
    explicit ThreadedCamera(platform::MediaModule::WaitRunner wait);
    ~ThreadedCamera() override;

    // Both throw "The webcam cannot be turned on: the camera system does not answer."
    // when the media thread does not answer in time.
    int CountDevices() override;
    void StartPreview(QWidget* videoArea) override;
    void StopPreview() override;
    bool PreviewRunning() const override { return m_running; }
    QImage LatestFrame() const override;

    struct OnMediaThread;

private:
    platform::MediaModule::WaitRunner m_wait;
    std::shared_ptr<OnMediaThread> m_camera;
    // Made once the camera has answered; goes before it.
    std::unique_ptr<LivePreview> m_preview;
    bool m_running = false;
    QMetaObject::Connection m_areaGone;
};

} // namespace platform::modules::media
