#include "LiveFrames.h"

#include "PreviewArea.h"

#include <QMetaObject>
#include <QMutexLocker>

namespace platform::modules::media {

LiveFrames::LiveFrames()
{
    // Direct: the frame is stored on the delivering thread, under the lock.
    connect(
        &m_sink, &QVideoSink::videoFrameChanged, this,
        [this](const QVideoFrame& frame) { frameArrived(frame); }, Qt::DirectConnection);
}

LiveFrames::~LiveFrames()
{
    Stop();
}

void LiveFrames::Show(QWidget* videoArea)
{
    Stop();
    {
        QMutexLocker lock(&m_mutex);
        m_accepting = true;
    }
    m_preview = new PreviewArea(videoArea, [this] { return Latest(); });
    m_preview->show();
}

void LiveFrames::Stop()
{
    {
        QMutexLocker lock(&m_mutex);
        m_accepting = false;
        m_latest = {};
    }
    delete m_preview.data();
}

QVideoFrame LiveFrames::Latest() const
{
    QMutexLocker lock(&m_mutex);
    return m_latest;
}

QWidget* LiveFrames::preview() const
{
    return m_preview.data();
}

void LiveFrames::frameArrived(const QVideoFrame& frame)
{
    {
        QMutexLocker lock(&m_mutex);
        if (!m_accepting || !frame.isValid())
            return;
        m_latest = frame;
    }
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
}

} // namespace platform::modules::media
