// The registration: the own portrait exported to the Documents folder for the players'
// gallery, shown in the registration window; and the gallery page itself.
#include "player/PlayerSettingsWindow.h"

#include "kit/Handler.h"
#include "player/PictureBox.h"
#include "settings/FrontEndConfig.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>

namespace player {

void PlayerSettingsWindow::onRegistrationClicked()
{
    const int mode = m_modeCombo->currentIndex();
    if (mode == 0 || mode == 1) {
        PictureBox* portrait = mode == 0 ? m_webcamPortrait : m_filePortrait;
        if (!portrait->HoldsPicture()) {
            // The buttons' states never lead here; kept so that nothing empty is exported.
            (mode == 0 ? m_noPhotoErrorLabel : m_noPictureErrorLabel)->show();
            return;
        }
        // A missing Documents folder is made, as the desktop makes it.
        const QString documents = m_services.folders.MadeDocuments();
        portrait->Picture().AsBitmap().SaveToFile(
            QDir(documents).filePath(QStringLiteral("Adventurer.bmp")));
        Q_EMIT registrationRequested(portrait->Picture());
        return;
    }
    Q_EMIT registrationRequested({});
}

void PlayerSettingsWindow::onGalleryClicked()
{
    m_services.shell.LaunchShell(
        QStringLiteral("open"), this,
        QString::fromStdString(settings::WebAddress(m_config, settings::web::kGalleryPage)), {},
        {}, platform::ShowCommand::Maximized);
}

} // namespace player
