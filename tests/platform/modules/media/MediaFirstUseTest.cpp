// The media stack stays out of the process until the webcam, a sound or the music is first
// used: not at start-up with all the windows made, not when the player settings open, not
// for calls that need no device. One build of this test starts with the camera, one with a
// sound, one with the music (the module stays loaded once it is, so each first use needs a
// process of its own); each loads the one media module, and nothing of the browser.
#include "FakeServices.h"
#include "GameFolder.h"

#include "app/Program.h"
#include "platform/BrowserModule.h"
#include "platform/MediaModule.h"
#include "platform/Module.h"
#include "platform/SystemServices.h"
#include "player/PlayerSettingsWindow.h"

#include <QFile>
#include <QProcess>
#include <QTest>

namespace {

// Whether a shared library whose file name starts with `name` is mapped into this process.
bool Mapped(const char* name)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        qFatal("cannot read /proc/self/maps");
    return maps.readAll().contains(QByteArray("/") + name);
}

bool MediaLoaded()
{
    return platform::ModuleLoaded<platform::MediaModule>() || Mapped("libQt6Multimedia") ||
           Mapped("libgstreamer");
}

bool BrowserLoaded()
{
    return platform::ModuleLoaded<platform::BrowserModule>() || Mapped("libQt6WebEngine");
}

} // namespace

class MediaFirstUseTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void programDoesNotLinkTheMediaStack();
    void nothingLoadsBeforeFirstUse();
    void firstUseLoadsTheModule();

private:
    // Its programs would start in the working directory: none is started here.
    platform::SystemServices m_system{QString()};
};

void MediaFirstUseTest::programDoesNotLinkTheMediaStack()
{
    // What the executable itself pulls in at start, before any code of ours runs.
    QProcess ldd;
    ldd.start(QStringLiteral("ldd"), {QStringLiteral(AZC_PROGRAM)});
    if (!ldd.waitForFinished(30000) || ldd.exitCode() != 0)
        QSKIP("ldd cannot list the program's libraries here");
    const QByteArray libraries = ldd.readAllStandardOutput();
    QVERIFY(libraries.contains("libQt6Widgets"));
    QVERIFY2(!libraries.contains("libQt6Multimedia"), libraries.constData());
    QVERIFY2(!libraries.contains("libgst"), libraries.constData());
}

void MediaFirstUseTest::nothingLoadsBeforeFirstUse()
{
    QVERIFY(!MediaLoaded());

    // Start-up with the real camera, sound player, music and browser in the services, then
    // a player settings window opened as the Player hot-spot opens it.
    const platform::Services& real = m_system.services();
    GameFolder game;
    FakeServices fakes;
    platform::Services services{fakes.shell, *fakes.processes, fakes.screen,        fakes.errors,
                                real.camera, real.sounds,      fakes.pictureDialog, fakes.folders,
                                real.music,  *fakes.http,      real.browser};
    app::Program program(services, game.dir());
    QVERIFY(!MediaLoaded());
    QVERIFY(!BrowserLoaded());
    {
        // What the Player hot-spot makes, without its modal loop.
        const gamefolder::FrontEndConfig config = app::ReadFrontEndConfig(game.dir());
        auto settings = std::make_unique<player::PlayerSettingsWindow>(
            player::PlayerSettingsWindow::Services{.shell = services.shell,
                                                   .errors = services.errors,
                                                   .camera = services.camera,
                                                   .sounds = services.sounds,
                                                   .pictureDialog = services.pictureDialog,
                                                   .folders = services.folders},
            config, game.dir());
        settings->show();
        QVERIFY(QTest::qWaitForWindowExposed(settings.get()));
        QVERIFY(!MediaLoaded());
    }

    // Closing a window stops a preview that never ran; nothing asks for a device.
    platform::Camera& camera = m_system.services().camera;
    camera.StopPreview();
    QVERIFY(!camera.PreviewRunning());
    QVERIFY(camera.LatestFrame().isNull());
    QVERIFY(fakes.errors.messages.isEmpty());
    QVERIFY(!MediaLoaded());
    QVERIFY(!BrowserLoaded());
}

void MediaFirstUseTest::firstUseLoadsTheModule()
{
#if defined(AZC_FIRST_USE_CAMERA)
    // "Turn on webcam" first counts the devices.
    QVERIFY(m_system.services().camera.CountDevices() >= 0);
    // Qt's GStreamer backend, the default here: the FFmpeg one crashes without audio.
    QVERIFY(Mapped("libgstreamermediaplugin"));
#elif defined(AZC_FIRST_USE_SOUND)
    // The first shutter sound; the file need not even be there.
    GameFolder game;
    m_system.services().sounds.PlayAsync(game.file(QStringLiteral("Music/018.mus")));
#else
    // The first music player, as the read-me's first opening makes it; nothing is opened.
    std::unique_ptr<platform::MusicPlayer> player = m_system.services().music.NewPlayer();
    QVERIFY(player);
    QVERIFY(!player->IsPlaying());
#endif
    QVERIFY(platform::ModuleLoaded<platform::MediaModule>());
    QVERIFY(Mapped("libQt6Multimedia"));
    // The one media module, from the modules folder; the browser's stays out.
    QVERIFY(Mapped((QByteArray("modules/") + platform::MediaModule::kModuleName).constData()));
    QVERIFY(!BrowserLoaded());
}

QTEST_MAIN(MediaFirstUseTest)
#include "MediaFirstUseTest.moc"
