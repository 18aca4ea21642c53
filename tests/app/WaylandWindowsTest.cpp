// Every window of the program on a Wayland desktop: Weston (tests/support/under-weston),
// with a keyboard and a pointer and once without either, Qt on its Wayland plugin. Each window is opened as the
// program opens it, shows on the compositor's screen (its screenshooter sees its pixels
// over the magenta background), does what it is there for, and closes without harm. The
// services that show something are the real ones: the error box, the folder question and
// its chooser, the embedded browser, the camera (none on the test machine: the program's
// path for no camera).
#include "FakeServices.h"
#include "FindControl.h"
#include "Backdrop.h"
#include "GameFolder.h"
#include "HttpTestServer.h"
#include "Watchdog.h"

#include "app/Program.h"
#include "browser/PasswordWindow.h"
#include "kit/WebPageLink.h"
#include "platform/FolderDialog.h"
#include "platform/SystemServices.h"
#include "platform/WindowSystem.h"
#include "player/PlayerSettingsWindow.h"
#include "player/RegistrationWindow.h"
#include "readme/ReadMeWindow.h"
#include "tablet/GraphicsAdviceWindow.h"
#include "tablet/TabletWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>

#include <chrono>

namespace {

// The compositor's whole output, as its screenshooter saves it; null when it could not.
// The event loop runs meanwhile, so the program goes on drawing.
QImage Screenshot()
{
    QTemporaryDir folder;
    QProcess shooter;
    shooter.setWorkingDirectory(folder.path());
    shooter.start(QStringLiteral("weston-screenshooter"), {});
    QElapsedTimer waited;
    waited.start();
    while (shooter.state() != QProcess::NotRunning && waited.elapsed() < 10000)
        QTest::qWait(20);
    if (shooter.state() != QProcess::NotRunning) {
        shooter.kill();
        shooter.waitForFinished(2000);
        return {};
    }
    const QStringList shots = QDir(folder.path()).entryList({QStringLiteral("*.png")});
    return shots.isEmpty() ? QImage() : QImage(folder.filePath(shots.first()));
}

// How many pixels of the screenshot are `colour`, within a few steps.
int Count(const QImage& shot, QColor colour)
{
    int count = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const QRgb pixel = shot.pixel(x, y);
            count += qAbs(qRed(pixel) - colour.red()) < 8 &&
                     qAbs(qGreen(pixel) - colour.green()) < 8 &&
                     qAbs(qBlue(pixel) - colour.blue()) < 8;
        }
    return count;
}

// Waits, up to `ms`, for the compositor to show something at least the size of `window`
// (a window the compositor decorates shows larger); the last screenshot's drawn area.
QRect WaitUntilShown(const QWidget& window, int ms = 10000)
{
    QElapsedTimer waited;
    waited.start();
    QRect drawn;
    do {
        const QImage shot = Screenshot();
        drawn = shot.isNull() ? QRect() : DrawnOverMagenta(shot);
        if (drawn.width() >= window.width() && drawn.height() >= window.height())
            break;
        QTest::qWait(200);
    } while (waited.elapsed() < ms);
    return drawn;
}

QString Describe(const QRect& drawn)
{
    return QStringLiteral("drawn: %1 x %2").arg(drawn.width()).arg(drawn.height());
}

// A page that is one block of colour from edge to edge.
const QColor kPageColour(0x10, 0x60, 0xe0);

} // namespace

class WaylandWindowsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase() { platform::EndMedia(std::chrono::milliseconds(3000)); }
    void eachWindowShowsAndCloses_data();
    void eachWindowShowsAndCloses();

private:
    // Opens a modal window by `action`, and in it checks that it is shown on the screen
    // and does `inside`; then closes it as its close box does.
    void modal(const QString& what, const std::function<void()>& action,
               const std::function<void(QWidget*)>& inside = {});

    std::unique_ptr<GameFolder> m_game;
    std::unique_ptr<FakeServices> m_fakes;
    std::unique_ptr<platform::ErrorPresenter> m_errors;
    std::unique_ptr<platform::Camera> m_camera;
    std::unique_ptr<platform::Browser> m_browser;
    std::unique_ptr<platform::Services> m_services;
    std::unique_ptr<app::Program> m_program;
};

void WaylandWindowsTest::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("wayland"))
        QSKIP("needs a Wayland compositor (tests/support/under-weston)");
}

void WaylandWindowsTest::init()
{
    m_game = std::make_unique<GameFolder>();
    m_fakes = std::make_unique<FakeServices>();
    m_errors = platform::MakeSystemErrorPresenter();
    m_camera = platform::MakeSystemCamera();
    m_browser = platform::MakeSystemBrowser();
    const platform::Services& f = m_fakes->services;
    m_services = std::make_unique<platform::Services>(platform::Services{
        f.shell, f.processes, f.screen, *m_errors, *m_camera, f.sounds, f.pictureDialog,
        f.folders, f.music, f.http, *m_browser});
    m_program = std::make_unique<app::Program>(*m_services, m_game->dir());
}

void WaylandWindowsTest::cleanup()
{
    m_program.reset();
    m_services.reset();
    m_browser.reset();
    m_camera.reset();
    m_errors.reset();
}

void WaylandWindowsTest::modal(const QString& what, const std::function<void()>& action,
                               const std::function<void(QWidget*)>& inside)
{
    const watchdog::Watched watched = watchdog::Run(
        {.awaited = what,
         .answer =
             [&](QWidget* window) {
                 const QRect drawn = WaitUntilShown(*window);
                 QVERIFY2(drawn.width() >= window->width() && drawn.height() >= window->height(),
                          qPrintable(Describe(drawn)));
                 if (inside)
                     inside(window);
             },
         .exposed = true,
         .closeAfterAnswer = true,
         .deadline = std::chrono::seconds(40)},
        action);
    VERIFY_IN_TIME(watched);
}

void WaylandWindowsTest::eachWindowShowsAndCloses_data()
{
    QTest::addColumn<QString>("window");
    for (const char* window :
         {"folder question", "folder chooser", "password window", "player settings",
          "webcam preview", "registration window", "read-me", "graphics advice", "message box",
          "web page screen"})
        QTest::newRow(window) << QString::fromLatin1(window);
}

void WaylandWindowsTest::eachWindowShowsAndCloses()
{
    QFETCH(QString, window);
    tablet::TabletWindow& tablet = *m_program->tablet();
    const QString awaited = QStringLiteral("the %1 to show and close").arg(window);

    if (window == QLatin1String("folder question")) {
        const auto dialog = platform::MakeSystemFolderDialog();
        modal(awaited, [&] {
            dialog->OfferToChoose(QStringLiteral("Kestra Vale and the Azure Crypt"),
                                  QStringLiteral("Where is the game folder?"));
        });
    } else if (window == QLatin1String("folder chooser")) {
        const auto dialog = platform::MakeSystemFolderDialog();
        modal(awaited, [&] {
            dialog->ChooseFolder(QStringLiteral("The game folder"), m_game->path());
        });
    } else if (window == QLatin1String("password window")) {
        modal(awaited, [&] { Q_EMIT tablet.passwordWindowRequested(); });
    } else if (window == QLatin1String("player settings")) {
        modal(awaited, [&] { Q_EMIT tablet.playerSettingsRequested(); });
    } else if (window == QLatin1String("webcam preview")) {
        modal(awaited, [&] { Q_EMIT tablet.playerSettingsRequested(); },
              [](QWidget* settings) {
                  // The webcam chosen in the list, as a player chooses it.
                  QComboBox* mode = FindControl<QComboBox>(*settings, "modeCombo");
                  mode->setCurrentIndex(0);
                  Q_EMIT mode->activated(0);
                  FindControl<QPushButton>(*settings, "turnOnWebcamButton")->click();
                  QTest::qWait(300);
                  // No camera here: the window says so and stays as it was. With one,
                  // the preview runs and the photo button waits.
                  QVERIFY(FindControl<QLabel>(*settings, "cameraErrorLabel")->isVisible() ||
                          FindControl<QPushButton>(*settings, "photoButton")->isEnabled());
                  QVERIFY(WaitUntilShown(*settings).width() >= settings->width());
              });
    } else if (window == QLatin1String("registration window")) {
        modal(awaited,
              [&] { m_program->registrationWindow()->ShowRegistration(platform::Picture()); });
    } else if (window == QLatin1String("read-me")) {
        modal(awaited, [&] { Q_EMIT tablet.readMeRequested(); }, [](QWidget* readMe) {
            QWidget* picture = FindControl(*readMe, "readMePicture");
            QCOMPARE(picture->y(), 0);
            // Two notches of the wheel toward the reader, an arrow key back by one, and
            // the music key, which has no player to switch here.
            const QPointF at(400, 300);
            QWheelEvent wheel(at, readMe->mapToGlobal(at), QPoint(), QPoint(0, -240),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(readMe, &wheel);
            QCOMPARE(picture->y(), -20);
            QTest::keyClick(readMe, Qt::Key_Up);
            QCOMPARE(picture->y(), -10);
            QTest::keyClick(readMe, Qt::Key_Space);
            QTest::keyClick(readMe, Qt::Key_End);
            QVERIFY(picture->y() < -10);
            QVERIFY(WaitUntilShown(*readMe).width() >= readMe->width());
        });
    } else if (window == QLatin1String("graphics advice")) {
        tablet::GraphicsAdviceWindow& advice = *m_program->graphicsAdviceWindow();
        Q_EMIT tablet.graphicsInfoShowRequested();
        QVERIFY(QTest::qWaitForWindowExposed(&advice, 10000));
        const QRect drawn = WaitUntilShown(advice);
        QVERIFY2(drawn.width() >= advice.width() && drawn.height() >= advice.height(),
                 qPrintable(Describe(drawn)));
        Q_EMIT tablet.graphicsInfoCloseRequested();
        QTRY_VERIFY_WITH_TIMEOUT(!advice.isVisible(), 5000);
    } else if (window == QLatin1String("message box")) {
        modal(awaited, [&] { m_errors->ShowError(QStringLiteral("The file cannot be read.")); });
    } else if (window == QLatin1String("web page screen")) {
        HttpTestServer server;
        const QByteArray colour = kPageColour.name().toLatin1();
        server.answer("/page.html",
                      {200, "OK",
                       "<!DOCTYPE html><html><body style=\"margin:0;background:" + colour +
                           "\"></body></html>",
                       {{"Content-Type", "text/html"}}});
        tablet.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tablet, 10000));
        // Turned on, the desktop shows; the password window's right answer shows the web
        // page screen over it.
        QTest::mouseClick(FindControl(tablet, "powerButton"), Qt::LeftButton);
        QCOMPARE(tablet.State(), tablet::TabletWindow::ScreenState::Desktop);
        kit::WebPageLink& page = *tablet.WebPage();
        page.Navigate(QString::fromLatin1(server.base() + "/page.html"));
        page.ShowScreen();
        // The page's colour fills the browser's part of the screen.
        QElapsedTimer waited;
        waited.start();
        int shown = 0;
        while (waited.elapsed() < 40000 && (shown = Count(Screenshot(), kPageColour)) < 20000)
            QTest::qWait(300);
        if (const QString folder = qEnvironmentVariable("AZC_SCREENSHOT_DIR"); !folder.isEmpty())
            Screenshot().save(QDir(folder).filePath(QStringLiteral("web-page-screen.png")));
        QVERIFY2(shown >= 20000, qPrintable(QStringLiteral("%1 pixels of the page").arg(shown)));
        QCOMPARE(tablet.State(), tablet::TabletWindow::ScreenState::WebPage);
        tablet.close();
        QTRY_VERIFY_WITH_TIMEOUT(!tablet.isVisible(), 5000);
    } else {
        QFAIL("no such window");
    }
    // Closed, and the program goes on: it answers events.
    QTest::qWait(200);
    QVERIFY(!QApplication::activeModalWidget());
}

// The window system is prepared as the program's start prepares it, before the application
// object is made.
int main(int argc, char** argv)
{
    platform::PrepareWindowSystem();
    QApplication application(argc, argv);
    WaylandWindowsTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "WaylandWindowsTest.moc"
