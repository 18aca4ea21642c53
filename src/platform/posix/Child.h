// Programs the front-end starts on this system: each one a child of ours in a session of
// its own, so that how it ends is known (a detached process's exit status is not), while
// it still outlives the front-end: nothing here ever waits for it, stops it or kills it,
// and ending the front-end leaves it running. While the front-end runs, the end of each
// child is seen from the event loop, and the child reaped, whether or not anyone still
// watches it.
#pragma once

#include "platform/posix/Launch.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>

#include <sys/types.h>

class QSocketNotifier;
class QTimer;

namespace platform::posix {

// How a child ended.
struct Ending {
    bool known = false;  // false when its status could not be had
    bool exited = false; // it exited, with `code`; else a signal ended it
    int code = 0;
    int signal = 0;

    bool failed() const { return known && (!exited || code != 0); }
    // "exit status 1", "signal 11 (Segmentation fault)"; empty when not known.
    QString Describe() const;
};

class Child : public QObject {
    Q_OBJECT
public:
    // Starts `launch` in `workingDirectory`, its standard input empty (/dev/null) and its
    // error output into the open descriptor `errorOutput` (-1: the front-end's own). Null,
    // with `problem` saying why in words for the player, when it cannot be started. The
    // child object lives until the program has ended, then goes by itself: hold it by a
    // QPointer.
    static QPointer<Child> Start(const Launch& launch, const QString& workingDirectory,
                                 int errorOutput, QString* problem);

    pid_t pid() const { return m_pid; }
    bool HasEnded() const { return m_ended; }
    Ending HowItEnded() const { return m_ending; }
    // How long it ran (until now, while it runs), in milliseconds.
    qint64 RanFor() const { return m_ended ? m_ranFor : m_running.elapsed(); }

Q_SIGNALS:
    // Emitted once, from the event loop, when the program has ended.
    void ended();

private:
    explicit Child(pid_t pid);
    ~Child() override;
    void watch();
    // Reaps the child if it has ended; true then.
    bool reap();

    pid_t m_pid;
    int m_pidfd = -1;
    QSocketNotifier* m_notifier = nullptr;
    QTimer* m_poll = nullptr;
    QElapsedTimer m_running;
    qint64 m_ranFor = 0;
    bool m_ended = false;
    Ending m_ending;
};

} // namespace platform::posix
