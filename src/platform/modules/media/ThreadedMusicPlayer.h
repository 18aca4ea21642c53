// The music player the windows use. Its QtMusicPlayer lives on the media thread; each
// call is handed over there and answered within the media thread's deadline, and what the
// windows ask about (playing, position, length) is kept here as the player last told it,
// so that asking never waits.
#pragma once

#include "platform/MediaModule.h"
#include "platform/MusicPlayer.h"

#include <memory>

namespace platform::modules::media {

class QtMusicPlayer;

class ThreadedMusicPlayer final : public platform::MusicPlayer {
public:
    // Returns at once: the real player is made on the media thread, where a sound server
    // that does not answer holds up only the first call that needs it.
    explicit ThreadedMusicPlayer(platform::MediaModule::WaitRunner wait);
    ~ThreadedMusicPlayer() override;

    void SetFileName(const QString& path) override { m_fileName = path; }
    QString FileName() const override { return m_fileName; }
    // Throws "The sound system does not answer." when the media thread has not opened or
    // refused the file within two of its deadlines (one to begin, one to finish).
    void Open() override;
    void Play() override;
    void Stop() override;
    void Close() override;
    bool IsPlaying() const override;
    qint64 Position() const override;
    qint64 Length() const override;
    QString LastError() const override { return m_error; }

    struct Shown;
    struct OnMediaThread;

private:
    // Runs a command that reports by its answer; false when no answer came.
    bool command(const std::function<QString(QtMusicPlayer&)>& what);

    platform::MediaModule::WaitRunner m_wait;
    QString m_fileName;
    QString m_error;
    std::shared_ptr<Shown> m_shown;
    std::shared_ptr<OnMediaThread> m_player;
};

} // namespace platform::modules::media
