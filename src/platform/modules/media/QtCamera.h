// The real webcam: the system's first video input, previewed inside the window's video
// area, its latest frame kept for a photo.
#pragma once

#include "LiveFrames.h"
#include "platform/Camera.h"

#include <QMediaCaptureSession>
#include <QMetaObject>
#include <QObject>

#include <memory>

class QCamera;

namespace platform::modules::media {

class QtCamera final : public QObject, public platform::Camera {
public:
    QtCamera();
    ~QtCamera() override;

    int CountDevices() override;
    void StartPreview(QWidget* videoArea) override;
    void StopPreview() override;
    bool PreviewRunning() const override;
    QImage LatestFrame() const override;

private:
    QMediaCaptureSession m_session;
    LiveFrames m_frames;
    std::unique_ptr<QCamera> m_camera;
    QMetaObject::Connection m_areaGone;
};

} // namespace platform::modules::media
