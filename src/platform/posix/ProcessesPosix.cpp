// Starting the game's setup and learning when it ends. The setup must keep running when
// the front-end closes, so it is started detached (it is not our child and we never reap
// it); its end is learnt from a process file descriptor that the event loop watches, so
// the wait costs nothing while the setup runs.
#include "platform/Processes.h"

#include "platform/SystemServices.h"
#include "platform/posix/Launch.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <sys/syscall.h>
#include <sys/types.h>
#include <unistd.h>

namespace platform {

namespace {

// Whether the process has ended. A detached process is not our child, and where nobody
// reaps it (an init that does not wait for orphans) it lingers as a zombie that kill()
// still finds, so its state is looked up as well.
bool processGone(pid_t pid)
{
    if (::kill(pid, 0) == -1 && errno == ESRCH)
        return true;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    // "pid (name) S ...": the name may hold blanks and parentheses, the state follows
    // the last closing one.
    const qsizetype close = line.lastIndexOf(") ");
    return close >= 0 && line.mid(close + 2, 1) == "Z";
}

class PosixWatchedProcess : public WatchedProcess {
public:
    explicit PosixWatchedProcess(pid_t pid) : m_pid(pid) { watch(); }

    ~PosixWatchedProcess() override
    {
        // Only our view of the process goes; the process itself runs on.
        delete m_notifier;
        if (m_pidfd >= 0)
            ::close(m_pidfd);
    }

    bool hasEnded() const override { return m_ended; }

private:
    void watch()
    {
#ifdef SYS_pidfd_open
        const long fd = ::syscall(SYS_pidfd_open, m_pid, 0);
        if (fd >= 0) {
            m_pidfd = int(fd);
            m_notifier = new QSocketNotifier(m_pidfd, QSocketNotifier::Read, this);
            connect(m_notifier, &QSocketNotifier::activated, this, [this] { finish(); });
            return;
        }
        if (errno == ESRCH) {
            // Gone before we could look: still report the end from the event loop.
            QMetaObject::invokeMethod(
                this, [this] { finish(); }, Qt::QueuedConnection);
            return;
        }
#endif
        // A kernel without process descriptors (before Linux 5.3): ask ten times a
        // second whether the process is still there.
        auto* timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, [this, timer] {
            if (processGone(m_pid)) {
                timer->stop();
                finish();
            }
        });
        timer->start(100);
    }

    void finish()
    {
        if (m_ended)
            return;
        m_ended = true;
        if (m_notifier)
            m_notifier->setEnabled(false);
        // Last statement: a receiver may destroy this watch in its slot.
        Q_EMIT ended();
    }

    pid_t m_pid;
    int m_pidfd = -1;
    QSocketNotifier* m_notifier = nullptr;
    bool m_ended = false;
};

class PosixProcesses : public Processes {
public:
    PosixProcesses(ShellReporter report, QString startFolder)
        : m_report(std::move(report)), m_startFolder(std::move(startFolder))
    {
    }

    // A start that fails is reported as the Windows shell reports it.
    std::unique_ptr<WatchedProcess> StartWatched(QWidget* owner, const QString& file,
                                                 const QStringList& arguments) override
    {
        const QString target = posix::ExistingNativePath(file, m_startFolder);
        if (target.isEmpty())
            return fail(owner, posix::NotFoundReport(file, m_startFolder));
        QString problem;
        const auto launch = posix::LaunchFor(target, arguments, &problem);
        if (!launch)
            return fail(owner, problem);
        qint64 pid = 0;
        if (!QProcess::startDetached(launch->program, launch->arguments,
                                     posix::StartFolderOr(m_startFolder), &pid) ||
            pid <= 0)
            return fail(owner, QStringLiteral("\"%1\" could not be started.")
                                   .arg(QDir::toNativeSeparators(target)));
        return std::make_unique<PosixWatchedProcess>(pid_t(pid));
    }

private:
    std::unique_ptr<WatchedProcess> fail(QWidget* owner, const QString& message)
    {
        if (m_report)
            m_report(owner, message);
        return nullptr;
    }

    ShellReporter m_report;
    QString m_startFolder;
};

} // namespace

std::unique_ptr<Processes> MakeSystemProcesses(ShellReporter report, const QString& startFolder)
{
    return std::make_unique<PosixProcesses>(std::move(report), startFolder);
}

} // namespace platform
