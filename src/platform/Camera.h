// The webcam of the player settings window and its shutter sound. The media framework
// behind both is heavy, so the real services load it only when first used: a start, or an
// opening of the settings window, that never turns the webcam on loads none of it.
#pragma once

#include <QImage>
#include <QString>

class QWidget;

namespace platform {

class Camera {
public:
    virtual ~Camera() = default;

    // Looks for video inputs afresh and returns how many the system has now (0 for none).
    virtual int CountDevices() = 0;

    // Ends any running preview, then shows the live picture of the system's first video
    // input inside `videoArea`, stretched to its size. Throws std::runtime_error with a
    // message for the player when the device cannot be opened at all; a stream that
    // delivers nothing later is not detected (the area stays empty).
    virtual void StartPreview(QWidget* videoArea) = 0;

    // Ends the preview and releases the device; nothing while no preview runs.
    virtual void StopPreview() = 0;

    virtual bool PreviewRunning() const = 0;

    // The latest frame that arrived since the preview started, as a 24-bit RGB image
    // (QImage::Format_RGB888) at the camera's own frame size; a null image when none has.
    virtual QImage LatestFrame() const = 0;
};

// Short sounds played without waiting for them to end.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;

    // Starts playing the wave file at `path` and returns at once. A missing or unreadable
    // file plays nothing and reports nothing.
    virtual void PlayAsync(const QString& path) = 0;
};

} // namespace platform
