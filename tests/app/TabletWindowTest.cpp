// The tablet as a real window on an X server: its corners are see-through, its power
// button turns it on, and dragging the skin moves it.
#include "FakeServices.h"
#include "GameFolder.h"

#include "app/Program.h"
#include "kit/ImageControl.h"
#include "tablet/Skin.h"
#include "tablet/TabletWindow.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

namespace {
// A plain magenta window behind the tablet: whatever of it shows through the tablet's
// outline is see-through there.
class Backdrop : public QWidget {
public:
    Backdrop() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
    {
        setGeometry(QGuiApplication::primaryScreen()->geometry());
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Qt::magenta); }
};

bool isMagenta(QRgb pixel)
{
    return qRed(pixel) > 200 && qGreen(pixel) < 60 && qBlue(pixel) > 200;
}
} // namespace

class TabletWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs a real window on an X server");
    }
    void cornersAreSeeThroughAndThePowerButtonWorks();
    void draggingTheSkinMovesTheWindow();
    void theIconFollowsTheFirstFrame();
};

void TabletWindowTest::cornersAreSeeThroughAndThePowerButtonWorks()
{
    GameFolder game;
    FakeServices fakes;
    Backdrop backdrop;
    backdrop.show();
    QVERIFY(QTest::qWaitForWindowExposed(&backdrop));

    app::Program program(fakes.services, game.dir());
    tablet::TabletWindow& tablet = *program.tablet();
    tablet.move(100, 100);
    tablet.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tablet));
    tablet.raise();
    QTest::qWait(300);

    const QPoint origin = tablet.geometry().topLeft();
    QImage shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    QVERIFY(isMagenta(shot.pixel(origin + QPoint(0, 0))));     // top-left corner
    QVERIFY(isMagenta(shot.pixel(origin + QPoint(801, 626)))); // bottom-right corner
    QVERIFY(isMagenta(shot.pixel(origin + QPoint(3, 3))));
    QVERIFY(!isMagenta(shot.pixel(origin + QPoint(400, 300)))); // the dark screen
    QVERIFY(!isMagenta(shot.pixel(origin + QPoint(10, 300))));  // the bezel

    QTest::mouseClick(tablet.findChild<QWidget*>("powerButton"), Qt::LeftButton);
    QVERIFY(tablet.findChild<QWidget*>("desktop")->isVisible());
    QTest::qWait(200);
    shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    const QRgb screen = shot.pixel(origin + QPoint(81 + 600, 72 + 300));
    // The desktop's paper is light where the empty screen was dark.
    QVERIFY2(qGray(screen) > 80, qPrintable(QString::number(qGray(screen))));
}

void TabletWindowTest::draggingTheSkinMovesTheWindow()
{
    GameFolder game;
    FakeServices fakes;
    app::Program program(fakes.services, game.dir());
    tablet::TabletWindow& tablet = *program.tablet();
    tablet.move(200, 150);
    tablet.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tablet));
    const QPoint before = tablet.pos();

    QWidget* skin = tablet.findChild<QWidget*>("skin");
    QVERIFY(skin);
    QTest::mousePress(skin, Qt::LeftButton, {}, QPoint(30, 300));
    QTest::mouseMove(skin, QPoint(70, 330));
    QTest::mouseRelease(skin, Qt::LeftButton, {}, QPoint(70, 330));
    QTRY_COMPARE(tablet.pos(), before + QPoint(40, 30));

    // Other buttons move nothing.
    QTest::mousePress(skin, Qt::RightButton, {}, QPoint(30, 300));
    QTest::mouseMove(skin, QPoint(90, 390));
    QTest::mouseRelease(skin, Qt::RightButton, {}, QPoint(90, 390));
    QTest::qWait(100);
    QCOMPARE(tablet.pos(), before + QPoint(40, 30));

    // Once a screen is on view, presses on it belong to the screen; the power button
    // never moves the window either.
    tablet.findChild<QWidget*>("desktop")->show();
    for (const char* name : {"desktopBackground", "powerButton"}) {
        QWidget* target = tablet.findChild<QWidget*>(name);
        QTest::mousePress(target, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseMove(target, QPoint(35, 25));
        QTest::mouseRelease(target, Qt::LeftButton, {}, QPoint(35, 25));
    }
    QTest::qWait(100);
    QCOMPARE(tablet.pos(), before + QPoint(40, 30));
}

// The icon's pictures are decoded for the window system only once the skin has been
// drawn, so that they do not hold up the first frame; the window has it right after.
void TabletWindowTest::theIconFollowsTheFirstFrame()
{
    GameFolder game;
    FakeServices fakes;
    app::Program program(fakes.services, game.dir());
    tablet::TabletWindow& tablet = *program.tablet();
    QVERIFY(tablet.windowIcon().isNull());
    // The program sets its own icon on this signal, once the tablet has one.
    QSignalSpy drawn(&tablet, &tablet::TabletWindow::firstFrameDrawn);
    tablet.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tablet));
    QTRY_COMPARE(drawn.count(), 1);
    QVERIFY(!tablet.windowIcon().isNull());
    QCOMPARE(tablet.windowIcon().availableSizes(),
             (QList<QSize>{{32, 32}, {64, 64}, {128, 128}}));
}

QTEST_MAIN(TabletWindowTest)
#include "TabletWindowTest.moc"
