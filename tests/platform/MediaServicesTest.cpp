// The real webcam and sound services of this machine, through the media module: the camera
// path where no camera is connected (as on the test machines), and wave files played to a
// private PulseAudio server, whose open streams show what was really played.
#include "GameFolder.h"
#include "PrivatePulseAudio.h"

#include "platform/SystemServices.h"

#include <QTest>
#include <QWidget>

#include <cmath>
#include <memory>
#include <numbers>

namespace {

// A 16-bit mono PCM wave file of a tone lasting `seconds`.
QByteArray Wave(double seconds)
{
    const quint32 rate = 22050;
    const auto samples = quint32(seconds * rate);
    QByteArray data;
    for (quint32 i = 0; i < samples; ++i) {
        const auto v = qint16(8000 * std::sin(2 * std::numbers::pi * 880 * i / rate));
        data.append(char(v & 0xff)).append(char((v >> 8) & 0xff));
    }
    auto little = [](quint32 v, int bytes) {
        QByteArray out;
        for (int i = 0; i < bytes; ++i)
            out.append(char((v >> (8 * i)) & 0xff));
        return out;
    };
    auto u32 = [&](quint32 v) { return little(v, 4); };
    auto u16 = [&](quint32 v) { return little(v, 2); };
    return "RIFF" + u32(36 + quint32(data.size())) + "WAVE" + "fmt " + u32(16) + u16(1) + u16(1) +
           u32(rate) + u32(rate * 2) + u16(2) + u16(16) + "data" + u32(quint32(data.size())) + data;
}

} // namespace

class MediaServicesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void noCameraConnected();
    void shutterSound_data();
    void shutterSound();
    void aNewSoundEndsThePlayingOne();

private:
    // Before the module first opens audio, so that it talks to this server.
    std::unique_ptr<PrivatePulseAudio> m_pulse;
};

void MediaServicesTest::initTestCase()
{
    m_pulse = std::make_unique<PrivatePulseAudio>();
    if (!m_pulse->running())
        qWarning("Sounds are played without an audio server (%s): only that nothing breaks "
                 "is checked, not what is heard.",
                 qUtf8Printable(m_pulse->problem()));
}

void MediaServicesTest::noCameraConnected()
{
    std::unique_ptr<platform::Camera> camera = platform::MakeSystemCamera();
    if (camera->CountDevices() != 0)
        QSKIP("This machine has a video input; the path without one cannot be taken here.");

    // The settings window's video area, as "Turn on webcam" hands it over.
    QWidget window;
    window.resize(571, 443);
    auto* area = new QWidget(&window);
    area->setGeometry(2, 2, 159, 119);
    window.show();

    try {
        camera->StartPreview(area);
        QFAIL("a preview started without a camera");
    } catch (const std::runtime_error& e) {
        QVERIFY(*e.what());
    }
    QVERIFY(!camera->PreviewRunning());
    QVERIFY(camera->LatestFrame().isNull());
    QVERIFY2(area->children().isEmpty(), "the failed start left something in the video area");

    // Stopping what never ran, as every mode change and the closing window do.
    camera->StopPreview();
    camera->StopPreview();
    QVERIFY(!camera->PreviewRunning());
    // A later click looks again, and finds none again.
    QCOMPARE(camera->CountDevices(), 0);
}

void MediaServicesTest::shutterSound_data()
{
    QTest::addColumn<bool>("present");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("heard");
    QTest::newRow("wave file") << true << Wave(1.5) << true;
    QTest::newRow("missing file") << false << QByteArray() << false;
    QTest::newRow("empty file") << true << QByteArray() << false;
    QTest::newRow("damaged file") << true << QByteArray("RIFF\x10\0\0\0WAVEfmt garbage", 24)
                                  << false;
}

void MediaServicesTest::shutterSound()
{
    QFETCH(bool, present);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, heard);

    GameFolder game;
    if (present)
        game.write(QStringLiteral("Music/018.mus"), bytes);
    std::unique_ptr<platform::SoundPlayer> sounds = platform::MakeSystemSoundPlayer();
    if (m_pulse->running())
        QTRY_COMPARE(m_pulse->streams(), 0);

    sounds->PlayAsync(game.file(QStringLiteral("Music/018.mus")));

    if (!m_pulse->running())
        QSKIP("No audio server: the call returned and nothing broke; what is heard is unchecked.");
    if (heard) {
        QTRY_COMPARE(m_pulse->streams(), 1);
        // Played to its end, its stream is closed, not left open on the server.
        QTRY_COMPARE_WITH_TIMEOUT(m_pulse->streams(), 0, 20000);
    } else {
        // Long enough for a stream to be opened if one were going to be.
        QTest::qWait(1000);
        QCOMPARE(m_pulse->streams(), 0);
    }
}

void MediaServicesTest::aNewSoundEndsThePlayingOne()
{
    if (!m_pulse->running())
        QSKIP("No audio server to count the streams.");
    GameFolder game;
    game.write(QStringLiteral("Music/018.mus"), Wave(4));
    const QString shutter = game.file(QStringLiteral("Music/018.mus"));
    std::unique_ptr<platform::SoundPlayer> sounds = platform::MakeSystemSoundPlayer();
    QTRY_COMPARE(m_pulse->streams(), 0);

    // Two quick photos: one shutter sound at a time, never two on top of each other.
    sounds->PlayAsync(shutter);
    QTRY_COMPARE(m_pulse->streams(), 1);
    sounds->PlayAsync(shutter);
    QTest::qWait(500);
    QCOMPARE(m_pulse->streams(), 1);

    // Even a sound that cannot be played ends the one before it.
    sounds->PlayAsync(game.file(QStringLiteral("Music/none.mus")));
    QTRY_COMPARE(m_pulse->streams(), 0);
}

QTEST_MAIN(MediaServicesTest)
#include "MediaServicesTest.moc"
