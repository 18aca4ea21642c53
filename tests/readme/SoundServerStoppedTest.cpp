// A sound server that stops answering, as a hung PulseAudio does: a server of the test's
// own, stopped with SIGSTOP while the program uses it and continued afterwards. No click
// freezes the windows: the webcam's list, the shutter sound and the read-me's music each
// give up within their deadline, the read-me says why and stays closed, and once the
// server answers again the next click works. The media stack is first used here while
// the server is stopped, as on a desktop whose sound server hangs before the game starts.
#include "PrivatePulseAudio.h"
#include "ReadmeFixture.h"

#include "app/Program.h"
#include "platform/SystemServices.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

QByteArray clip()
{
    QFile file(QStringLiteral(AZC_MUSIC_CLIP));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Counts the window thread's timer ticks while it lives: a thread that waits inside a
// call of the sound system counts none.
class Heartbeat {
public:
    Heartbeat()
    {
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] { ++beats; });
        m_timer.start(20);
    }
    int beats = 0;

private:
    QTimer m_timer;
};

void pressSpace(QWidget* window)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QCoreApplication::sendEvent(window, &press);
}

// Clicks the read-me icon until the read-me opens, for up to 20 seconds, as a player does
// once the sound server answers again (the media thread may still be catching up with
// what waited for the server). `whileOpen` as for Readme::open. True when it opened.
bool openOnceAnswering(Readme& r, const std::function<void()>& whileOpen)
{
    QElapsedTimer trying;
    trying.start();
    while (trying.elapsed() < 20000) {
        r.fakes.errors.messages.clear();
        if (r.open(whileOpen))
            return true;
        QTest::qWait(500);
    }
    return false;
}

// The longest a click may take while the server does not answer: an opening waits three
// seconds at most for its two answers (to begin, to end), the rest is slack for a busy
// machine.
constexpr qint64 kClickLimitMs = 3000 + 3000;

} // namespace

class SoundServerStoppedTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void webcamListWhileStopped();
    void shutterSoundWhileStopped();
    void readmeWhileStopped();
    void stoppedWhileTheReadmeIsOpen();
    // Last: the media thread is ended here for good.
    void endingWhileTheMediaThreadIsStuck();
    void programEndsAtOnceWhileTheMediaThreadIsStuck();

private:
    std::unique_ptr<PrivatePulseAudio> m_pulse;
    std::unique_ptr<platform::Music> m_music;
    std::unique_ptr<platform::Camera> m_camera;
    std::unique_ptr<platform::SoundPlayer> m_sounds;
};

void SoundServerStoppedTest::initTestCase()
{
    QVERIFY(!clip().isEmpty());
    // Before anything in this process talks to a sound server.
    m_pulse = std::make_unique<PrivatePulseAudio>();
    if (!m_pulse->running())
        QSKIP(qPrintable("No sound server of the test's own: " + m_pulse->problem()));
    m_music = platform::MakeSystemMusic();
    m_camera = platform::MakeSystemCamera();
    m_sounds = platform::MakeSystemSoundPlayer();
}

void SoundServerStoppedTest::webcamListWhileStopped()
{
    {
        const PrivatePulseAudio::Stopped stopped(*m_pulse);
        Heartbeat heart;
        QElapsedTimer took;
        took.start();
        // The media framework's device list watches the sound server's devices too: where
        // it waits for the server, the webcam says so instead of freezing the window.
        try {
            QVERIFY(m_camera->CountDevices() >= 0);
        } catch (const std::runtime_error& e) {
            QCOMPARE(QString::fromUtf8(e.what()),
                     "The webcam cannot be turned on: the camera system does not answer.");
        }
        QVERIFY2(took.elapsed() < 3000 + 2000, qPrintable(QString::number(took.elapsed())));
        QVERIFY(heart.beats > 0);
    }
    // Answering again, the next click lists the devices.
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            try {
                return m_camera->CountDevices() >= 0;
            } catch (const std::runtime_error&) {
                return false;
            }
        }(),
        20000);
}

void SoundServerStoppedTest::shutterSoundWhileStopped()
{
    GameFolder game;
    game.write(QStringLiteral("Music/018.mus"), clip()); // any file: it is not waited for
    {
        const PrivatePulseAudio::Stopped stopped(*m_pulse);
        QElapsedTimer took;
        took.start();
        for (int photo = 0; photo < 3; ++photo)
            m_sounds->PlayAsync(game.file(QStringLiteral("Music/018.mus")));
        // Handed over, not waited for.
        QVERIFY2(took.elapsed() < 1000, qPrintable(QString::number(took.elapsed())));
    }
}

void SoundServerStoppedTest::readmeWhileStopped()
{
    Readme r(m_music.get());
    r.game.write("Music/100.mp3", clip());
    r.tabletControl("desktop")->show();
    {
        const PrivatePulseAudio::Stopped stopped(*m_pulse);
        Heartbeat heart;
        QElapsedTimer took;
        took.start();
        QVERIFY(!r.open());
        QVERIFY2(took.elapsed() < kClickLimitMs, qPrintable(QString::number(took.elapsed())));
        // The windows went on meanwhile.
        QVERIFY2(heart.beats > 10, qPrintable(QString::number(heart.beats)));

        // As for a music file that cannot be opened: the message, and no window.
        QCOMPARE(r.fakes.errors.messages,
                 QStringList{"Cannot play the music file \"" +
                             QDir::toNativeSeparators(r.game.file("Music/100.mp3")) +
                             "\". The sound system does not answer."});
        QCOMPARE(r.flags(), QString("F---"));
        QVERIFY(!r.tabletWindow->Music()->IsPlaying());
    }

    // The server answers again: the read-me opens with its music.
    bool played = false;
    QVERIFY(openOnceAnswering(
        r, [&] { QTRY_VERIFY((played = r.tabletWindow->Music()->Position() > 0)); }));
    QVERIFY(played);
    QVERIFY(r.fakes.errors.messages.isEmpty());
}

void SoundServerStoppedTest::stoppedWhileTheReadmeIsOpen()
{
    Readme r(m_music.get());
    r.game.write("Music/100.mp3", clip());
    QElapsedTimer closing;
    QVERIFY(r.open([&] {
        platform::MusicPlayer& music = *r.tabletWindow->Music();
        QTRY_VERIFY(music.Position() > 0);
        const PrivatePulseAudio::Stopped stopped(*m_pulse);
        // Space: the music stops, or at least the key comes back within the deadline.
        QElapsedTimer took;
        took.start();
        pressSpace(r.readMe);
        QVERIFY2(took.elapsed() < 3000 + 2000, qPrintable(QString::number(took.elapsed())));
        // Space again while the first is still unanswered: not waited for a second time.
        took.restart();
        pressSpace(r.readMe);
        QVERIFY2(took.elapsed() < 1000, qPrintable(QString::number(took.elapsed())));
        closing.start(); // the window closes with the server still stopped
    }));
    // Closing stopped and closed the music without waiting for the server again.
    QVERIFY2(closing.elapsed() < 3000 + 2000, qPrintable(QString::number(closing.elapsed())));
    QCOMPARE(r.tabletWindow->Music()->Length(), 0);
    // Play, Stop and Close never report: no box.
    QVERIFY(r.fakes.errors.messages.isEmpty());

    // Answering again: the read-me plays its music.
    bool playing = false;
    QVERIFY(openOnceAnswering(
        r, [&] { QTRY_VERIFY((playing = r.tabletWindow->Music()->IsPlaying())); }));
    QVERIFY(playing);
    QVERIFY(r.fakes.errors.messages.isEmpty());
}

void SoundServerStoppedTest::endingWhileTheMediaThreadIsStuck()
{
    GameFolder game;
    game.write("Music/100.mp3", clip());
    std::unique_ptr<platform::MusicPlayer> player = m_music->NewPlayer();
    player->SetFileName(game.file("Music/100.mp3"));
    player->Open();
    player->Play();
    QTRY_VERIFY(player->Position() > 0);

    {
        const PrivatePulseAudio::Stopped stopped(*m_pulse);
        player->Stop(); // stuck in the sound server: given up after its deadline
        QVERIFY(!player->LastError().isEmpty());
        player.reset();
        // The program's end does not wait for a thread that may never come back: it is
        // told so, and ends at once.
        QElapsedTimer took;
        took.start();
        QVERIFY(!platform::EndMedia(std::chrono::milliseconds(500)));
        QVERIFY2(took.elapsed() < 2500, qPrintable(QString::number(took.elapsed())));
    }
    // Once the server answers again, the thread gets through what it was left with, the
    // player's release included, and ends; asked again, the end says so.
    QVERIFY(platform::EndMedia(std::chrono::seconds(10)));
}

// The program's end, in a process of its own (this test program started again): music
// plays, the server is stopped, the music is stopped (which sticks in the server) and let
// go, and the program ends. It must end with its status within the media thread's
// deadlines, without running the process's exit-time clean-up under the stuck thread.
void SoundServerStoppedTest::programEndsAtOnceWhileTheMediaThreadIsStuck()
{
    GameFolder game;
    game.write("Music/100.mp3", clip());
    QProcess program;
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(QCoreApplication::applicationFilePath(),
                  {QStringLiteral("--end-while-stuck"), game.file("Music/100.mp3")});
    QVERIFY(program.waitForStarted(10000));
    QElapsedTimer waiting;
    waiting.start();
    while (!program.canReadLine() && waiting.elapsed() < 20000 &&
           program.state() == QProcess::Running)
        program.waitForReadyRead(500);
    QCOMPARE(program.readLine().trimmed(), QByteArray("playing"));

    const PrivatePulseAudio::Stopped stopped(*m_pulse);
    program.write("stopped\n");
    QElapsedTimer ending;
    ending.start();
    QVERIFY2(program.waitForFinished(20000), "the program did not end");
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 7);
    const QByteArray said = program.readAll();
    QVERIFY2(!said.contains("clean-up"), said.constData());
    // The stop's deadline (3 s), then the end's (2 s), and a start-up's worth of slack.
    QVERIFY2(ending.elapsed() < 3000 + 2000 + 3000, qPrintable(QString::number(ending.elapsed())));
}

namespace {

// The program of programEndsAtOnceWhileTheMediaThreadIsStuck: plays `music`, says
// "playing", waits for a line on its input (the server is stopped by then), stops and lets
// go of the music, and ends as the program does, with status 7.
int EndWhileStuck(int argc, char** argv)
{
    QApplication application(argc, argv);
    std::atexit([] {
        std::puts("exit-time clean-up ran");
        std::fflush(stdout);
    });
    std::unique_ptr<platform::Music> music = platform::MakeSystemMusic();
    std::unique_ptr<platform::MusicPlayer> player = music->NewPlayer();
    player->SetFileName(QString::fromLocal8Bit(argv[2]));
    try {
        player->Open();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "the music did not open: %s\n", e.what());
        return 1;
    }
    player->Play();
    QElapsedTimer playing;
    playing.start();
    while (player->Position() <= 0 && playing.elapsed() < 10000)
        QTest::qWait(20);
    std::puts("playing");
    std::fflush(stdout);
    char line[64];
    if (!std::fgets(line, sizeof line, stdin))
        return 1;
    player->Stop();
    player.reset();
    music.reset();
    return app::EndProgram(7);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--end-while-stuck") == 0)
        return EndWhileStuck(argc, argv);
    QApplication application(argc, argv);
    SoundServerStoppedTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "SoundServerStoppedTest.moc"
