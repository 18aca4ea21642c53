// The webcam of the player settings window: its preview in the video area, and a photo
// that becomes the webcam portrait at the camera's own frame size.
#include "player/PlayerSettingsWindow.h"

#include "gamefolder/GamePaths.h"
#include "player/PictureBox.h"

#include <QLabel>
#include <QPushButton>

namespace player {

void PlayerSettingsWindow::OpenVideoClick()
{
    platform::Camera& camera = m_services.camera;
    if (camera.CountDevices() == 0) {
        Label19->show();
        return;
    }
    StopPreview();
    camera.StartPreview(VideoWindow);
    Label19->hide();
    OpenVideo->setEnabled(false);
    Button2->setEnabled(true);
}

void PlayerSettingsWindow::Button2Click()
{
    // A photo taken before the first frame arrived grabs nothing: it counts as no photo
    // and leaves the portrait as it was, so nothing empty is ever saved or exported.
    const QImage frame = m_services.camera.LatestFrame();
    if (!frame.isNull())
        Image6->SetPicture(platform::Picture(platform::PictureKind::Bitmap,
                                             frame.convertToFormat(QImage::Format_RGB888)));
    m_services.sounds.PlayAsync(QString::fromStdU16String(
        gamefolder::NativePath(gamefolder::GamePath(gamefolder::paths::kShutterSound))
            .u16string()));
    if (Image6->HoldsPicture()) {
        Label9->hide();
        Button4->setEnabled(true);
    }
}

void PlayerSettingsWindow::StopPreview()
{
    m_services.camera.StopPreview();
}

} // namespace player
