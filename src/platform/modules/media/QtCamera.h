// The real webcam: the system's first video input, its frames handed to LiveFrames. It
// lives on the media thread, with the capture session and the sink: listing the devices
// and opening one ask the system's media services, which may not answer.
#pragma once

#include "LiveFrames.h"

#include <QMediaCaptureSession>
#include <QObject>
#include <QString>

#include <memory>

class QCamera;

namespace platform::modules::media {

class QtCamera final : public QObject {
public:
    QtCamera();
    ~QtCamera() override;

    // The video inputs the system has now.
    int CountDevices();
    // Ends any running camera, then starts the first one, its frames going to frames().
    // Empty when it runs; else why it does not.
    QString Start();
    // Ends the camera and releases the device; nothing when none runs.
    void Stop();

    // Usable from any thread.
    LiveFrames& frames() { return m_frames; }

private:
    LiveFrames m_frames;
    QMediaCaptureSession m_session;
    std::unique_ptr<QCamera> m_camera;
};

} // namespace platform::modules::media
