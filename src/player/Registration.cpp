// The registration: the own portrait exported to the Documents folder for the players'
// gallery, shown in the registration window; and the gallery page itself.
#include "player/PlayerSettingsWindow.h"

#include "kit/Handler.h"
#include "player/PictureBox.h"
#include "settings/FrontEndConfig.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>

namespace player {

void PlayerSettingsWindow::onRegistrationClicked()
{
    const QString documents = m_services.folders.Documents();
    const int mode = m_modeCombo->currentIndex();
    if (mode == 0 || mode == 1) {
        PictureBox* portrait = mode == 0 ? m_webcamPortrait : m_filePortrait;
        if (!portrait->HoldsPicture()) {
            // The buttons' states never lead here; kept so that nothing empty is exported.
            (mode == 0 ? m_noPhotoErrorLabel : m_noPictureErrorLabel)->show();
            return;
        }
        if (!QFileInfo(documents).isDir())
            throw kit::Error(QStringLiteral("The Documents folder \"%1\" does not exist.")
                                 .arg(QDir::toNativeSeparators(documents)));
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
