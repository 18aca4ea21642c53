// The real program on a Wayland desktop: Weston, the reference compositor, on its headless
// output with a plain magenta background, screenshots taken through its screenshooter.
// Qt picks its Wayland plugin by itself (no QT_QPA_PLATFORM), also where an X display is
// named too. The tablet's corners show the background, its body does not, at one and at
// two screen pixels to each window pixel, and at one and a half (Qt's own scale factor:
// the compositor offers whole scales only), with no dark fringe along the outline; started
// outside a game folder, the program asks
// for one and keeps running, although that compositor offers no keyboard nor pointer.
#include "Backdrop.h"
#include "GameFolder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLibraryInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <cstdlib>

namespace {

// A Weston compositor of the test's own, on a private runtime folder, ended with it.
class Weston {
public:
    Weston(int scale, const QString& weston)
    {
        QFile(m_runtime.path())
            .setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QString config = m_runtime.filePath(QStringLiteral("weston.ini"));
        QFile ini(config);
        if (ini.open(QIODevice::WriteOnly))
            ini.write("[core]\nidle-time=0\n"
                      "[shell]\nbackground-color=0xffff00ff\npanel-position=none\n"
                      "locking=false\nanimation=none\nstartup-animation=none\n");
        ini.close();
        m_process.setProcessEnvironment(environment());
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        // The output's pixels: a 1920 x 1080 desktop at the given scale. --debug lets the
        // screenshooter in.
        m_process.start(
            weston, {QStringLiteral("--backend=headless-backend.so"),
                     QStringLiteral("--use-pixman"), QStringLiteral("--width=%1").arg(1920 * scale),
                     QStringLiteral("--height=%1").arg(1080 * scale),
                     QStringLiteral("--scale=%1").arg(scale), QStringLiteral("--socket=azc"),
                     QStringLiteral("--config=%1").arg(config), QStringLiteral("--debug")});
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 10000 && m_process.state() != QProcess::NotRunning &&
               !QFile::exists(m_runtime.filePath(QStringLiteral("azc"))))
            QTest::qWait(50);
        // The shell client draws the background a moment after the socket is there.
        m_ready = QFile::exists(m_runtime.filePath(QStringLiteral("azc"))) &&
                  m_process.state() == QProcess::Running;
    }
    ~Weston()
    {
        m_process.terminate();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
        m_process.waitForFinished(2000);
    }
    bool ready() const { return m_ready; }
    QByteArray log() { return m_process.readAll(); }

    // What a client of this compositor gets: its display, and no platform named.
    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
        env.insert(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("azc"));
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        env.remove(QStringLiteral("QT_IM_MODULE"));
        env.remove(QStringLiteral("DISPLAY"));
        return env;
    }

    // The whole output, as the screenshooter saves it; null when it could not.
    QImage shoot()
    {
        QTemporaryDir folder;
        QProcess shooter;
        shooter.setProcessEnvironment(environment());
        shooter.setWorkingDirectory(folder.path());
        shooter.start(QStringLiteral("weston-screenshooter"), {});
        if (!shooter.waitForFinished(10000)) {
            shooter.kill();
            shooter.waitForFinished(2000);
            return {};
        }
        const QStringList shots = QDir(folder.path()).entryList({QStringLiteral("*.png")});
        return shots.isEmpty() ? QImage() : QImage(folder.filePath(shots.first()));
    }

private:
    QTemporaryDir m_runtime;
    QProcess m_process;
    bool m_ready = false;
};

bool IsBackground(const QImage& shot, QPoint at)
{
    return (shot.pixel(at) & 0xffffff) == (kMagentaBackground & 0xffffff);
}

// The program, started with `arguments` in `folder` on the compositor, ended with it.
class Tablet {
public:
    Tablet(const QProcessEnvironment& env, const QString& folder, const QStringList& arguments)
    {
        m_process.setProcessEnvironment(env);
        m_process.setWorkingDirectory(folder);
        m_process.setProcessChannelMode(QProcess::ForwardedChannels);
        m_process.start(QStringLiteral(AZC_TABLET_EXE), arguments);
        m_process.waitForStarted(10000);
    }
    ~Tablet()
    {
        m_process.terminate();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
        m_process.waitForFinished(2000);
    }
    QProcess& process() { return m_process; }

private:
    QProcess m_process;
};

} // namespace

class WaylandTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cornersShowTheDesktopBehind_data();
    void cornersShowTheDesktopBehind();
    void aStartOutsideAGameFolderAsksAndKeepsRunning();

private:
    QString m_weston;
};

void WaylandTest::initTestCase()
{
    m_weston = QStandardPaths::findExecutable(QStringLiteral("weston"));
    if (m_weston.isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("weston-screenshooter")).isEmpty())
        QSKIP("needs Weston (Debian's weston package)");
    if (QDir(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms"))
            .entryList({QStringLiteral("libqwayland*")})
            .isEmpty())
        QSKIP("needs Qt's Wayland plugin (qt6-wayland)");
}

void WaylandTest::cornersShowTheDesktopBehind_data()
{
    QTest::addColumn<int>("scale");
    QTest::addColumn<bool>("withX");
    QTest::addColumn<QString>("factor"); // QT_SCALE_FACTOR, on top of the output's scale
    QTest::newRow("scale 1") << 1 << false << QString();
    QTest::newRow("scale 2") << 2 << false << QString();
    // Between the picture sets: the finer set reduced, the outline at the screen's pixels.
    QTest::newRow("scale 1, Qt's factor 1.5") << 1 << false << QStringLiteral("1.5");
    QTest::newRow("scale 1, Qt's factor 1.25") << 1 << false << QStringLiteral("1.25");
    // Qt takes the Wayland display although an X display is named as well.
    QTest::newRow("scale 1, X display named too") << 1 << true << QString();
    QTest::newRow("scale 2, X display named too") << 2 << true << QString();
}

void WaylandTest::cornersShowTheDesktopBehind()
{
    QFETCH(int, scale);
    QFETCH(bool, withX);
    QFETCH(QString, factor);
    // Screen pixels to each window pixel, and the tolerance of a size in screen pixels.
    const qreal ratio = scale * (factor.isEmpty() ? 1.0 : factor.toDouble());
    const int slack = int(std::ceil(ratio));
    QProcessEnvironment env;
    Weston weston(scale, m_weston);
    QVERIFY2(weston.ready(), weston.log().constData());
    env = weston.environment();
    if (withX) {
        const QByteArray display = qgetenv("DISPLAY");
        if (display.isEmpty())
            QSKIP("no X display to name as well");
        env.insert(QStringLiteral("DISPLAY"), QString::fromLocal8Bit(display));
    }
    GameFolder game;
    game.write(QStringLiteral("AzureCrypt.exe"), "stand-in");
    env.insert(QStringLiteral("XDG_CACHE_HOME"), game.cachePath());
    if (!factor.isEmpty())
        env.insert(QStringLiteral("QT_SCALE_FACTOR"), factor);
    Tablet tablet(env, game.path(), {QStringLiteral("--game-folder"), game.path()});

    // The tablet is the only window: what is not background is the tablet.
    QImage shot;
    QRect drawn;
    const QSize size(qRound(802 * ratio), qRound(627 * ratio));
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 20000 && tablet.process().state() == QProcess::Running) {
        shot = weston.shoot();
        drawn = shot.isNull() ? QRect() : DrawnOverMagenta(shot);
        // Drawn whole: as wide as the outline, the power button's ring in place.
        if (std::abs(drawn.width() - size.width()) <= slack &&
            std::abs(drawn.height() - size.height()) <= slack)
            break;
        QTest::qWait(250);
    }
    QVERIFY2(tablet.process().state() == QProcess::Running, "the program ended");
    QVERIFY2(!shot.isNull(), "no screenshot");
    QVERIFY2(std::abs(drawn.width() - size.width()) <= slack &&
                 std::abs(drawn.height() - size.height()) <= slack,
             qPrintable(QStringLiteral("drawn %1 x %2 at %3, %4")
                            .arg(drawn.width())
                            .arg(drawn.height())
                            .arg(drawn.x())
                            .arg(drawn.y())));

    // Each corner of the tablet's rectangle, and a few pixels in along the diagonal, is
    // the desktop; the bezel and the screen are not.
    const QPoint corners[] = {drawn.topLeft(), drawn.topRight(), drawn.bottomLeft(),
                              drawn.bottomRight()};
    const QPoint inward[] = {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
    for (int i = 0; i < 4; ++i)
        for (int step : {0, 3, 6})
            QVERIFY2(IsBackground(shot, corners[i] + inward[i] * qRound(step * ratio)),
                     qPrintable(QStringLiteral("corner %1, %2 pixels in").arg(i).arg(step)));
    QVERIFY(!IsBackground(shot, drawn.center()));
    QVERIFY(!IsBackground(shot, drawn.topLeft() + QPoint(10, 300) * ratio));
    QVERIFY(!IsBackground(shot, drawn.topLeft() + QPoint(790, 300) * ratio));

    // The outline's outermost pixel on each row is the rim's, in the colours it has at
    // a set's own scale: dark there only where the rim itself is, along the bottom
    // corners' shadow (under 4 % of the rows' ends at scales 1 and 2). The finer set
    // reduced with the black outside its outline in it made twice as many, a dark fringe.
    int ends = 0, dark = 0;
    for (int y = drawn.top() + 4 * slack; y <= drawn.bottom() - 4 * slack; ++y) {
        int left = drawn.left(), right = drawn.right();
        while (left < right && IsBackground(shot, {left, y}))
            ++left;
        while (right > left && IsBackground(shot, {right, y}))
            --right;
        for (int x : {left, right}) {
            ++ends;
            dark += qGray(shot.pixel(x, y)) < 60;
        }
    }
    QVERIFY2(dark * 100 <= ends * 5,
             qPrintable(QStringLiteral("%1 of %2 ends of rows dark").arg(dark).arg(ends)));
}

void WaylandTest::aStartOutsideAGameFolderAsksAndKeepsRunning()
{
    Weston weston(1, m_weston);
    QVERIFY2(weston.ready(), weston.log().constData());
    QTemporaryDir home, elsewhere;
    QProcessEnvironment env = weston.environment();
    // No folder remembered from an earlier start: the program asks.
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
    Tablet tablet(env, elsewhere.path(), {});

    // The folder question is on the desktop, its text field drawn with focus.
    QElapsedTimer waited;
    waited.start();
    QRect drawn;
    while (waited.elapsed() < 15000 && tablet.process().state() == QProcess::Running) {
        const QImage shot = weston.shoot();
        drawn = shot.isNull() ? QRect() : DrawnOverMagenta(shot);
        if (drawn.width() > 200 && drawn.height() > 100)
            break;
        QTest::qWait(250);
    }
    QVERIFY2(drawn.width() > 200 && drawn.height() > 100, "the folder question did not show");
    // Still asking several seconds on, as the text cursor blinks.
    QTest::qWait(qMax<qint64>(0, 8000 - waited.elapsed()));
    QCOMPARE(tablet.process().state(), QProcess::Running);
    QVERIFY(!weston.shoot().isNull());
    QTest::qWait(500);
    QCOMPARE(tablet.process().state(), QProcess::Running);
}

QTEST_MAIN(WaylandTest)
#include "WaylandTest.moc"
