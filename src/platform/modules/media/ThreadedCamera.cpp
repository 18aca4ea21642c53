#include "ThreadedCamera.h"

#include "FrameImage.h"
#include "LivePreview.h"
#include "MediaThread.h"
#include "QtCamera.h"

#include <QWidget>

#include <stdexcept>

namespace platform::modules::media {

namespace {
const char kNoAnswer[] = "The webcam cannot be turned on: the camera system does not answer.";
} // namespace

// The real camera; made, used and destroyed on the media thread only. Its frames are
// read from here once it has answered.
struct ThreadedCamera::OnMediaThread {
    std::unique_ptr<QtCamera> camera;
};

ThreadedCamera::ThreadedCamera(platform::MediaModule::WaitRunner wait)
    : m_wait(std::move(wait)), m_camera(new OnMediaThread, [](OnMediaThread* camera) {
          MediaThread::Instance().Post([camera] { delete camera; });
      })
{
    MediaThread::Instance().Post(
        [camera = m_camera] { camera->camera = std::make_unique<QtCamera>(); });
}

ThreadedCamera::~ThreadedCamera()
{
    StopPreview();
    m_preview.reset();
}

int ThreadedCamera::CountDevices()
{
    auto count = std::make_shared<int>(0);
    if (!MediaThread::Instance().Ask(
            [camera = m_camera, count](const MediaThread::Reply& reply) {
                *count = camera->camera->CountDevices();
                reply();
            },
            m_wait))
        throw std::runtime_error(kNoAnswer);
    return *count;
}

void ThreadedCamera::StartPreview(QWidget* videoArea)
{
    StopPreview();
    MediaThread& thread = MediaThread::Instance();
    auto failure = std::make_shared<QString>();
    if (!thread.Ask(
            [camera = m_camera, failure](const MediaThread::Reply& reply) {
                *failure = camera->camera->Start();
                reply();
            },
            m_wait)) {
        // What it starts once it gets there, it ends right after.
        thread.Post([camera = m_camera] { camera->camera->Stop(); });
        throw std::runtime_error(kNoAnswer);
    }
    if (!failure->isEmpty())
        throw std::runtime_error(failure->toStdString());
    if (!m_preview)
        m_preview = std::make_unique<LivePreview>(m_camera->camera->frames());
    m_preview->Show(videoArea);
    m_running = true;
    // The camera service outlives the windows: the device is released with the area.
    m_areaGone = connect(videoArea, &QObject::destroyed, this, &ThreadedCamera::StopPreview);
}

void ThreadedCamera::StopPreview()
{
    disconnect(m_areaGone);
    if (m_preview)
        m_preview->Stop();
    if (!m_running)
        return;
    m_running = false;
    MediaThread& thread = MediaThread::Instance();
    const auto stop = [camera = m_camera] { camera->camera->Stop(); };
    // The device is released before this returns, as far as the media thread answers.
    if (thread.Stalled())
        thread.Post(stop);
    else
        thread.Ask(
            [stop](const MediaThread::Reply& reply) {
                stop();
                reply();
            },
            m_wait);
}

QImage ThreadedCamera::LatestFrame() const
{
    if (!m_running || !m_preview)
        return {};
    return FrameToRgb888(m_camera->camera->frames().Latest());
}

} // namespace platform::modules::media
