// The media module's entry point: the program loads this plugin on first use of the webcam,
// of a sound or of the music, and asks it for the real services.
#include "platform/MediaModule.h"

#include "MediaThread.h"
#include "ThreadedCamera.h"
#include "ThreadedMusicPlayer.h"
#include "ThreadedSoundPlayer.h"

namespace platform::modules::media {

class MediaPlugin final : public QObject, public platform::MediaModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID AZC_MEDIA_MODULE_IID)
    Q_INTERFACES(platform::MediaModule)

public:
    std::unique_ptr<platform::Camera> CreateCamera(WaitRunner wait) override
    {
        m_started = true;
        return std::make_unique<ThreadedCamera>(std::move(wait));
    }

    std::unique_ptr<platform::SoundPlayer> CreateSoundPlayer() override
    {
        m_started = true;
        return std::make_unique<ThreadedSoundPlayer>();
    }

    std::unique_ptr<platform::MusicPlayer> CreateMusicPlayer(WaitRunner wait) override
    {
        m_started = true;
        return std::make_unique<ThreadedMusicPlayer>(std::move(wait));
    }

    bool EndMediaThread(std::chrono::milliseconds within) override
    {
        return !m_started || MediaThread::Instance().End(within);
    }

private:
    bool m_started = false; // whether a product has started the media thread
};

} // namespace platform::modules::media

#include "MediaPlugin.moc"
