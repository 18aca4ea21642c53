// The real music player: one file at a time over QMediaPlayer, on the system's default
// audio output. It lives on the media thread and never waits there by an event loop of
// its own: an opening ends in a call of its `done`, and every change of what it plays is
// told to a listener, so that the window thread can keep what it shows of the player.
#pragma once

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

namespace platform::modules::media {

class QtMusicPlayer final : public QObject {
public:
    // What the player is doing, as the window thread shows it.
    struct State {
        bool open = false;
        bool playing = false;
        qint64 position = 0; // milliseconds; 0 when nothing is open
        qint64 length = 0;
    };
    using Listener = std::function<void(const State&)>;

    // `changed` hears every change, on this thread; a playing track at least ten times a
    // second.
    explicit QtMusicPlayer(Listener changed);
    ~QtMusicPlayer() override;

    // Closes whatever is open and begins to open `path`. `done` is called once, on this
    // thread, with an empty text when the file is ready to play from its start, or with
    // the media system's description of the failure (nothing is open then). A Close or
    // another Open before that ends this opening without a call.
    void Open(const QString& path, std::function<void(const QString& failure)> done);

    // Empty when done; else why nothing happened ("No music file is open.").
    QString Play();
    QString Stop();
    void Close();

    State state() const;

private:
    void openingStatus(QMediaPlayer::MediaStatus status);
    void finishOpening();
    void tell();

    QAudioOutput m_output;
    QMediaPlayer m_player;
    QTimer m_progress;
    Listener m_changed;
    bool m_open = false;
    std::function<void(const QString&)> m_opening; // while an opening is under way
    QString m_failure;                             // the opening's first error
};

} // namespace platform::modules::media
