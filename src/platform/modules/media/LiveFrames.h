// The frames of a running camera: the latest one kept for a photo, and painted into the
// preview area of the window. Frames come in on the media framework's threads; everything
// else happens on the user-interface thread.
#pragma once

#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QVideoFrame>
#include <QVideoSink>

#include <atomic>

class QWidget;

namespace platform::modules::media {

class PreviewArea;

class LiveFrames final : public QObject {
public:
    LiveFrames();
    ~LiveFrames() override;

    // Where the camera's session sends its frames.
    QVideoSink* sink() { return &m_sink; }

    // Keeps frames from now on and shows them stretched over `videoArea`.
    void Show(QWidget* videoArea);
    // Drops the kept frame, ignores frames still under way, removes the preview.
    void Stop();

    // The latest frame since Show; an invalid frame when none has come.
    QVideoFrame Latest() const;
    // The preview widget while one is shown.
    QWidget* preview() const;

private:
    void frameArrived(const QVideoFrame& frame);

    QVideoSink m_sink;
    QPointer<PreviewArea> m_preview;

    mutable QMutex m_mutex; // guards the two below
    bool m_accepting = false;
    QVideoFrame m_latest;
    // True while a repaint of the preview is queued: frames that arrive meanwhile replace
    // the latest one instead of queueing repaints (and the driver's buffers) behind a busy
    // window.
    std::atomic<bool> m_repaintQueued{false};
};

} // namespace platform::modules::media
