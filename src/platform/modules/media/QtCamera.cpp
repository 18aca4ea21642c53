#include "QtCamera.h"

#include <QCamera>
#include <QCameraDevice>
#include <QMediaDevices>
#include <QtGlobal>

namespace platform::modules::media {

QtCamera::QtCamera()
{
    m_session.setVideoSink(m_frames.sink());
}

QtCamera::~QtCamera()
{
    Stop();
}

int QtCamera::CountDevices()
{
    return int(QMediaDevices::videoInputs().size());
}

QString QtCamera::Start()
{
    Stop();

    // The list as the system orders it now; its first entry is the camera used.
    const QList<QCameraDevice> devices = QMediaDevices::videoInputs();
    if (devices.isEmpty())
        return QStringLiteral("No webcam is connected to this computer.");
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
    m_session.setCamera(camera.get());
    camera->start();
    if (camera->error() != QCamera::NoError) {
        const QString message = camera->errorString();
        m_session.setCamera(nullptr);
        return QStringLiteral("The webcam \"%1\" cannot be opened: %2").arg(name, message);
    }
    m_camera = std::move(camera);
    return {};
}

void QtCamera::Stop()
{
    if (m_camera) {
        m_camera->stop();
        m_session.setCamera(nullptr);
        m_camera.reset();
    }
}

} // namespace platform::modules::media
