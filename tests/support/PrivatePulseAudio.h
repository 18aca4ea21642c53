// A PulseAudio server of the test's own with one null sink: sounds are really played, to
// no speaker, and the streams the program opens can be counted from outside. The test may
// stop the server, as a sound server that hangs would be, and continue it; it is always
// continued before it ends, whatever the test did.
#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

class PrivatePulseAudio {
public:
    // Starts the server and points this process's PulseAudio clients at it; call it before
    // anything in the process opens audio. Check running() afterwards.
    PrivatePulseAudio();
    ~PrivatePulseAudio();
    PrivatePulseAudio(const PrivatePulseAudio&) = delete;
    PrivatePulseAudio& operator=(const PrivatePulseAudio&) = delete;

    bool running() const { return m_running; }
    // Why it is not running, for the skip message.
    QString problem() const { return m_problem; }

    // How many playback streams are open on the server now (-1 when it cannot be asked).
    int streams() const;

    // Stops the server (SIGSTOP): it keeps its socket and its clients, and answers none of
    // them until Continue.
    void Stop();
    void Continue();

    // Stops the server for as long as it lives, and continues it after, also when the
    // test fails in between.
    class Stopped {
    public:
        explicit Stopped(PrivatePulseAudio& server) : m_server(server) { m_server.Stop(); }
        ~Stopped() { m_server.Continue(); }
        Stopped(const Stopped&) = delete;
        Stopped& operator=(const Stopped&) = delete;

    private:
        PrivatePulseAudio& m_server;
    };

private:
    bool ask(const QStringList& arguments, QByteArray* answer = nullptr) const;

    QTemporaryDir m_dir;
    QProcess m_server;
    QString m_socket;
    bool m_running = false;
    QString m_problem;
};
