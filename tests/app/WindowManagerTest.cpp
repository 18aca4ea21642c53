// The program's windows under a real window manager: openbox on an X server of the test's
// own (tests/support/under-window-manager), once plain and once with a compositing manager
// as well. The tablet is centred and its corners show what lies behind; a drag on its
// bezel, made with the real pointer, moves it by the pointer's travel; the framed windows
// are centred by their outer frame, the one the manager gives them, and shown again after
// their close box they come back where they stood; the graphics advice window's frame
// stands at 517, 0.
#include "Backdrop.h"
#include "FakeServices.h"
#include "GameFolder.h"

#include "app/Program.h"
#include "browser/PasswordWindow.h"
#include "player/PlayerSettingsWindow.h"
#include "player/RegistrationWindow.h"
#include "readme/ReadMeWindow.h"
#include "tablet/GraphicsAdviceWindow.h"
#include "tablet/TabletWindow.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPainter>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <cstdlib>
#include <map>
#include <optional>

namespace {

// The real pointer, moved and pressed through the X server's test extension, as a hand
// on a mouse would. The event loop runs meanwhile, so the program sees every step.
bool Pointer(const QStringList& arguments)
{
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), arguments);
    QElapsedTimer waited;
    waited.start();
    while (tool.state() != QProcess::NotRunning && waited.elapsed() < 10000)
        QTest::qWait(20);
    if (tool.state() != QProcess::NotRunning) {
        tool.kill();
        tool.waitForFinished(2000);
        return false;
    }
    return tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
}

// Asks the window manager to close `window`, as its close box does.
bool CloseBox(const QWidget& window)
{
    QProcess tool;
    tool.start(QStringLiteral("wmctrl"),
               {QStringLiteral("-i"), QStringLiteral("-c"), QString::number(window.winId())});
    return tool.waitForFinished(10000) && tool.exitStatus() == QProcess::NormalExit &&
           tool.exitCode() == 0;
}

bool PointerTo(QPoint at)
{
    return Pointer({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())});
}

} // namespace

class WindowManagerTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup() { m_program.reset(); }
    void tabletCentredWithSeeThroughCorners();
    void dragOnTheBezelMovesTheTablet();
    void framedWindowsCentredByTheirOuterFrame();
    void framedWindowShownAgainKeepsItsPlace_data();
    void framedWindowShownAgainKeepsItsPlace();
    void adviceWindowFrameBesideTheSetup();

private:
    std::unique_ptr<GameFolder> m_game;
    std::unique_ptr<FakeServices> m_fakes;
    std::unique_ptr<app::Program> m_program;
};

void WindowManagerTest::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server with a window manager (tests/support/under-window-manager)");
}

void WindowManagerTest::init()
{
    m_program.reset();
    m_game = std::make_unique<GameFolder>();
    m_fakes = std::make_unique<FakeServices>();
    m_program = std::make_unique<app::Program>(m_fakes->services, m_game->dir());
}

void WindowManagerTest::tabletCentredWithSeeThroughCorners()
{
    Backdrop backdrop;
    backdrop.show();
    QVERIFY(QTest::qWaitForWindowExposed(&backdrop));

    tablet::TabletWindow& tablet = *m_program->tablet();
    tablet.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tablet));
    tablet.raise();
    // Centred by its outer size, which is its own: it has no frame.
    const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
    const QPoint centred((desktop.width() - 802) / 2, (desktop.height() - 627) / 2);
    QTRY_COMPARE(tablet.frameGeometry(), QRect(centred, QSize(802, 627)));

    // The corners show the backdrop, the bezel and the screen do not. With a compositing
    // manager the screen's picture follows a little later.
    const QPoint origin = tablet.geometry().topLeft();
    auto looksRight = [&] {
        const QImage shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
        return IsMagenta(shot.pixel(origin)) && IsMagenta(shot.pixel(origin + QPoint(801, 0))) &&
               IsMagenta(shot.pixel(origin + QPoint(0, 626))) &&
               IsMagenta(shot.pixel(origin + QPoint(801, 626))) &&
               IsMagenta(shot.pixel(origin + QPoint(3, 3))) &&
               !IsMagenta(shot.pixel(origin + QPoint(400, 300))) &&
               !IsMagenta(shot.pixel(origin + QPoint(10, 300)));
    };
    QTRY_VERIFY_WITH_TIMEOUT(looksRight(), 10000);
}

void WindowManagerTest::dragOnTheBezelMovesTheTablet()
{
    tablet::TabletWindow& tablet = *m_program->tablet();
    tablet.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tablet));
    tablet.raise();
    tablet.activateWindow();
    QTest::qWait(300);
    const QPoint before = tablet.frameGeometry().topLeft();

    // Pressed on the left bezel, the window manager takes the move over and follows the
    // pointer until the button comes up.
    const QPoint grip = before + QPoint(30, 300);
    const QPoint travel(120, 70);
    QVERIFY(PointerTo(grip));
    QTest::qWait(200);
    QVERIFY(Pointer({QStringLiteral("mousedown"), QStringLiteral("1")}));
    QTest::qWait(300);
    for (int step = 1; step <= 4; ++step) {
        QVERIFY(PointerTo(grip + travel * step / 4));
        QTest::qWait(100);
    }
    QTest::qWait(200);
    QVERIFY(Pointer({QStringLiteral("mouseup"), QStringLiteral("1")}));
    QTRY_COMPARE(tablet.frameGeometry().topLeft(), before + travel);

    // A right-button drag moves nothing.
    const QPoint after = before + travel;
    QVERIFY(PointerTo(after + QPoint(30, 300)));
    QVERIFY(Pointer({QStringLiteral("mousedown"), QStringLiteral("3")}));
    QTest::qWait(200);
    QVERIFY(PointerTo(after + QPoint(130, 380)));
    QTest::qWait(200);
    QVERIFY(Pointer({QStringLiteral("mouseup"), QStringLiteral("3")}));
    QTest::qWait(300);
    QCOMPARE(tablet.frameGeometry().topLeft(), after);
}

void WindowManagerTest::framedWindowsCentredByTheirOuterFrame()
{
    // In the order a player might meet them; the first is framed before the program has
    // seen any frame of the manager's.
    const QList<kit::FormBase*> windows = {m_program->passwordWindow(), m_program->readMeWindow(),
                                           m_program->registrationWindow(),
                                           m_program->playerSettingsWindow()};
    const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
    for (kit::FormBase* window : windows) {
        QVERIFY(window);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // As the native window has it: the widget may learn of its frame later.
        auto outer = [&] { return window->windowHandle()->frameGeometry(); };
        auto centred = [&] {
            return outer().height() > window->height() && // framed by the manager
                   std::abs(outer().left() - (desktop.width() - outer().width()) / 2) <= 1 &&
                   std::abs(outer().top() - (desktop.height() - outer().height()) / 2) <= 1;
        };
        QTRY_VERIFY2_WITH_TIMEOUT(centred(),
                                  qPrintable(QStringLiteral("%1: frame at %2, %3, %4 x %5")
                                                 .arg(window->objectName())
                                                 .arg(outer().left())
                                                 .arg(outer().top())
                                                 .arg(outer().width())
                                                 .arg(outer().height())),
                                  10000);
        window->hide();
    }
}

void WindowManagerTest::framedWindowShownAgainKeepsItsPlace_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("modal");
    QTest::newRow("password window") << QStringLiteral("passwordWindow") << true;
    QTest::newRow("read-me") << QStringLiteral("readMeWindow") << true;
    QTest::newRow("registration window") << QStringLiteral("registrationWindow") << true;
    QTest::newRow("player settings") << QStringLiteral("playerSettingsWindow") << true;
    QTest::newRow("graphics advice") << QStringLiteral("graphicsAdviceWindow") << false;
}

void WindowManagerTest::framedWindowShownAgainKeepsItsPlace()
{
    QFETCH(QString, name);
    QFETCH(bool, modal);
    const std::map<QString, kit::FormBase*> windows = {
        {QStringLiteral("passwordWindow"), m_program->passwordWindow()},
        {QStringLiteral("readMeWindow"), m_program->readMeWindow()},
        {QStringLiteral("registrationWindow"), m_program->registrationWindow()},
        {QStringLiteral("playerSettingsWindow"), m_program->playerSettingsWindow()},
        {QStringLiteral("graphicsAdviceWindow"), m_program->graphicsAdviceWindow()}};
    kit::FormBase* window = windows.at(name);
    QVERIFY(window);
    auto outer = [&] { return window->windowHandle()->frameGeometry(); };

    auto describe = [](const QRect& frame) {
        return QStringLiteral("%1, %2, %3 x %4")
            .arg(frame.left())
            .arg(frame.top())
            .arg(frame.width())
            .arg(frame.height());
    };
    QString failure;

    // Shown as the program shows it, and closed by its close box once its frame has stood
    // still for a moment: where that frame stood, or a note of what went wrong.
    auto showAndClose = [&]() -> std::optional<QRect> {
        std::optional<QRect> stood;
        auto whileShown = [&] {
            QElapsedTimer waited;
            waited.start();
            QRect last;
            int still = 0;
            while (waited.elapsed() < 10000 && still < 5) {
                QTest::qWait(100);
                const QRect now = window->isVisible() && window->windowHandle()->isExposed()
                                      ? outer()
                                      : QRect();
                const bool framed = now.height() > window->height();
                still = framed && now == last ? still + 1 : 0;
                last = now;
            }
            if (still >= 5)
                stood = last;
            else
                failure = QStringLiteral("frame at %1").arg(describe(outer()));
            if (!CloseBox(*window))
                window->hide();
        };
        if (modal) {
            QTimer::singleShot(0, window, whileShown);
            window->exec();
        } else {
            window->show();
            whileShown();
            QElapsedTimer waited;
            waited.start();
            while (window->isVisible() && waited.elapsed() < 5000)
                QTest::qWait(50);
        }
        return stood;
    };
    const std::optional<QRect> first = showAndClose();
    QVERIFY2(first, qPrintable(QStringLiteral("first showing: ") + failure));
    QVERIFY(!window->isVisible());
    // Shown again and closed again, three times: its frame comes back where it stood.
    for (int showing = 2; showing <= 4; ++showing) {
        const std::optional<QRect> again = showAndClose();
        QVERIFY2(again, qPrintable(QStringLiteral("showing %1: %2").arg(showing).arg(failure)));
        QVERIFY2(again->size() == first->size() &&
                     (again->topLeft() - first->topLeft()).manhattanLength() <= 1,
                 qPrintable(QStringLiteral("showing %1: frame at %2, was at %3")
                                .arg(showing)
                                .arg(describe(*again), describe(*first))));
    }
}

void WindowManagerTest::adviceWindowFrameBesideTheSetup()
{
    tablet::GraphicsAdviceWindow& advice = *m_program->graphicsAdviceWindow();
    advice.show();
    QVERIFY(QTest::qWaitForWindowExposed(&advice));
    QTRY_COMPARE(advice.frameGeometry().topLeft(), QPoint(517, 0));
    QVERIFY(advice.frameGeometry().height() > advice.height());
}

QTEST_MAIN(WindowManagerTest)
#include "WindowManagerTest.moc"
