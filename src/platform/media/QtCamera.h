// The real webcam: the system's first video input, previewed inside a widget of the
// window, its latest frame kept for a photo.
#pragma once

#include "platform/Camera.h"

#include <QMediaCaptureSession>
#include <QMetaObject>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QVideoFrame>
#include <QVideoSink>

#include <atomic>
#include <memory>

class QCamera;

namespace media {

class PreviewArea;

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
    // Runs on whichever thread the media framework delivers frames on.
    void frameArrived(const QVideoFrame& frame);
    QVideoFrame latest() const;

    QMediaCaptureSession m_session;
    QVideoSink m_sink;
    std::unique_ptr<QCamera> m_camera;
    QPointer<PreviewArea> m_preview;
    QMetaObject::Connection m_areaGone;

    mutable QMutex m_mutex; // guards the two below
    bool m_accepting = false;
    QVideoFrame m_latest;
    // True while a repaint of the preview is queued: frames that arrive meanwhile replace
    // the latest one instead of queueing repaints behind a busy window.
    std::atomic<bool> m_repaintQueued{false};
};

} // namespace media
