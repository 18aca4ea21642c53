// The live picture of the webcam, filling the video area of its window.
#pragma once

#include <QVideoFrame>
#include <QWidget>

#include <functional>

namespace platform::modules::media {

class PreviewArea final : public QWidget {
public:
    // Covers `videoArea` and follows its size; `frame` hands over the latest frame.
    PreviewArea(QWidget* videoArea, std::function<QVideoFrame()> frame);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    std::function<QVideoFrame()> m_frame;
};

} // namespace platform::modules::media
