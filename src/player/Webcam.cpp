// The webcam of the player settings window: its preview in the video area, and a photo
// that becomes the webcam portrait at the camera's own frame size.
#include "player/PlayerSettingsWindow.h"

#include "gamefolder/GamePaths.h"
#include "player/PictureBox.h"

#include <QLabel>
#include <QPushButton>

namespace player {

void PlayerSettingsWindow::onTurnOnWebcamClicked()
{
    platform::Camera& camera = m_services.camera;
    if (camera.CountDevices() == 0) {
        m_cameraErrorLabel->show();
        return;
    }
    stopPreview();
    camera.StartPreview(m_webcamPreview);
    m_cameraErrorLabel->hide();
    m_turnOnWebcamButton->setEnabled(false);
    m_photoButton->setEnabled(true);
}

void PlayerSettingsWindow::onPhotoClicked()
{
    // A photo taken before the first frame arrived grabs nothing: it counts as no photo
    // and leaves the portrait as it was, so nothing empty is ever saved or exported.
    const QImage frame = m_services.camera.LatestFrame();
    if (!frame.isNull())
        m_webcamPortrait->SetPicture(platform::Picture(
            platform::PictureKind::Bitmap, frame.convertToFormat(QImage::Format_RGB888)));
    m_services.sounds.PlayAsync(QString::fromStdU16String(
        gamefolder::NativePath(gamePath(gamefolder::paths::kShutterSound)).u16string()));
    if (m_webcamPortrait->HoldsPicture()) {
        m_noPhotoErrorLabel->hide();
        m_registrationButton->setEnabled(true);
    }
}

void PlayerSettingsWindow::stopPreview()
{
    m_services.camera.StopPreview();
}

} // namespace player
