// The media module's entry point: the program loads this plugin on first use of the webcam,
// of a sound or of the music, and asks it for the real services.
#include "platform/MediaModule.h"

#include "QtCamera.h"
#include "QtMusicPlayer.h"
#include "QtSoundPlayer.h"

namespace platform::modules::media {

class MediaPlugin final : public QObject, public platform::MediaModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID AZC_MEDIA_MODULE_IID)
    Q_INTERFACES(platform::MediaModule)

public:
    std::unique_ptr<platform::Camera> CreateCamera() override
    {
        return std::make_unique<QtCamera>();
    }

    std::unique_ptr<platform::SoundPlayer> CreateSoundPlayer() override
    {
        return std::make_unique<QtSoundPlayer>();
    }

    std::unique_ptr<platform::MusicPlayer> CreateMusicPlayer() override
    {
        return std::make_unique<QtMusicPlayer>();
    }
};

} // namespace platform::modules::media

#include "MediaPlugin.moc"
