// The one thread on which every Qt Multimedia object of the module lives. A sound server or
// camera service that stops answering holds up whatever talks to it, inside the media
// libraries and without a time limit (PulseAudio's client waits on its main loop); on this
// thread that stalls the music, the sounds and the webcam, never the windows. The window
// thread hands work over with Post and waits for an answer with Ask, which gives up after
// a deadline and lets the windows go on.
#pragma once

#include "platform/MediaModule.h"

#include <QObject>
#include <QThread>

#include <atomic>
#include <chrono>
#include <functional>

namespace platform::modules::media {

// How long the window thread waits for one answer of the media thread.
inline constexpr std::chrono::milliseconds kAnswerDeadline{3000};

class MediaThread {
public:
    // The module's media thread, started by the first call (which comes from the window
    // thread). It lives until End, or until the application object goes.
    static MediaThread& Instance();

    // Called by the job with the answer in place; callable from any thread, and more than
    // once (only the first counts).
    using Reply = std::function<void()>;

    // Runs `job` on the media thread, after everything handed over before; returns at once.
    void Post(std::function<void()> job);

    // Runs `job` on the media thread and waits until it calls its reply or `deadline` has
    // passed, in a local event loop that `wait` runs (the program's busy wait). True when
    // the answer came in time. A job that misses its deadline still runs once the thread
    // gets to it; whatever it writes for its caller must then be kept alive by the job.
    bool Ask(std::function<void(const Reply&)> job, const platform::MediaModule::WaitRunner& wait,
             std::chrono::milliseconds deadline = kAnswerDeadline);

    // True while a job whose caller gave up waiting has not finished: the thread is stuck
    // in a service, and whatever is handed over now waits behind it.
    bool Stalled() const;

    // Runs `work` on the window thread (the one that started the media thread), later.
    // Callable from any thread.
    void ToWindows(std::function<void()> work);

    // Lets the jobs handed over so far run, then ends the thread, waiting at most `within`.
    // True when it has ended. False when it is stuck in a service: it is then left behind,
    // never destroyed, since destroying a running thread aborts the process and joining it
    // may never return. Called again, it waits again, as long as `within`.
    bool End(std::chrono::milliseconds within);

private:
    MediaThread();

    QThread m_thread;
    // Lives on the media thread: the context that posted jobs run in.
    QObject* m_onThread = nullptr;
    // Lives on the window thread, for as long as the process: answers are posted to it.
    QObject m_onWindows;

    std::atomic<quint64> m_handedOver{0}; // jobs handed over so far
    std::atomic<quint64> m_finished{0};   // the last job that has finished
    std::atomic<quint64> m_overdue{0};    // the last job whose caller gave up waiting
    std::atomic<bool> m_ended{false};
};

} // namespace platform::modules::media
