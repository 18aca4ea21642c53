/*
 * Turns QMediaPlayer's signals into one pending opening and a stream of state reports. Open stores
 * `done` in m_opening and sets the source; a media status or an error then leads to finishOpening,
 * which settles m_open and calls `done`. Play and Stop act only while m_open is true. Changes are
 * reported through tell, which hands the listener a fresh snapshot, so the same values may be
 * heard twice in a row.
 */
#include "QtMusicPlayer.h"

#include <QUrl>

#include <stdexcept>

namespace platform::modules::media {

namespace {
const QString kNothingOpen = QStringLiteral("No music file is open.");
} // namespace

QtMusicPlayer::QtMusicPlayer(Listener changed) : m_changed(std::move(changed))
{
    m_player.setAudioOutput(&m_output);
    connect(&m_player, &QMediaPlayer::mediaStatusChanged, this, &QtMusicPlayer::openingStatus);
    // The first description is the cause; what follows it is the pipeline giving up.
    connect(&m_player, &QMediaPlayer::errorOccurred, this,
            [this](QMediaPlayer::Error, const QString& text) {
                if (!m_opening)
                    return;
                if (m_failure.isEmpty())
                    m_failure = text;
                finishOpening();
            });
    connect(&m_player, &QMediaPlayer::playbackStateChanged, this,
            [this](QMediaPlayer::PlaybackState state) {
                if (state == QMediaPlayer::PlayingState)
                    m_progress.start();
                else
                    m_progress.stop();
                tell();
            });
    connect(&m_player, &QMediaPlayer::durationChanged, this, &QtMusicPlayer::tell);
    connect(&m_player, &QMediaPlayer::positionChanged, this, &QtMusicPlayer::tell);
    // The position as it moves, whatever pace the framework reports it at.
    m_progress.setInterval(50);
    connect(&m_progress, &QTimer::timeout, this, &QtMusicPlayer::tell);
}

QtMusicPlayer::~QtMusicPlayer()
{
    // Silences the tell made by Close, so the listener hears nothing from a player being
    // destroyed.
    m_changed = nullptr;
    Close();
}

void QtMusicPlayer::Open(const QString& path, std::function<void(const QString&)> done)
{
    Close();
    if (path.isEmpty()) {
        done(QStringLiteral("No music file is named."));
        return;
    }
    m_failure.clear();
    // Stored before setSource, because a status or error signal may come from inside that call and
    // needs it; if one has already finished the opening, m_opening is empty again and the check
    // below does nothing.
    m_opening = std::move(done);
    m_player.setSource(QUrl::fromLocalFile(path));
    // The framework may have decided already.
    if (m_opening)
        openingStatus(m_player.mediaStatus());
}

void QtMusicPlayer::openingStatus(QMediaPlayer::MediaStatus status)
{
    if (m_opening &&
        (status == QMediaPlayer::LoadedMedia || status == QMediaPlayer::BufferedMedia ||
         status == QMediaPlayer::InvalidMedia))
        finishOpening();
    tell();
}

void QtMusicPlayer::finishOpening()
{
    // Taken out and emptied first: setSource below can raise further signals, which must not
    // finish the same opening twice, and `done` may itself call Open. A moved-from std::function
    // has an unspecified value, hence the explicit null.
    const auto done = std::move(m_opening);
    m_opening = nullptr;
    const auto status = m_player.mediaStatus();
    if (m_failure.isEmpty() &&
        (status == QMediaPlayer::LoadedMedia || status == QMediaPlayer::BufferedMedia)) {
        m_open = true;
        tell();
        done(QString());
        return;
    }
    m_player.setSource(QUrl());
    tell();
    done(m_failure.isEmpty() ? QStringLiteral("The media system cannot play this file.")
                             : m_failure);
}

QString QtMusicPlayer::Play()
{
    if (!m_open)
        return kNothingOpen;
    // Qt would start over by itself as well; said here because it is what Play means.
    if (m_player.mediaStatus() == QMediaPlayer::EndOfMedia)
        m_player.setPosition(0);
    m_player.play();
    tell();
    return {};
}

QString QtMusicPlayer::Stop()
{
    if (!m_open)
        return kNothingOpen;
    // QMediaPlayer::stop() would rewind; a pause keeps the place.
    if (m_player.playbackState() == QMediaPlayer::PlayingState)
        m_player.pause();
    tell();
    return {};
}

void QtMusicPlayer::Close()
{
    m_opening = nullptr;
    m_progress.stop();
    // A file still loading has m_open false but a source set, so the media status is checked as
    // well.
    if (m_open || m_player.mediaStatus() != QMediaPlayer::NoMedia) {
        m_open = false;
        m_player.stop();
        m_player.setSource(QUrl());
    }
    tell();
}

QtMusicPlayer::State QtMusicPlayer::state() const
{
    State state;
    state.open = m_open;
    if (!m_open)
        return state;
    // A track that has reached its end counts as not playing, even if the playback state still
    // says otherwise.
    state.playing = m_player.playbackState() == QMediaPlayer::PlayingState &&
                    m_player.mediaStatus() != QMediaPlayer::EndOfMedia;
    state.position = m_player.position();
    state.length = m_player.duration();
    return state;
}

void QtMusicPlayer::tell()
{
    if (m_changed)
        m_changed(state());
}

} // namespace platform::modules::media
