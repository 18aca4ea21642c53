// The frames of a running camera: the latest one kept for a photo, and a call on each
// arrival for the preview to repaint. The frames come in on the media framework's threads;
// the sink lives on the media thread with the camera that feeds it; keeping, stopping and
// reading the latest frame work from any thread.
#pragma once

#include <QMutex>
#include <QObject>
#include <QVideoFrame>
#include <QVideoSink>

#include <functional>

namespace platform::modules::media {

class LiveFrames final : public QObject {
public:
    LiveFrames();
    ~LiveFrames() override;

    // Where the camera's session sends its frames.
    QVideoSink* sink() { return &m_sink; }

    // Keeps frames from now on. `arrived` runs on the delivering thread after each one
    // is kept, with the frames locked: it only hands the news on.
    void Keep(std::function<void()> arrived = {});
    // Drops the kept frame and ignores frames still under way. Once it returns, `arrived`
    // is not running and will not run again.
    void Stop();

    // The latest frame since Keep; an invalid frame when none has come.
    QVideoFrame Latest() const;

private:
    void frameArrived(const QVideoFrame& frame);

    QVideoSink m_sink;

    mutable QMutex m_mutex; // guards the three below
    bool m_keeping = false;
    QVideoFrame m_latest;
    std::function<void()> m_arrived;
};

} // namespace platform::modules::media
