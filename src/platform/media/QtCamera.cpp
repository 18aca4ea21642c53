/*
 * Opens the first video input and shows it in a widget, keeping just the newest frame. Frames
 * reach frameArrived() on the framework's delivering thread, which stores them under m_mutex and
 * queues a repaint to this object's own thread. The preview area and LatestFrame() both fetch the
 * stored frame through latest(). StopPreview() undoes a start and may be called at any time, also
 * with nothing running.
 */
#include "QtCamera.h"

#include "FrameImage.h"
#include "PreviewArea.h"

#include <QCamera>
#include <QCameraDevice>
#include <QMediaDevices>
#include <QMutexLocker>
#include <QWidget>
#include <QtGlobal>

#include <stdexcept>

namespace media {

QtCamera::QtCamera()
{
    m_session.setVideoSink(&m_sink);
    // Direct: the frame is stored on the delivering thread, so a busy window never holds a
    // queue of frames (and the driver's buffers behind them).
    connect(
        &m_sink, &QVideoSink::videoFrameChanged, this,
        [this](const QVideoFrame& frame) { frameArrived(frame); }, Qt::DirectConnection);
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
    // Ends any earlier preview first, so when no webcam is found or opening fails, none is left
    // running.
    StopPreview();

    const QList<QCameraDevice> devices = QMediaDevices::videoInputs();
    if (devices.isEmpty())
        throw std::runtime_error("No webcam is connected to this computer.");
    const QCameraDevice& device = devices.first();

    auto camera = std::make_unique<QCamera>(device);
    const QString name = device.description();
    connect(camera.get(), &QCamera::errorOccurred, this,
            [name](QCamera::Error, const QString& message) {
                qWarning("The webcam \"%s\" stopped: %s", qUtf8Printable(name),
                         qUtf8Printable(message));
            });
    {
        // Must come before start(): frames that arrive while m_accepting is false are dropped.
        QMutexLocker lock(&m_mutex);
        m_accepting = true;
    }
    m_session.setCamera(camera.get());
    camera->start();
    // On failure the session lets go of the camera before the throw destroys it; m_camera is still
    // null, so PreviewRunning() stays false.
    if (camera->error() != QCamera::NoError) {
        const QString message = camera->errorString();
        m_session.setCamera(nullptr);
        QMutexLocker lock(&m_mutex);
        m_accepting = false;
        m_latest = {};
        throw std::runtime_error(QStringLiteral("The webcam \"%1\" cannot be opened: %2")
                                     .arg(name, message)
                                     .toStdString());
    }
    m_camera = std::move(camera);

    m_preview = new PreviewArea(videoArea, [this] { return latest(); });
    m_preview->show();
    // The camera service outlives the windows; the device is released with the area.
    m_areaGone = connect(videoArea, &QObject::destroyed, this, &QtCamera::StopPreview);
}

void QtCamera::StopPreview()
{
    // Otherwise the old widget's destruction would later stop a preview started in another one.
    disconnect(m_areaGone);
    {
        // Refusing frames before stopping keeps a late one from refilling m_latest. The lock ends
        // before stop(), since frameArrived() needs the same mutex.
        QMutexLocker lock(&m_mutex);
        m_accepting = false;
        m_latest = {};
    }
    if (m_camera) {
        m_camera->stop();
        m_session.setCamera(nullptr);
        m_camera.reset();
    }
    // Null, and so harmless to delete, if the area is already gone.
    delete m_preview.data();
}

bool QtCamera::PreviewRunning() const
{
    return m_camera != nullptr;
}

QImage QtCamera::LatestFrame() const
{
    // Converts a copy outside the lock, so frame delivery need not wait for it.
    return FrameToRgb888(latest());
}

QVideoFrame QtCamera::latest() const
{
    QMutexLocker lock(&m_mutex);
    return m_latest;
}

void QtCamera::frameArrived(const QVideoFrame& frame)
{
    {
        QMutexLocker lock(&m_mutex);
        if (!m_accepting || !frame.isValid())
            return;
        m_latest = frame;
    }
    // If three frames arrive before the queued call runs, the first queues it, the other two just
    // replace m_latest, and the third is painted.
    if (m_repaintQueued.exchange(true))
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Reset even when the preview is gone; a flag left true would block repaints in the
            // next preview.
            m_repaintQueued = false;
            if (m_preview)
                m_preview->update();
        },
        Qt::QueuedConnection);
}

} // namespace media
