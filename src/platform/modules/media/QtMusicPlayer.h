// The real music player: one file at a time over QMediaPlayer, on the system's default
// audio output.
#pragma once

#include "platform/MusicPlayer.h"

#include <QAudioOutput>
#include <QMediaPlayer>

namespace platform::modules::media {

class QtMusicPlayer final : public platform::MusicPlayer {
public:
    QtMusicPlayer();
    ~QtMusicPlayer() override;

    void SetFileName(const QString& path) override { m_fileName = path; }
    QString FileName() const override { return m_fileName; }
    void Open() override;
    void Play() override;
    void Stop() override;
    void Close() override;
    bool IsPlaying() const override;
    qint64 Position() const override { return m_open ? m_player.position() : 0; }
    qint64 Length() const override { return m_open ? m_player.duration() : 0; }
    QString LastError() const override { return m_error; }

private:
    QAudioOutput m_output;
    QMediaPlayer m_player;
    QString m_fileName;
    QString m_error;
    bool m_open = false;
};

} // namespace platform::modules::media
