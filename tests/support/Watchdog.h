// Deadlines for the waits of a test. A test that enters an event loop it does not own (a
// modal window's, the program's, the program's wait for a process) runs it under a
// watchdog: when the loop outlasts its deadline, the watchdog closes every modal window the
// action opened, runs the test's own way out, and the test fails with what it was waiting
// for, long before CTest's limit for the whole program. A call that blocks the window thread
// outright (a service that does not answer) gets a Deadline, which ends the program with
// the same kind of message.
//
// A check cannot fail a test from inside a nested loop (it only leaves the lambda it is
// in, and the loop runs on), so the watchdog keeps what went wrong, and the test checks it
// once the loop has returned:
//
//     const watchdog::Watched watched = watchdog::Run(
//         {.awaited = "the read-me window to close on Alt+F4",
//          .answer = [&](QWidget* window) { ...press keys in it... },
//          .exposed = true},
//         [&] { QTest::keyClick(tablet, Qt::Key_Return); }); // returns once it has closed
//     VERIFY_IN_TIME(watched);
#pragma once

#include <QString>
#include <QStringList>
#include <QTest>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

class QWidget;

namespace watchdog {

using Ms = std::chrono::milliseconds;

// How long a modal window may take to open and be answered: a fraction of a second
// usually, a few seconds with the sanitizers on a busy two-core machine, and still far
// short of the limit CTest sets for a whole test program (tests/CMakeLists.txt).
inline constexpr Ms kDeadline{20000};

// How much longer a Run gives the window thread to come back and end the loop before it
// is taken to be blocked (see Deadline).
inline constexpr Ms kGrace{10000};

// Ends the test program when `deadline` passes before the object is destroyed: for a
// call that may block the window thread itself, where no timer of that thread can run.
// The program ends as Qt Test ends it for a fatal error: the running test function is
// named, with the message and a stack trace of the blocked thread.
class Deadline {
public:
    Deadline(QString awaited, Ms deadline);
    ~Deadline();
    Deadline(const Deadline&) = delete;
    Deadline& operator=(const Deadline&) = delete;

    // Tells the failure, should it come, that the window thread did come back at `after`
    // to close what it waited for, and has been busy since (a slow answer, not a block).
    void ClosedAfter(Ms after);

private:
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_disarmed = false;
    Ms m_closedAfter{-1};
    std::thread m_thread;
};

// A wait of a test under the watchdog. Which of `answer` and `during` is given says what
// the action waits for; with neither, each modal window the action opens is closed as
// its close box would close it (and named in Watched::opened).
struct Watch {
    // What the test waits for, in the words of the failure: "the read-me window to close".
    QString awaited{};
    // Runs once on the first modal window the action opens (one that was not open before
    // it), as soon as that window is shown. It answers the window: it presses a key in it,
    // clicks a button, or closes it. A check that fails in it closes the window at once.
    std::function<void(QWidget*)> answer{};
    // Runs once, as soon as the action runs events: for a loop that is not a modal
    // window's (the program's own, or its wait for a process).
    std::function<void()> during{};
    // `answer` waits until the window is exposed on the screen as well (a real window).
    bool exposed = false;
    // The action may open no modal window at all; otherwise that fails the test.
    bool mayOpenNone = false;
    // The window `answer` was given is closed after it as its close box would close it,
    // if it is still open.
    bool closeAfterAnswer = false;
    // From the start of the action to its return.
    Ms deadline = kDeadline;
    // Ends what closing the modal windows does not end (a process the program waits for,
    // the program's own loop); runs when the deadline has passed.
    std::function<void()> rescue{};
};

// What came of a Run.
struct Watched {
    // Empty when the action returned in time, having opened what it had to open;
    // otherwise what was awaited and what the watchdog found and closed.
    QString failure;
    // The object names (or class names) of the modal windows the action opened, in turn.
    QStringList opened;

    explicit operator bool() const { return failure.isEmpty(); }
};

// Runs `action`, which enters an event loop and returns when the loop ends, under the
// watchdog that `watch` describes. Checks that fail in `answer` or `during` are Qt Test's
// as usual; the caller checks the Watched with VERIFY_IN_TIME.
Watched Run(const Watch& watch, const std::function<void()>& action);

// Fails the running test with `watched`'s failure, if it has one (for a fixture that
// returns a plain answer to its test).
void Report(const Watched& watched, const char* file, int line);

} // namespace watchdog

// Fails the test and leaves the test function when `watched` missed its deadline or a
// check failed while the loop ran (the test then ends at once instead of going on
// against windows the watchdog closed).
#define VERIFY_IN_TIME(watched)                                                                    \
    do {                                                                                           \
        const ::watchdog::Watched& watched_ = (watched);                                           \
        if (!watched_.failure.isEmpty())                                                           \
            QFAIL(qPrintable(watched_.failure));                                                   \
        if (QTest::currentTestFailed())                                                            \
            return;                                                                                \
    } while (false)
