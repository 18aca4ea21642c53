// A start that never opens the web page screen pays nothing for the browser: no browser
// engine and no OpenGL context, neither in the windows the program builds nor in the real
// program started on an X server. Nor, as it plays no music and turns no webcam on, for
// the media framework, nor, as it asks no web site, for the network library: the real
// program starts with none of its modules loaded.
#include "GameFolder.h"
#include "XWindows.h"

#include "app/Program.h"
#include "gamefolder/GameTitle.h"
#include "kit/ImageControl.h"
#include "platform/BrowserModule.h"
#include "platform/HttpModule.h"
#include "platform/MediaModule.h"
#include "platform/Module.h"
#include "platform/SystemServices.h"
#include "tablet/TabletWindow.h"

#include <QFile>
#include <QGuiApplication>
#include <QOpenGLContext>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

namespace {

QByteArray MappedFiles(qint64 pid)
{
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    return maps.open(QIODevice::ReadOnly) ? maps.readAll() : QByteArray();
}

// Whether an OpenGL driver has been loaded: GLVND's vendor library, a Mesa driver or the
// renderer Mesa draws with in software. (GLVND's dispatch libraries come with Qt's X11
// support and cost next to nothing.)
bool GlDriverLoaded(const QByteArray& maps)
{
    return maps.contains("libGLX_") || maps.contains("_dri.so") || maps.contains("libLLVM");
}

bool OnXServer()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

} // namespace

class StartWithoutBrowserTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void windowsAndServicesLoadNoBrowser();
    void programStartsWithoutBrowserOrGlContext();
};

void StartWithoutBrowserTest::windowsAndServicesLoadNoBrowser()
{
    GameFolder game;
    platform::SystemServices system(game.path());
    app::Program program(system.services(), game.dir());
    tablet::TabletWindow& tablet = *program.tablet();
    tablet.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tablet));
    // The desktop, with the Web icon.
    QTest::mouseClick(tablet.findChild<QWidget*>("powerButton"), Qt::LeftButton);
    QVERIFY(tablet.findChild<QWidget*>("desktop")->isVisible());
    QTest::qWait(200);

    QVERIFY(!platform::ModuleLoaded<platform::BrowserModule>());
    QVERIFY(!platform::ModuleLoaded<platform::MediaModule>());
    const QByteArray maps = MappedFiles(QCoreApplication::applicationPid());
    QVERIFY(maps.contains("libQt6Widgets"));
    QVERIFY(!maps.contains("libQt6WebEngine"));
    QVERIFY(!QOpenGLContext::globalShareContext());
    if (OnXServer()) // an OpenGL context would have brought its driver along
        QVERIFY(!GlDriverLoaded(maps));
}

void StartWithoutBrowserTest::programStartsWithoutBrowserOrGlContext()
{
    if (!OnXServer())
        QSKIP("needs an X server to start the program on");
    if (QStandardPaths::findExecutable(QStringLiteral("xwininfo")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("xprop")).isEmpty())
        QSKIP("needs xwininfo and xprop (x11-utils) to find the program's window");

    GameFolder game;
    game.write("AzureCrypt.exe", {}); // started in a game folder: no question asked
    QProcess tablet;
    tablet.setWorkingDirectory(game.path());
    tablet.setProcessChannelMode(QProcess::ForwardedChannels);
    tablet.start(QStringLiteral(AZC_TABLET_EXE), {});
    QVERIFY(tablet.waitForStarted());
    // Once its window exists, the program's start-up is behind it.
    const QString title =
        QString::fromLatin1(gamefolder::kGameTitle.data(), gamefolder::kGameTitle.size());
    QTRY_VERIFY_WITH_TIMEOUT(xwindows::WindowOfProcess(title, tablet.processId()), 60000);

    const QByteArray maps = MappedFiles(tablet.processId());
    tablet.terminate();
    tablet.waitForFinished();
    QVERIFY(maps.contains("libQt6Widgets"));
    QVERIFY(!maps.contains("libQt6WebEngine"));
    QVERIFY(!maps.contains("libQt6Multimedia"));
    QVERIFY(!maps.contains(QByteArray("modules/") + platform::BrowserModule::kModuleName));
    QVERIFY(!maps.contains(QByteArray("modules/") + platform::MediaModule::kModuleName));
    QVERIFY(!maps.contains("libQt6Network"));
    QVERIFY(!maps.contains(QByteArray("modules/") + platform::HttpModule::kModuleName));
    QVERIFY(!GlDriverLoaded(maps));
}

QTEST_MAIN(StartWithoutBrowserTest)
#include "StartWithoutBrowserTest.moc"
