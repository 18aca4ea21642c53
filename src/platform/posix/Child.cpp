#include "platform/posix/Child.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace platform::posix {

QString Ending::Describe() const
{
    if (!known)
        return {};
    if (exited)
        return QStringLiteral("exit status %1").arg(code);
    const char* name = ::strsignal(signal);
    return name ? QStringLiteral("signal %1 (%2)").arg(signal).arg(QString::fromLocal8Bit(name))
                : QStringLiteral("signal %1").arg(signal);
}

QPointer<Child> Child::Start(const Launch& launch, const QString& workingDirectory,
                             int errorOutput, QString* problem)
{
    std::vector<QByteArray> words;
    words.push_back(QFile::encodeName(launch.program));
    for (const QString& argument : launch.arguments)
        words.push_back(argument.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    const QByteArray directory = QFile::encodeName(workingDirectory);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    if (errorOutput >= 0)
        posix_spawn_file_actions_adddup2(&files, errorOutput, STDERR_FILENO);
    if (!directory.isEmpty())
        posix_spawn_file_actions_addchdir_np(&files, directory.constData());

    // A session of its own: a terminal's hang-up or the front-end's process group being
    // ended does not reach it. Signals as a freshly started program expects them.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes,
                             POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &all);

    pid_t pid = 0;
    const int error = ::posix_spawn(&pid, argv.front(), &files, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
    if (error != 0) {
        if (problem)
            *problem = QStringLiteral("\"%1\" could not be started: %2.")
                           .arg(QDir::toNativeSeparators(launch.program),
                                QString::fromLocal8Bit(std::strerror(error)));
        return nullptr;
    }
    return new Child(pid);
}

Child::Child(pid_t pid) : QObject(QCoreApplication::instance()), m_pid(pid)
{
    m_running.start();
    watch();
}

Child::~Child()
{
    // Only our view of the program goes; the program runs on.
    if (m_pidfd >= 0)
        ::close(m_pidfd);
}

void Child::watch()
{
#ifdef SYS_pidfd_open
    // Our child is not reaped behind our back, so its process number cannot name another
    // process meanwhile.
    const long fd = ::syscall(SYS_pidfd_open, m_pid, 0);
    if (fd >= 0) {
        m_pidfd = int(fd);
        m_notifier = new QSocketNotifier(m_pidfd, QSocketNotifier::Read, this);
        connect(m_notifier, &QSocketNotifier::activated, this, [this] { reap(); });
        return;
    }
#endif
    // A kernel without process descriptors (before Linux 5.3): ask ten times a second.
    m_poll = new QTimer(this);
    connect(m_poll, &QTimer::timeout, this, [this] { reap(); });
    m_poll->start(100);
}

bool Child::reap()
{
    if (m_ended)
        return true;
    int status = 0;
    const pid_t got = ::waitpid(m_pid, &status, WNOHANG);
    if (got == 0 || (got < 0 && errno == EINTR))
        return false;
    m_ended = true;
    m_ranFor = m_running.elapsed();
    if (got == m_pid) {
        m_ending.known = WIFEXITED(status) || WIFSIGNALED(status);
        m_ending.exited = WIFEXITED(status);
        m_ending.code = WIFEXITED(status) ? WEXITSTATUS(status) : 0;
        m_ending.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    } // else someone else reaped it: its status is not known
    if (m_notifier)
        m_notifier->setEnabled(false);
    if (m_poll)
        m_poll->stop();
    // Gone once the watchers have heard of it.
    deleteLater();
    Q_EMIT ended();
    return true;
}

} // namespace platform::posix
