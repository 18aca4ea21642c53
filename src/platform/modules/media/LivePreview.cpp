#include "LivePreview.h"

#include "LiveFrames.h"
#include "PreviewArea.h"

#include <QMetaObject>

namespace platform::modules::media {

LivePreview::LivePreview(LiveFrames& frames) : m_frames(frames) {}

LivePreview::~LivePreview()
{
    Stop();
}

void LivePreview::Show(QWidget* videoArea)
{
    Stop();
    m_preview = new PreviewArea(videoArea, [this] { return m_frames.Latest(); });
    m_preview->show();
    // Until Stop returns this object is there to take the news: Stop waits for a frame
    // under way.
    m_frames.Keep([this] {
        if (m_repaintQueued.exchange(true))
            return;
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_repaintQueued = false;
                if (m_preview)
                    m_preview->update();
            },
            Qt::QueuedConnection);
    });
}

void LivePreview::Stop()
{
    m_frames.Stop();
    m_repaintQueued = false;
    delete m_preview.data();
}

QWidget* LivePreview::preview() const
{
    return m_preview.data();
}

} // namespace platform::modules::media
