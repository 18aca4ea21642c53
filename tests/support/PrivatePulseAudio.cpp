/*
 * Runs a pulseaudio process out of a temporary folder and questions it through short pactl runs
 * over its own unix socket. The constructor sets m_running only once pactl has had an answer, and
 * otherwise leaves the reason in m_problem. Signals freeze and resume the server. Queries block
 * the caller, so streams() on a frozen server gives -1 only after pactl's ten seconds run out.
 */
#include "PrivatePulseAudio.h"

#include <QDeadlineTimer>
#include <QStandardPaths>
#include <QThread>

#include <csignal>
#ifdef Q_OS_LINUX
#include <sys/prctl.h>
#endif

PrivatePulseAudio::PrivatePulseAudio()
{
    const QString pulseaudio = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
    if (pulseaudio.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("pactl")).isEmpty()) {
        m_problem = QStringLiteral("pulseaudio and pactl are not installed");
        return;
    }
    m_socket = m_dir.filePath(QStringLiteral("native"));

    // Everything of the server's own in the temporary folder; no session bus, no cookie, no
    // real sound card, and it stays up however long a test idles.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), m_dir.path());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.path());
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    env.remove(QStringLiteral("DISPLAY"));
    m_server.setProcessEnvironment(env);
    // The server logs to stderr; merged, that log is what readAll returns for the problem text
    // below.
    m_server.setProcessChannelMode(QProcess::MergedChannels);
#ifdef Q_OS_LINUX
    // A test that crashes or times out takes its server with it, also a stopped one.
    m_server.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
#endif
    // -n skips the default start-up script, so only the two modules named here are asked for.
    // --daemonize=no keeps the server as the direct child, so processId() is the process to
    // signal.
    m_server.start(
        pulseaudio,
        {QStringLiteral("-n"), QStringLiteral("--daemonize=no"),
         QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--use-pid-file=no"),
         QStringLiteral("--disable-shm=yes"), QStringLiteral("--log-target=stderr"),
         QStringLiteral("-L"), QStringLiteral("module-null-sink sink_name=test_sink"),
         QStringLiteral("-L"),
         QStringLiteral("module-native-protocol-unix auth-anonymous=1 socket=") + m_socket});
    if (!m_server.waitForStarted(10000)) {
        m_problem = QStringLiteral("pulseaudio does not start: ") + m_server.errorString();
        return;
    }
    // Set only after a successful start, so a failed one leaves this process's PulseAudio setting
    // alone.
    qputenv("PULSE_SERVER", ("unix:" + m_socket).toLocal8Bit());

    // Bounded wait for the server to answer.
    const QDeadlineTimer deadline(20000);
    // The deadline is checked between questions, and one may take ten seconds: a question begun at
    // 19 s can end near 29 s.
    while (!deadline.hasExpired() && m_server.state() == QProcess::Running) {
        if (ask({QStringLiteral("info")})) {
            m_running = true;
            return;
        }
        QThread::msleep(100);
    }
    m_problem = QStringLiteral("pulseaudio does not answer: ") +
                QString::fromLocal8Bit(m_server.readAll()).trimmed();
}

PrivatePulseAudio::~PrivatePulseAudio()
{
    Continue(); // a stopped server would not end on SIGTERM
    if (m_server.state() != QProcess::NotRunning) {
        m_server.terminate();
        // SIGTERM gets ten seconds for an orderly end, then SIGKILL follows. The waits let the
        // server finish before m_dir, destroyed after m_server, removes its folder.
        if (!m_server.waitForFinished(10000)) {
            m_server.kill();
            m_server.waitForFinished(10000);
        }
    }
}

int PrivatePulseAudio::streams() const
{
    QByteArray answer;
    if (!ask({QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sink-inputs")},
             &answer))
        return -1;
    // The short list has one line per stream. Trimming drops the last line break, so "a\nb\n"
    // holds one break and counts as 2.
    return int(answer.trimmed().isEmpty() ? 0 : answer.trimmed().count('\n') + 1);
}

bool PrivatePulseAudio::ask(const QStringList& arguments, QByteArray* answer) const
{
    QProcess pactl;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:") + m_socket);
    pactl.setProcessEnvironment(env);
    pactl.start(QStringLiteral("pactl"), arguments);
    // A pactl that hangs, crashes or exits with an error counts as no answer, and the caller's
    // array stays untouched.
    if (!pactl.waitForFinished(10000) || pactl.exitStatus() != QProcess::NormalExit ||
        pactl.exitCode() != 0)
        return false;
    if (answer)
        *answer = pactl.readAllStandardOutput();
    return true;
}

void PrivatePulseAudio::Stop()
{
    // Without a running process processId() is 0, and kill with pid 0 would stop the test's own
    // process group.
    if (m_server.state() == QProcess::Running)
        ::kill(pid_t(m_server.processId()), SIGSTOP);
}

void PrivatePulseAudio::Continue()
{
    // SIGCONT does not disturb a server that was never stopped, so the destructor can call this
    // every time.
    if (m_server.state() == QProcess::Running)
        ::kill(pid_t(m_server.processId()), SIGCONT);
}
