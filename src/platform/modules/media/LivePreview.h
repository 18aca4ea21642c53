// The live picture of a running camera inside the window's video area, on the window
// thread: frames arriving on the framework's threads ask for one repaint at a time, so
// that a busy window does not queue repaints (and the driver's buffers) behind it.
#pragma once

#include <QObject>
#include <QPointer>

#include <atomic>

class QWidget;

namespace platform::modules::media {

class LiveFrames;
class PreviewArea;

class LivePreview final : public QObject {
public:
    explicit LivePreview(LiveFrames& frames);
    ~LivePreview() override;

    // Keeps frames from now on and shows them stretched over `videoArea`.
    void Show(QWidget* videoArea);
    // Stops keeping frames, drops the kept one and removes the preview.
    void Stop();

    // The preview widget while one is shown.
    QWidget* preview() const;

private:
    LiveFrames& m_frames;
    QPointer<PreviewArea> m_preview;
    // True while a repaint is queued: frames that arrive meanwhile only replace the
    // latest one.
    std::atomic<bool> m_repaintQueued{false};
};

} // namespace platform::modules::media
