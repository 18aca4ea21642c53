// The read-me's music with the real player: a real MP3 (the beginning of the read-me
// music) played by the media framework, under the test script's silent sound server.
#include "ReadmeFixture.h"

#include "platform/SystemServices.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QTest>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

namespace {

// How far the music may be ahead of the time that passed since it was started: what the
// media framework buffers ahead, not time, so this holds on a slow machine too.
constexpr qint64 kLeadMs = 250;
constexpr qint64 kResumeQueueMs = 800;

// The read-me kept open while the clip (a few seconds) plays to its end and over again.
constexpr watchdog::Ms kWholeTrack{30000};

// The media framework's own deadline for opening a file is 20 s, and the demo music is a
// local file. Past this the window thread is blocked (a sound server that does not
// answer) and the test program ends, naming the wait.
constexpr watchdog::Ms kOpenDeadline{30000};

void pressSpace(QWidget* window)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QCoreApplication::sendEvent(window, &press);
}

QByteArray clip()
{
    QFile file(QStringLiteral(AZC_MUSIC_CLIP));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class ReadmeMusicTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void musicFollowsTheWindowAndTheSpaceKey();
    void closingWhilePlayingSilencesTheMusic();
    void musicFileThatCannotBePlayed_data();
    void musicFileThatCannotBePlayed();
    void demoMusicIsAMinuteLong();

private:
    std::unique_ptr<platform::Music> m_music = platform::MakeSystemMusic();
};

void ReadmeMusicTest::initTestCase()
{
    QVERIFY(!clip().isEmpty());
}

void ReadmeMusicTest::musicFollowsTheWindowAndTheSpaceKey()
{
    Readme r(m_music.get());
    r.game.write("Music/100.mp3", clip());
    QElapsedTimer sinceClick;
    sinceClick.start();
    r.openDeadline = kWholeTrack;
    QVERIFY(r.open([&] {
        platform::MusicPlayer& music = *r.tabletWindow->Music();
        const qint64 length = music.Length();
        QVERIFY2(length > 1500 && length < 4000, qPrintable(QString::number(length)));

        // Playing from the start.
        QVERIFY(music.IsPlaying());
        QVERIFY(music.Position() <= sinceClick.elapsed() + kLeadMs);

        // Space stops it mid-track, where it stays...
        QTRY_VERIFY(music.Position() >= 500);
        pressSpace(r.readMe);
        QVERIFY(!music.IsPlaying());
        const qint64 stoppedAt = music.Position();
        QVERIFY(stoppedAt < length);
        QTest::qWait(300);
        QVERIFY(qAbs(music.Position() - stoppedAt) < 50);

        // ...and space again goes on from there, not from the start.
        QElapsedTimer sinceResume;
        sinceResume.start();
        pressSpace(r.readMe);
        QVERIFY(music.IsPlaying());
        QVERIFY(music.Position() >= stoppedAt - 50);
        QTRY_VERIFY(music.Position() > stoppedAt + 100);
        // The media framework reports the position of what it has handed to the sound server,
        // so right after a resume it may run ahead by the server's queue (about half a
        // second with the silent sink); more than that would be a skip.
        QVERIFY2(music.Position() <= stoppedAt + sinceResume.elapsed() + kResumeQueueMs,
                 qPrintable(QStringLiteral("at %1 ms, stopped at %2 ms, resumed %3 ms ago")
                                .arg(music.Position())
                                .arg(stoppedAt)
                                .arg(sinceResume.elapsed())));

        // The track ends by itself and the music stops at its end...
        QTRY_VERIFY_WITH_TIMEOUT(!music.IsPlaying(), 15000);
        QVERIFY(music.Position() >= length - 300);

        // ...and space starts it over from the beginning.
        QElapsedTimer sinceRestart;
        sinceRestart.start();
        pressSpace(r.readMe);
        QVERIFY(music.IsPlaying());
        QTRY_VERIFY(music.Position() > 0);
        QVERIFY(music.Position() <= sinceRestart.elapsed() + kLeadMs);

        // Stopped again before the window closes: closing still stops and closes.
        pressSpace(r.readMe);
        QVERIFY(!music.IsPlaying());
    }));
    QVERIFY(!r.tabletWindow->Music()->IsPlaying());
    QCOMPARE(r.tabletWindow->Music()->Length(), 0); // nothing open
    QVERIFY(r.fakes.errors.messages.isEmpty());
}

void ReadmeMusicTest::closingWhilePlayingSilencesTheMusic()
{
    Readme r(m_music.get());
    r.game.write("Music/100.mp3", clip());
    bool played = false;
    QVERIFY(r.open([&] { QTRY_VERIFY((played = r.tabletWindow->Music()->Position() > 0)); }));
    QVERIFY(played);
    platform::MusicPlayer& music = *r.tabletWindow->Music();
    QVERIFY(!music.IsPlaying());
    QCOMPARE(music.Position(), 0);
    // Closed means closed: space has nothing to play until the read-me opens again.
    music.Play();
    QVERIFY(!music.IsPlaying());
    QVERIFY(!music.LastError().isEmpty());

    // The next opening plays from the start again.
    QElapsedTimer sinceClick;
    sinceClick.start();
    qint64 position = -1;
    QVERIFY(r.open([&] {
        QVERIFY(music.IsPlaying());
        position = music.Position();
    }));
    QVERIFY(position >= 0 && position <= sinceClick.elapsed() + kLeadMs);
}

void ReadmeMusicTest::musicFileThatCannotBePlayed_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("why"); // after the file's name; empty: the media system's words
    QTest::newRow("missing") << "missing"
                             << "No such file or directory.";
    QTest::newRow("not music") << "noise"
                               << "";
    QTest::newRow("folder") << "folder"
                            << "It is a folder.";
#ifndef Q_OS_WIN
    // Handed to the media framework, a pipe would hold the program up until a writer came,
    // and a device would be read without end.
    QTest::newRow("pipe") << "pipe"
                          << "It is not a file but a device, pipe or socket.";
    QTest::newRow("endless device") << "device"
                                    << "It is not a file but a device, pipe or socket.";
#endif
}

void ReadmeMusicTest::musicFileThatCannotBePlayed()
{
    QFETCH(QString, kind);
    QFETCH(QString, why);
    Readme r(m_music.get());
    const QString music = r.game.file("Music/100.mp3");
    r.game.mkdir("Music");
    if (kind == "noise")
        r.game.write("Music/100.mp3", QByteArray(4096, '\x5A'));
    else if (kind == "folder")
        r.game.mkdir("Music/100.mp3");
#ifndef Q_OS_WIN
    else if (kind == "pipe")
        QCOMPARE(::mkfifo(QFile::encodeName(music).constData(), 0600), 0);
    else if (kind == "device")
        QVERIFY(QFile::link("/dev/urandom", music));
#endif
    r.tabletControl("desktop")->show();
    QVERIFY(!r.open());

    // The box names the file, then says why: the media system's words, with at most a
    // full stop added, or why the file was not handed to it.
    QCOMPARE(r.fakes.errors.messages.size(), 1);
    const QString message = r.fakes.errors.messages.first();
    const QString named =
        "Cannot play the music file \"" + QDir::toNativeSeparators(music) + "\". ";
    if (why.isEmpty()) {
        QVERIFY2(message.startsWith(named) && message.size() > named.size() + 1,
                 qPrintable(message));
        const watchdog::Deadline deadline(
            "the media framework to make a player and try the file that is not music",
            kOpenDeadline);
        auto player = m_music->NewPlayer();
        player->SetFileName(music);
        QString description;
        try {
            player->Open();
        } catch (const std::exception& e) {
            description = QString::fromStdString(e.what());
        }
        QVERIFY(message.startsWith(description));
    } else {
        QCOMPARE(message, named + why);
    }
    QCOMPARE(r.flags(), QString("F---"));
    QVERIFY(!r.tabletWindow->Music()->IsPlaying());
}

void ReadmeMusicTest::demoMusicIsAMinuteLong()
{
    const watchdog::Deadline deadline(
        "the media framework to make a player and open the demo music", kOpenDeadline);
    auto player = m_music->NewPlayer();
    player->SetFileName(QStringLiteral(AZC_DEMO_GAME_DIR "/Music/100.mp3"));
    player->Open();
    QVERIFY2(player->Length() > 45000 && player->Length() < 90000,
             qPrintable(QString::number(player->Length())));
    player->Close();
}

QTEST_MAIN(ReadmeMusicTest)
#include "ReadmeMusicTest.moc"
