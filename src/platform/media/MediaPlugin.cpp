// The media module's entry point: the program loads this plugin on first use of the webcam
// or of a sound, and asks it for the real services.
#include "platform/MediaModule.h"

#include "QtCamera.h"
#include "QtSoundPlayer.h"

namespace media {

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
};

} // namespace media

#include "MediaPlugin.moc"
