#include "ThreadedSoundPlayer.h"

#include "MediaThread.h"
#include "QtSoundPlayer.h"

namespace platform::modules::media {

// The real player; used and destroyed on the media thread only, where its audio streams
// live.
struct ThreadedSoundPlayer::OnMediaThread {
    QtSoundPlayer player;
};

ThreadedSoundPlayer::ThreadedSoundPlayer()
    : m_latest(std::make_shared<std::atomic<quint64>>(0)),
      m_player(new OnMediaThread, [](OnMediaThread* player) {
          MediaThread::Instance().Post([player] { delete player; });
      })
{
    MediaThread::Instance(); // started here, by the window thread
}

ThreadedSoundPlayer::~ThreadedSoundPlayer() = default;

void ThreadedSoundPlayer::PlayAsync(const QString& path)
{
    const quint64 number = ++*m_latest;
    MediaThread::Instance().Post([player = m_player, latest = m_latest, number, path] {
        // A later sound is waiting behind this one: it ends this one at once anyway.
        if (latest->load() != number)
            return;
        player->player.PlayAsync(path);
    });
}

} // namespace platform::modules::media
