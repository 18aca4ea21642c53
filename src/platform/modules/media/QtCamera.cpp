#include "QtCamera.h"

#include "FrameImage.h"

#include <QCamera>
#include <QCameraDevice>
#include <QMediaDevices>
#include <QWidget>
#include <QtGlobal>

#include <stdexcept>

namespace platform::modules::media {

QtCamera::QtCamera()
{
    m_session.setVideoSink(m_frames.sink());
}

QtCamera::~QtCamera()
{
    StopPreview();
}

int QtCamera::CountDevices()
{
    return int(QMediaDevices::videoInputs().size());
}

void QtCamera::StartPreview(QWidget* videoArea)
{
    StopPreview();

    // The list as the system orders it now; its first entry is the camera used.
    const QList<QCameraDevice> devices = QMediaDevices::videoInputs();
    if (devices.isEmpty())
        throw std::runtime_error("No webcam is connected to this computer.");
    const QCameraDevice& device = devices.first();
    const QString name = device.description();

    auto camera = std::make_unique<QCamera>(device);
    // A failure once the stream runs (the device unplugged or taken by another program)
    // leaves the preview still; the player sees that, the log says why.
    connect(camera.get(), &QCamera::errorOccurred, this,
            [name](QCamera::Error, const QString& message) {
                qWarning("The webcam \"%s\" stopped: %s", qUtf8Printable(name),
                         qUtf8Printable(message));
            });
    m_frames.Show(videoArea);
    m_session.setCamera(camera.get());
    camera->start();
    if (camera->error() != QCamera::NoError) {
        const QString message = camera->errorString();
        m_session.setCamera(nullptr);
        m_frames.Stop();
        throw std::runtime_error(QStringLiteral("The webcam \"%1\" cannot be opened: %2")
                                     .arg(name, message)
                                     .toStdString());
    }
    m_camera = std::move(camera);
    // The camera service outlives the windows: the device is released with the area.
    m_areaGone = connect(videoArea, &QObject::destroyed, this, &QtCamera::StopPreview);
}

void QtCamera::StopPreview()
{
    disconnect(m_areaGone);
    m_frames.Stop();
    if (m_camera) {
        m_camera->stop();
        m_session.setCamera(nullptr);
        m_camera.reset();
    }
}

bool QtCamera::PreviewRunning() const
{
    return m_camera != nullptr;
}

QImage QtCamera::LatestFrame() const
{
    return FrameToRgb888(m_frames.Latest());
}

} // namespace platform::modules::media
