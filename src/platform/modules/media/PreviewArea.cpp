#include "PreviewArea.h"

#include "FrameImage.h"

#include <QEvent>
#include <QPainter>

namespace platform::modules::media {

PreviewArea::PreviewArea(QWidget* videoArea, std::function<QVideoFrame()> frame)
    : QWidget(videoArea), m_frame(std::move(frame))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Clicks belong to the window's own controls below, as over a plain video window.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(videoArea->rect());
    videoArea->installEventFilter(this);
}

bool PreviewArea::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

void PreviewArea::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QImage image = FrameImage(m_frame());
    if (image.isNull()) {
        painter.fillRect(rect(), Qt::black);
        return;
    }
    // Stretched to the area, whatever the camera's proportions.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), image);
}

} // namespace platform::modules::media
