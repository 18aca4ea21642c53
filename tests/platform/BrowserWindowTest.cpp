// The real browser in a real window on an X server: the module is loaded on the first
// browser control, and the page a local server sends shows on screen.
#include "PageServer.h"

#include "platform/BrowserModule.h"
#include "platform/Module.h"
#include "platform/SystemServices.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QOpenGLContext>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <pwd.h>
#include <unistd.h>

namespace {

// A page that is one block of `colour` from edge to edge, with a line of text at the top
// (where the colour is not looked at): the text shows that the engine lays out and
// draws type, not only a background.
QByteArray BlockPage(const char* colour)
{
    return QByteArray("<!DOCTYPE html><html><head><style>html,body{margin:0;height:100%;"
                      "background:") +
           colour +
           ";}h1{margin:0;padding:12px;font:bold 24px sans-serif;color:#fff}</style></head>"
           "<body><h1>A page from the test server</h1></body></html>";
}

// The colour the X server shows in the middle of `widget`.
QColor ShownColour(const QWidget& widget)
{
    const QPoint centre = widget.mapToGlobal(widget.rect().center());
    const QImage shot =
        QGuiApplication::primaryScreen()->grabWindow(0, centre.x(), centre.y(), 1, 1).toImage();
    return shot.isNull() ? QColor() : shot.pixelColor(0, 0);
}

// Whether the top band of `widget`, where the page's heading stands, shows white type.
bool ShowsHeading(const QWidget& widget)
{
    const QPoint corner = widget.mapToGlobal(QPoint(0, 0));
    const QImage band = QGuiApplication::primaryScreen()
                            ->grabWindow(0, corner.x(), corner.y(), widget.width(), 48)
                            .toImage();
    int white = 0;
    for (int y = 0; y < band.height(); ++y)
        for (int x = 0; x < band.width(); ++x)
            white += qGray(band.pixel(x, y)) > 230;
    return white > 100;
}

bool Near(const QColor& a, const QColor& b)
{
    return qAbs(a.red() - b.red()) < 8 && qAbs(a.green() - b.green()) < 8 &&
           qAbs(a.blue() - b.blue()) < 8;
}

QByteArray MappedFiles()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) ? maps.readAll() : QByteArray();
}

// Whoever started the test may have decided about the sandbox already.
const bool g_sandboxChosenByCaller = qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX");

} // namespace

class BrowserWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs a real window on an X server");
    }
    void showsThePagesItIsSentTo();
    void keepsItsSandboxForOtherUsers();
    void controlMayOutliveItsWindowOrNot();
};

void BrowserWindowTest::showsThePagesItIsSentTo()
{
    PageServer server;
    server.addPage("/blue.html", "text/html", BlockPage("#1060e0"));
    server.addPage("/green.html", "text/html", BlockPage("#20a040"));

    QWidget window;
    window.resize(560, 400);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(!platform::ModuleLoaded<platform::BrowserModule>());
    QVERIFY(!QOpenGLContext::globalShareContext());

    auto browser = platform::MakeSystemBrowser();
    std::unique_ptr<platform::BrowserView> view = browser->CreateView(&window);
    QVERIFY(platform::ModuleLoaded<platform::BrowserModule>());
    QVERIFY(MappedFiles().contains("libQt6WebEngineCore"));
    // What the engine draws through, made only now.
    if (!qEnvironmentVariableIsSet("AZC_EXPERIMENT"))
        QVERIFY(QOpenGLContext::globalShareContext());
    if (::geteuid() == 0)
        QVERIFY(qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"));

    QWidget* control = view->widget();
    QCOMPARE(control->parentWidget(), &window);
    QCOMPARE(control->focusPolicy() & Qt::TabFocus, 0);
    control->setGeometry(20, 20, 520, 360);
    control->show();

    view->Navigate(server.url("/blue.html"));
    QCOMPARE(view->RequestedUrl(), server.url("/blue.html"));
    QTRY_VERIFY_WITH_TIMEOUT(Near(ShownColour(*control), QColor("#1060e0")), 30000);
    QVERIFY(server.requests().contains("/blue.html"));
    QTRY_VERIFY_WITH_TIMEOUT(ShowsHeading(*control), 15000);
    // On request, a picture of the window as the X server shows it, to look at.
    if (const QString folder = qEnvironmentVariable("AZC_SCREENSHOT_DIR"); !folder.isEmpty()) {
        const QString file = QDir(folder).filePath(QStringLiteral("browser-page.png"));
        QVERIFY(QGuiApplication::primaryScreen()->grabWindow(window.winId()).save(file));
        qInfo("screenshot: %s", qPrintable(file));
    }

    // Sent on: the same control shows the next page in place of the first.
    view->Navigate(server.url("/green.html"));
    QTRY_VERIFY_WITH_TIMEOUT(Near(ShownColour(*control), QColor("#20a040")), 30000);
    QCOMPARE(view->RequestedUrl(), server.url("/green.html"));
}

// Players do not run as root: for them the engine keeps its sandbox, and pages still show.
// The page test runs again, in a process of an ordinary user on the same X server.
void BrowserWindowTest::keepsItsSandboxForOtherUsers()
{
    if (::geteuid() != 0)
        QSKIP("runs as an ordinary user already (the page test covers it)");
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    const passwd* nobody = ::getpwnam("nobody");
    if (setpriv.isEmpty() || !nobody)
        QSKIP("needs setpriv and the user nobody to run as an ordinary user");

    // A home and runtime folder of the user's own, and the X server's cookie where the
    // user can read it.
    QTemporaryDir home;
    QVERIFY(home.isValid());
    QVERIFY(::chown(QFile::encodeName(home.path()).constData(), nobody->pw_uid, nobody->pw_gid) ==
            0);
    QTemporaryDir shared;
    QFile::setPermissions(shared.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                             QFile::ReadOther | QFile::ExeOther);
    const QString cookie = shared.filePath(QStringLiteral("Xauthority"));
    if (qEnvironmentVariableIsSet("XAUTHORITY")) {
        QVERIFY(QFile::copy(qEnvironmentVariable("XAUTHORITY"), cookie));
        QFile::setPermissions(cookie, QFile::ReadOwner | QFile::ReadOther);
    }

    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"));
    environment.remove(QStringLiteral("AZC_SCREENSHOT_DIR"));
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
    environment.insert(QStringLiteral("XAUTHORITY"), cookie);
    run.setProcessEnvironment(environment);
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.setWorkingDirectory(home.path());
    const QStringList asNobody{QStringLiteral("--reuid=%1").arg(nobody->pw_uid),
                               QStringLiteral("--regid=%1").arg(nobody->pw_gid),
                               QStringLiteral("--clear-groups")};
    run.start(setpriv, asNobody + QStringList{QStringLiteral("test"), QStringLiteral("-x"),
                                              QCoreApplication::applicationFilePath()});
    QVERIFY(run.waitForFinished());
    if (run.exitCode() != 0)
        QSKIP("this test program lies where the user nobody cannot run it");

    run.start(setpriv, asNobody + QStringList{QCoreApplication::applicationFilePath(),
                                              QStringLiteral("showsThePagesItIsSentTo")});
    QVERIFY(run.waitForFinished(90000));
    const QByteArray output = run.readAll();
    QVERIFY2(run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0, output.constData());
    QVERIFY2(output.contains("PASS   : BrowserWindowTest::showsThePagesItIsSentTo()"),
             output.constData());
    QVERIFY2(!output.contains("no-sandbox") && !output.contains("without its sandbox"),
             output.constData());
}

void BrowserWindowTest::controlMayOutliveItsWindowOrNot()
{
    auto browser = platform::MakeSystemBrowser();
    {
        // The usual order: the screen lets its control go before the window goes.
        QWidget window;
        auto view = browser->CreateView(&window);
        QPointer<QWidget> control = view->widget();
        view.reset();
        QVERIFY(!control);
    }
    {
        // The window goes first and takes the control along; the handle is still safe.
        auto window = std::make_unique<QWidget>();
        auto view = browser->CreateView(window.get());
        window.reset();
        QVERIFY(!view->widget());
        view->Navigate(QUrl("http://127.0.0.1:9/"));
        QCOMPARE(view->RequestedUrl(), QUrl("http://127.0.0.1:9/"));
    }
}

QTEST_MAIN(BrowserWindowTest)
#include "BrowserWindowTest.moc"
