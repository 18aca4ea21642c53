// The tablet in a real window on an X server, used with the keyboard alone: keys typed on
// its window turn it on, walk to the read-me, open it, read it to the end and close it,
// and reach the game screen and leave it again. The focus mark is on the screen.
#include "FakeServices.h"
#include "GameFolder.h"

#include "app/Program.h"
#include "readme/ReadMeWindow.h"
#include "tablet/TabletWindow.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace {

void Type(QWindow* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(window, key, modifiers);
    QCoreApplication::processEvents();
}

QString Focused(const QWidget& window)
{
    return window.focusWidget() ? window.focusWidget()->objectName() : QString();
}

} // namespace

class KeyboardOnlyTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs a real window on an X server");
    }
    void tabletWithTheKeyboardAlone();
};

void KeyboardOnlyTest::tabletWithTheKeyboardAlone()
{
    GameFolder game;
    game.write("Music/100.mp3", "music");
    FakeServices fakes;
    app::Program program(fakes.services, game.dir());
    tablet::TabletWindow& tablet = *program.tablet();
    readme::ReadMeWindow& readMe = *program.readMeWindow();
    tablet.show();
    tablet.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&tablet));
    QWindow* keyboard = tablet.windowHandle();
    const auto shown = [&](const char* name) {
        return tablet.findChild<QWidget*>(name)->isVisible();
    };

    // On: the first key shows where the focus is (the power button, the only control of
    // the dark tablet), the next presses it.
    Type(keyboard, Qt::Key_Tab);
    QCOMPARE(Focused(tablet), QString("powerButton"));
    QVERIFY(!shown("desktop"));
    Type(keyboard, Qt::Key_Space);
    QVERIFY(shown("desktop"));

    // To the read-me icon, which names itself in the caption; the mark is on the screen.
    auto* caption = tablet.findChild<QLabel*>("hoverCaption");
    for (int i = 0; i < 15 && Focused(tablet) != "readMeIcon"; ++i)
        Type(keyboard, Qt::Key_Tab);
    QCOMPARE(Focused(tablet), QString("readMeIcon"));
    QVERIFY(caption->isVisible());
    QCOMPARE(caption->text(), QString("\"Read me\" file"));
    QTest::qWait(100);
    QWidget* icon = tablet.focusWidget();
    const QPoint corner = icon->mapToGlobal(QPoint(0, 0)) - QPoint(2, 2);
    const QImage ring =
        QGuiApplication::primaryScreen()->grabWindow(0, corner.x(), corner.y(), 40, 2).toImage();
    int dark = 0, light = 0;
    for (int x = 0; x < ring.width(); ++x) {
        dark += qGray(ring.pixel(x, 0)) < 40;
        light += qGray(ring.pixel(x, 0)) > 215;
    }
    QVERIFY(dark > 0 && light > 0);

    // Opened, read to the end, and closed, all from the keyboard.
    bool opened = false;
    int topAtTheEnd = 0;
    QTimer poll;
    poll.setInterval(10);
    connect(&poll, &QTimer::timeout, &readMe, [&] {
        if (!readMe.isVisible() || !readMe.windowHandle()->isExposed())
            return;
        poll.stop();
        opened = true;
        QWindow* reader = readMe.windowHandle();
        Type(reader, Qt::Key_PageDown);
        Type(reader, Qt::Key_End);
        topAtTheEnd = readMe.findChild<QWidget*>("readMePicture")->y();
        Type(reader, Qt::Key_F4, Qt::AltModifier);
    });
    poll.start();
    Type(keyboard, Qt::Key_Return); // returns once the read-me has closed again
    QVERIFY(opened);
    QCOMPARE(topAtTheEnd, -4200);
    QVERIFY(!readMe.isVisible());
    QCOMPARE(fakes.music.log.mid(2), (QStringList{"Open", "Play", "Stop", "Close"}));

    // The game screen, reached and left. (Without a window manager on the server, no one
    // gives the tablet the keyboard back when the read-me closes; a window manager does.)
    if (!tablet.isActiveWindow())
        tablet.activateWindow();
    QTRY_VERIFY(tablet.isActiveWindow());
    for (int i = 0; i < 15 && Focused(tablet) != "gameIcon"; ++i)
        Type(keyboard, Qt::Key_Tab);
    QCOMPARE(Focused(tablet), QString("gameIcon"));
    Type(keyboard, Qt::Key_Return);
    QVERIFY(shown("gameScreen"));
    QVERIFY(!shown("desktop"));
    Type(keyboard, Qt::Key_Escape);
    QVERIFY(shown("desktop"));
    QCOMPARE(Focused(tablet), QString("gameIcon"));
    QVERIFY(tablet.isVisible()); // and Escape on the desktop leaves it on
    Type(keyboard, Qt::Key_Escape);
    QVERIFY(tablet.isVisible());
    QVERIFY(shown("desktop"));
}

QTEST_MAIN(KeyboardOnlyTest)
#include "KeyboardOnlyTest.moc"
