// Music played from a file, as the read-me viewer plays it while it is open. The media
// framework behind it is heavy, so the real service loads the media module (MediaModule.h)
// the first time a player is made; a start that never plays music loads none of it.
#pragma once

#include <QString>

#include <memory>

namespace platform {

// One music file at a time, played in the background on the user-interface thread's
// event loop.
class MusicPlayer {
public:
    virtual ~MusicPlayer() = default;

    // The file Open opens next: a path of this system.
    virtual void SetFileName(const QString& path) = 0;
    virtual QString FileName() const = 0;

    // Closes whatever is open, then opens the file and waits (the event loop keeps
    // running) until it is ready to play from its start. Throws std::runtime_error whose
    // message names the file and gives the media system's description of the failure (or
    // why the file was not handed to it: only a regular file is); nothing is open then.
    virtual void Open() = 0;

    // The three below never throw: a failure is kept in LastError and the music is
    // simply silent.
    // Plays in the background from where it stopped; a track that has ended starts over.
    virtual void Play() = 0;
    // Stops and keeps the position, so Play goes on from there.
    virtual void Stop() = 0;
    // Stops and closes the file; nothing is open afterwards.
    virtual void Close() = 0;

    virtual bool IsPlaying() const = 0;
    // Where the music stands and how long it is, in milliseconds (0 when nothing is open).
    virtual qint64 Position() const = 0;
    virtual qint64 Length() const = 0;
    // Why the last Play, Stop or Close did nothing; empty when it worked.
    virtual QString LastError() const = 0;
};

// The system's music: makes the players.
class Music {
public:
    virtual ~Music() = default;

    // A new player with nothing open. Throws std::runtime_error with a message for the
    // player when the media framework cannot be loaded.
    virtual std::unique_ptr<MusicPlayer> NewPlayer() = 0;
};

} // namespace platform
