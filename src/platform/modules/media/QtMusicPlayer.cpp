#include "QtMusicPlayer.h"

#include <QEventLoop>
#include <QObject>
#include <QTimer>
#include <QUrl>

#include <stdexcept>

namespace platform::modules::media {

namespace {

// A file that neither opens nor fails within this time is given up; a local file is ready
// in a fraction of a second.
constexpr int kOpenTimeoutMs = 20000;

} // namespace

QtMusicPlayer::QtMusicPlayer()
{
    m_player.setAudioOutput(&m_output);
    QObject::connect(&m_player, &QMediaPlayer::errorOccurred, &m_player,
                     [this](QMediaPlayer::Error, const QString& text) { m_error = text; });
}

QtMusicPlayer::~QtMusicPlayer()
{
    Close();
}

void QtMusicPlayer::Open()
{
    Close();
    m_error.clear();
    if (m_fileName.isEmpty())
        throw std::runtime_error("No music file is named.");

    QString failure;
    bool finished = false, timedOut = false;
    QEventLoop loop;
    const auto finish = [&] {
        finished = true;
        loop.quit();
    };
    QObject::connect(
        &m_player, &QMediaPlayer::mediaStatusChanged, &loop, [&](QMediaPlayer::MediaStatus status) {
            if (status == QMediaPlayer::LoadedMedia || status == QMediaPlayer::BufferedMedia ||
                status == QMediaPlayer::InvalidMedia)
                finish();
        });
    // The first description is the cause; what follows it is the pipeline giving up.
    QObject::connect(&m_player, &QMediaPlayer::errorOccurred, &loop,
                     [&](QMediaPlayer::Error, const QString& text) {
                         if (failure.isEmpty())
                             failure = text;
                         finish();
                     });
    QTimer::singleShot(kOpenTimeoutMs, &loop, [&] {
        timedOut = true;
        finish();
    });
    m_player.setSource(QUrl::fromLocalFile(m_fileName));
    // Clicks and keys wait until the file is open, as they would for a system call;
    // the windows still repaint meanwhile.
    if (!finished)
        loop.exec(QEventLoop::ExcludeUserInputEvents);

    const auto status = m_player.mediaStatus();
    if (failure.isEmpty() &&
        (status == QMediaPlayer::LoadedMedia || status == QMediaPlayer::BufferedMedia)) {
        m_open = true;
        m_error.clear();
        return;
    }
    m_player.setSource(QUrl());
    if (failure.isEmpty())
        failure = timedOut ? QStringLiteral("The media system did not open the file in time.")
                           : QStringLiteral("The media system cannot play this file.");
    throw std::runtime_error(failure.toStdString());
}

void QtMusicPlayer::Play()
{
    if (!m_open) {
        m_error = QStringLiteral("No music file is open.");
        return;
    }
    m_error.clear();
    // Qt would start over by itself as well; said here because it is what Play means.
    if (m_player.mediaStatus() == QMediaPlayer::EndOfMedia)
        m_player.setPosition(0);
    m_player.play();
}

void QtMusicPlayer::Stop()
{
    if (!m_open) {
        m_error = QStringLiteral("No music file is open.");
        return;
    }
    m_error.clear();
    // QMediaPlayer::stop() would rewind; a pause keeps the place.
    if (m_player.playbackState() == QMediaPlayer::PlayingState)
        m_player.pause();
}

void QtMusicPlayer::Close()
{
    if (!m_open)
        return;
    m_open = false;
    m_player.stop();
    m_player.setSource(QUrl());
}

bool QtMusicPlayer::IsPlaying() const
{
    return m_open && m_player.playbackState() == QMediaPlayer::PlayingState &&
           m_player.mediaStatus() != QMediaPlayer::EndOfMedia;
}

} // namespace platform::modules::media
