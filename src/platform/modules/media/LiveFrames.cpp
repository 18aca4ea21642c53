/*
 * Keeps only the newest valid frame that the sink delivers between Keep and Stop, with one mutex
 * ordering delivery, reading and stopping.
 */
#include "LiveFrames.h"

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

void LiveFrames::Keep(std::function<void()> arrived)
{
    QMutexLocker lock(&m_mutex);
    m_keeping = true;
    m_latest = {};
    m_arrived = std::move(arrived);
}

void LiveFrames::Stop()
{
    QMutexLocker lock(&m_mutex);
    m_keeping = false;
    m_latest = {};
    m_arrived = nullptr;
}

QVideoFrame LiveFrames::Latest() const
{
    QMutexLocker lock(&m_mutex);
    return m_latest;
}

void LiveFrames::frameArrived(const QVideoFrame& frame)
{
    QMutexLocker lock(&m_mutex);
    if (!m_keeping || !frame.isValid())
        return;
    m_latest = frame;
    // Called with the lock held, which is what makes Stop wait for it; QMutex is not recursive, so
    // calling Latest, Keep or Stop from here would deadlock.
    if (m_arrived)
        m_arrived();
}

} // namespace platform::modules::media
