#include "ThreadedMusicPlayer.h"

#include "MediaThread.h"
#include "QtMusicPlayer.h"

#include <QDeadlineTimer>

#include <chrono>
#include <stdexcept>

namespace platform::modules::media {

namespace {
const QString kNoAnswer = QStringLiteral("The sound system does not answer.");

// What is left of `deadline`; none once it has passed.
std::chrono::milliseconds left(const QDeadlineTimer& deadline)
{
    return std::chrono::milliseconds(qMax<qint64>(0, deadline.remainingTime()));
}
} // namespace

// What the player last told of itself; window thread only.
struct ThreadedMusicPlayer::Shown {
    QtMusicPlayer::State state;
};

// The real player; made, used and destroyed on the media thread only.
struct ThreadedMusicPlayer::OnMediaThread {
    std::unique_ptr<QtMusicPlayer> player;
};

ThreadedMusicPlayer::ThreadedMusicPlayer(platform::MediaModule::WaitRunner wait)
    : m_wait(std::move(wait)), m_shown(std::make_shared<Shown>())
{
    MediaThread& thread = MediaThread::Instance();
    // Jobs still under way keep it; the last one lets it go on the media thread.
    m_player = std::shared_ptr<OnMediaThread>(new OnMediaThread, [](OnMediaThread* player) {
        MediaThread::Instance().Post([player] { delete player; });
    });
    const std::weak_ptr<Shown> shown = m_shown;
    QtMusicPlayer::Listener changed = [shown](const QtMusicPlayer::State& state) {
        MediaThread::Instance().ToWindows([shown, state] {
            if (const auto alive = shown.lock())
                alive->state = state;
        });
    };
    thread.Post([player = m_player, changed = std::move(changed)] {
        player->player = std::make_unique<QtMusicPlayer>(changed);
    });
}

ThreadedMusicPlayer::~ThreadedMusicPlayer() = default;

void ThreadedMusicPlayer::Open()
{
    MediaThread& thread = MediaThread::Instance();
    m_error.clear();

    // How the opening ended; written on the media thread, read here once it has answered.
    struct Opening {
        bool finished = false;
        QString failure;
        MediaThread::Reply whenFinished;
    };
    auto opening = std::make_shared<Opening>();

    // Two answers within one deadline: the opening has begun (the player is made and the
    // file handed to the framework, which is where a sound server that does not answer
    // holds it), then it has ended.
    const QDeadlineTimer deadline(kAnswerDeadline);
    const bool begun = thread.Ask(
        [player = m_player, path = m_fileName, opening](const MediaThread::Reply& reply) {
            player->player->Open(path, [opening](const QString& failure) {
                opening->finished = true;
                opening->failure = failure;
                if (opening->whenFinished)
                    opening->whenFinished();
            });
            reply();
        },
        m_wait, left(deadline));
    const bool ended = begun && thread.Ask(
                                    [opening](const MediaThread::Reply& reply) {
                                        if (opening->finished)
                                            reply();
                                        else
                                            opening->whenFinished = reply;
                                    },
                                    m_wait, left(deadline));
    if (!ended) {
        // Whatever the media thread still makes of this opening is undone when it gets
        // there: a failed Open leaves nothing open.
        thread.Post([player = m_player] { player->player->Close(); });
        m_shown->state = {};
        throw std::runtime_error(kNoAnswer.toStdString());
    }
    if (!opening->failure.isEmpty())
        throw std::runtime_error(opening->failure.toStdString());
}

bool ThreadedMusicPlayer::command(const std::function<QString(QtMusicPlayer&)>& what)
{
    MediaThread& thread = MediaThread::Instance();
    // Behind a call that is already stuck there is no answer to wait for: the command
    // waits in line, and runs when the service answers again.
    if (thread.Stalled()) {
        thread.Post([player = m_player, what] { what(*player->player); });
        m_error = kNoAnswer;
        return false;
    }
    auto answer = std::make_shared<QString>();
    const bool answered = thread.Ask(
        [player = m_player, what, answer](const MediaThread::Reply& reply) {
            *answer = what(*player->player);
            reply();
        },
        m_wait);
    m_error = answered ? *answer : kNoAnswer;
    return answered;
}

void ThreadedMusicPlayer::Play()
{
    command([](QtMusicPlayer& player) { return player.Play(); });
}

void ThreadedMusicPlayer::Stop()
{
    command([](QtMusicPlayer& player) { return player.Stop(); });
}

void ThreadedMusicPlayer::Close()
{
    command([](QtMusicPlayer& player) {
        player.Close();
        return QString();
    });
    // Closed means closed, also when the media thread gets to it later.
    m_shown->state = {};
}

bool ThreadedMusicPlayer::IsPlaying() const
{
    return m_shown->state.playing;
}

qint64 ThreadedMusicPlayer::Position() const
{
    return m_shown->state.position;
}

qint64 ThreadedMusicPlayer::Length() const
{
    return m_shown->state.length;
}

} // namespace platform::modules::media
