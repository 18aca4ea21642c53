// The media framework is heavy: a start of the program that never opens the read-me must
// load none of it, and the first opening must load it, through the one media module.
#include "FakeServices.h"
#include "GameFolder.h"
#include "Mouse.h"

#include "app/Program.h"
#include "kit/ImageControl.h"
#include "platform/MediaModule.h"
#include "platform/Module.h"
#include "platform/SystemServices.h"
#include "readme/ReadMeWindow.h"
#include "tablet/TabletWindow.h"

#include <QFile>
#include <QTest>
#include <QTimer>

namespace {

// The shared libraries this process has mapped (Linux); empty where that is not known.
QByteArray mappedLibraries()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) ? maps.readAll() : QByteArray();
}

} // namespace

class MediaStackTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void loadedOnlyWhenTheReadmeOpens();
};

void MediaStackTest::loadedOnlyWhenTheReadmeOpens()
{
    GameFolder game;
    game.mkdir("Music");
    QVERIFY(QFile::copy(QStringLiteral(AZC_DEMO_GAME_DIR "/Music/100.mp3"),
                        game.file("Music/100.mp3")));
    FakeServices fakes;
    std::unique_ptr<platform::Music> music = platform::MakeSystemMusic();
    platform::Services services{fakes.shell,  *fakes.processes, fakes.screen,        fakes.errors,
                                fakes.camera, fakes.sounds,     fakes.pictureDialog, fakes.folders,
                                *music,       *fakes.http,      fakes.browser};

    // A whole start: the six windows, the tablet shown, turned on, the desktop used.
    app::Program program(services, game.dir());
    program.tablet()->show();
    QVERIFY(QTest::qWaitForWindowExposed(program.tablet()));
    for (const char* control : {"powerButton", "calculatorIcon", "gameIcon"})
        mouse::Click(program.tablet()->findChild<QWidget*>(control));
    QCoreApplication::processEvents();

    const bool canSeeLibraries = !mappedLibraries().isEmpty();
    QVERIFY(!platform::ModuleLoaded<platform::MediaModule>());
    if (canSeeLibraries)
        QVERIFY(!mappedLibraries().contains("libQt6Multimedia"));

    // The read-me loads it, so the checks above could have seen it.
    bool shown = false;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, program.readMeWindow(), [&] {
        if (program.readMeWindow()->isVisible()) {
            shown = true;
            program.readMeWindow()->reject();
        }
    });
    closer.start(10);
    mouse::Click(program.tablet()->findChild<QWidget*>("readMeIcon"));
    QVERIFY(fakes.errors.messages.isEmpty());
    QVERIFY(shown);
    QVERIFY(platform::ModuleLoaded<platform::MediaModule>());
    if (canSeeLibraries)
        QVERIFY(mappedLibraries().contains("libQt6Multimedia"));
    else
        QSKIP("This system does not list the libraries a process has loaded.");
}

QTEST_MAIN(MediaStackTest)
#include "MediaStackTest.moc"
