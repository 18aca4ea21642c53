// The camera, the sound player and the music the program is built with. Each stands in
// for the real one of the media module and loads it only when the player first turns the
// webcam on, first hears the shutter or first hears music: a start, or an opening of the
// settings window, loads nothing of the media stack. Calls that need no device (stopping,
// asking for a frame) never load it. The module does its work on a thread of its own;
// while a window waits for its answer, the windows paint and take no input, as for any
// call of the system that does not return at once.
#include "platform/BusyWait.h"
#include "platform/CheckedMusic.h"
#include "platform/MediaModule.h"
#include "platform/Module.h"
#include "platform/RegularFile.h"
#include "platform/SystemServices.h"

#include <QtGlobal>

namespace platform {

namespace {

void WaitBusy(QEventLoop& loop)
{
    BusyWait busy;
    busy.Run(loop);
}

class LateLoadedCamera final : public Camera {
public:
    int CountDevices() override { return real().CountDevices(); }
    void StartPreview(QWidget* videoArea) override { real().StartPreview(videoArea); }

    void StopPreview() override
    {
        if (m_real)
            m_real->StopPreview();
    }

    bool PreviewRunning() const override { return m_real && m_real->PreviewRunning(); }
    QImage LatestFrame() const override { return m_real ? m_real->LatestFrame() : QImage(); }

private:
    // Throws, naming the module and the loader's reason, when the module cannot be loaded:
    // the player then learns why the webcam does not start.
    Camera& real()
    {
        if (!m_real)
            m_real = LoadModule<MediaModule>().CreateCamera(WaitBusy);
        return *m_real;
    }

    std::unique_ptr<Camera> m_real;
};

class LateLoadedSoundPlayer final : public SoundPlayer {
public:
    void PlayAsync(const QString& path) override
    {
        // Only a regular file is played: a pipe or a device in the sound's place would
        // stall or flood the player. Like a missing sound, it is passed over in silence.
        if (!OpenRegularFile(path, nullptr))
            return;
        if (!m_real && !m_unavailable) {
            try {
                m_real = LoadModule<MediaModule>().CreateSoundPlayer();
            } catch (const std::exception& e) {
                // A sound is never worth an error box, nor worth stopping the action that
                // plays it; say once why the program stays silent.
                m_unavailable = true;
                qWarning("No sounds can be played: %s", e.what());
            }
        }
        if (m_real)
            m_real->PlayAsync(path);
    }

private:
    std::unique_ptr<SoundPlayer> m_real;
    bool m_unavailable = false;
};

class LateLoadedMusic final : public Music {
public:
    std::unique_ptr<MusicPlayer> NewPlayer() override
    {
        return WithFileChecks(LoadModule<MediaModule>().CreateMusicPlayer(WaitBusy));
    }
};

} // namespace

std::unique_ptr<Camera> MakeSystemCamera()
{
    return std::make_unique<LateLoadedCamera>();
}

std::unique_ptr<SoundPlayer> MakeSystemSoundPlayer()
{
    return std::make_unique<LateLoadedSoundPlayer>();
}

std::unique_ptr<Music> MakeSystemMusic()
{
    return std::make_unique<LateLoadedMusic>();
}

bool EndMedia(std::chrono::milliseconds within)
{
    return !ModuleLoaded<MediaModule>() || LoadModule<MediaModule>().EndMediaThread(within);
}

} // namespace platform
