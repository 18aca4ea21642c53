// The read-me window: the wheel and the keys within its limits, the place kept between
// openings, the space key as the music's switch, the steps around the music when the
// read-me icon is clicked (with a player that records what it is asked), and the text
// assistive tools read in place of the picture.
#include "ReadmeFixture.h"

#include "art/Art.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QTest>

class ReadmeWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void wheel_data();
    void wheel();
    void wheelMovesThePictureWithoutDrawingItAnew();
    void placeIsKeptAcrossOpenings();
    void keys_data();
    void keys();
    void scrollKeys_data();
    void scrollKeys();
    void systemCloseKeyClosesIt();
    void givesItsTextToAssistiveTools();
    void openingPlaysTheMusicAroundTheWindow();
    void musicThatCannotBeOpened_data();
    void musicThatCannotBeOpened();
    void musicComesFromTheGameFolderWhereverTheProgramWorks_data();
    void musicComesFromTheGameFolderWhereverTheProgramWorks();
};

void ReadmeWindowTest::wheel_data()
{
    // Rotations as the platform delivers them: "amount" or "amount*times", in order.
    QTest::addColumn<QString>("rotations");
    QTest::addColumn<int>("top");
    QTest::newRow("one notch down") << "-120" << -10;
    QTest::newRow("up at the top") << "120" << 0;
    QTest::newRow("down and up") << "-120*3 120" << -20;
    QTest::newRow("420 notches to the bottom") << "-120*420" << -4200;
    QTest::newRow("down at the bottom") << "-120*425" << -4200;
    QTest::newRow("420 down and 420 up") << "-120*420 120*420" << 0;
    QTest::newRow("up from the bottom") << "-120*430 120" << -4190;
    QTest::newRow("a fast wheel: two notches at once") << "-240" << -20;
    QTest::newRow("small amounts short of a notch") << "-40 -40 -39" << 0;
    QTest::newRow("small amounts making a notch") << "-40 -40 -40" << -10;
    QTest::newRow("remainder kept for the next") << "-200 -40" << -20;
    QTest::newRow("opposite amounts cancel") << "-100 60 -80" << -10;
    QTest::newRow("remainder kept upwards") << "-120*5 100 20" << -40;
    QTest::newRow("a touchpad's trickle") << "-15*64" << -80;
}

void ReadmeWindowTest::wheel()
{
    QFETCH(QString, rotations);
    QFETCH(int, top);
    Readme r;
    for (const QString& part : rotations.split(' ')) {
        const QStringList amountTimes = part.split('*');
        const int times = amountTimes.size() > 1 ? amountTimes[1].toInt() : 1;
        for (int i = 0; i < times; ++i) {
            r.wheel(amountTimes[0].toInt());
            QVERIFY2(r.top() <= 0 && r.top() >= -4200 && r.top() % 10 == 0,
                     qPrintable(QString::number(r.top())));
        }
    }
    QCOMPARE(r.top(), top);
    // Only the picture's place changes.
    QCOMPARE(r.picture()->x(), 0);
    QCOMPARE(r.picture()->size(), QSize(800, 4855));
    // A sideways wheel is not the window's business.
    r.wheel(-120 * 5, true);
    QCOMPARE(r.top(), top);
}

namespace {
// Adds up the area the picture was asked to paint.
struct PaintedArea : QObject {
    qint64 pixels = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            for (const QRect& r : static_cast<QPaintEvent*>(event)->region())
                pixels += qint64(r.width()) * r.height();
        return false;
    }
};
} // namespace

void ReadmeWindowTest::wheelMovesThePictureWithoutDrawingItAnew()
{
    Readme r;
    PaintedArea painted;
    r.picture()->installEventFilter(&painted);
    r.readMe->show();
    QVERIFY(QTest::qWaitForWindowExposed(r.readMe));
    QTRY_VERIFY(painted.pixels > 0);
    const qint64 whole = painted.pixels; // the visible part of the picture, drawn once
    QCOMPARE(whole, qint64(800) * 654);

    painted.pixels = 0;
    r.wheel(-120);
    QCOMPARE(r.top(), -10);
    QTRY_VERIFY(painted.pixels > 0);
    QTest::qWait(50);
    // The window's buffer is shifted; only the strip that came into view is drawn.
    QVERIFY2(painted.pixels <= 800 * 10, qPrintable(QString::number(painted.pixels)));
    r.readMe->hide();
}

void ReadmeWindowTest::placeIsKeptAcrossOpenings()
{
    Readme r;
    r.game.write("Music/100.mp3", "music");
    QVERIFY(r.open([&] {
        for (int i = 0; i < 7; ++i)
            r.wheel(-120);
    }));
    QCOMPARE(r.top(), -70);
    int topWhenShownAgain = 0;
    QVERIFY(r.open([&] { topWhenShownAgain = r.top(); }));
    QCOMPARE(topWhenShownAgain, -70);
    // The music starts from the beginning again: opened anew, then played.
    QCOMPARE(r.fakes.music.log.mid(r.fakes.music.log.size() - 4),
             (QStringList{"Open", "Play", "Stop", "Close"}));
}

void ReadmeWindowTest::keys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("repeated");
    QTest::addColumn<QStringList>("calls"); // of the player, pressing the key three times
    QTest::newRow("space") << int(Qt::Key_Space) << " " << false
                           << QStringList{"Stop", "Play", "Stop"};
    QTest::newRow("space held down")
        << int(Qt::Key_Space) << " " << true << QStringList{"Stop", "Play", "Stop"};
    QTest::newRow("a letter") << int(Qt::Key_A) << "a" << false << QStringList{};
    QTest::newRow("Escape") << int(Qt::Key_Escape) << "\x1b" << false << QStringList{};
    QTest::newRow("Enter") << int(Qt::Key_Return) << "\r" << false << QStringList{};
    QTest::newRow("a function key") << int(Qt::Key_F1) << "" << false << QStringList{};
    QTest::newRow("an arrow sideways") << int(Qt::Key_Right) << "" << false << QStringList{};
}

void ReadmeWindowTest::keys()
{
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(bool, repeated);
    QFETCH(QStringList, calls);
    Readme r;
    r.game.write("Music/100.mp3", "music");
    bool stayedOpen = true;
    QStringList heard;
    QVERIFY(r.open([&] {
        const qsizetype before = r.fakes.music.log.size();
        for (int i = 0; i < 3; ++i) {
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text, repeated && i > 0);
            QCoreApplication::sendEvent(r.readMe, &press);
        }
        heard = r.fakes.music.log.mid(before);
        stayedOpen = r.readMe->isVisible();
    }));
    QCOMPARE(heard, calls);
    QVERIFY(stayedOpen);
    QCOMPARE(r.top(), 0);
}

void ReadmeWindowTest::scrollKeys_data()
{
    // Keys as typed: "Name" or "Name*times", in order; "held" presses are repeats.
    QTest::addColumn<QString>("keys");
    QTest::addColumn<bool>("held");
    QTest::addColumn<int>("top");
    QTest::newRow("down: one notch") << "Down" << false << -10;
    QTest::newRow("up at the top") << "Up" << false << 0;
    QTest::newRow("down and up") << "Down*3 Up" << false << -20;
    QTest::newRow("down held") << "Down*5" << true << -50;
    QTest::newRow("420 notches to the bottom") << "Down*425" << false << -4200;
    QTest::newRow("page down: the window's height in steps") << "PageDown" << false << -650;
    QTest::newRow("page down to the bottom") << "PageDown*7" << false << -4200;
    QTest::newRow("page up from the bottom") << "End PageUp" << false << -3550;
    QTest::newRow("page up near the top") << "Down*3 PageUp" << false << 0;
    QTest::newRow("end") << "End" << false << -4200;
    QTest::newRow("down at the end") << "End Down" << false << -4200;
    QTest::newRow("up from the end") << "End Up" << false << -4190;
    QTest::newRow("home") << "PageDown*3 Down Home" << false << 0;
    QTest::newRow("with Ctrl: nothing") << "CtrlEnd" << false << 0;
}

void ReadmeWindowTest::scrollKeys()
{
    QFETCH(QString, keys);
    QFETCH(bool, held);
    QFETCH(int, top);
    const QMap<QString, std::pair<int, Qt::KeyboardModifiers>> named{
        {"Down", {Qt::Key_Down, {}}},
        {"Up", {Qt::Key_Up, {}}},
        {"PageDown", {Qt::Key_PageDown, {}}},
        {"PageUp", {Qt::Key_PageUp, {}}},
        {"Home", {Qt::Key_Home, {}}},
        {"End", {Qt::Key_End, {}}},
        {"CtrlEnd", {Qt::Key_End, Qt::ControlModifier}}};
    Readme r;
    r.game.write("Music/100.mp3", "music");
    QStringList heard;
    QVERIFY(r.open([&] {
        const qsizetype before = r.fakes.music.log.size();
        for (const QString& part : keys.split(' ')) {
            const QStringList nameTimes = part.split('*');
            const auto [key, modifiers] = named.value(nameTimes[0]);
            const int times = nameTimes.size() > 1 ? nameTimes[1].toInt() : 1;
            for (int i = 0; i < times; ++i) {
                QKeyEvent press(QEvent::KeyPress, key, modifiers, QString(), held && i > 0);
                QCoreApplication::sendEvent(r.readMe, &press);
                QVERIFY2(r.top() <= 0 && r.top() >= -4200 && r.top() % 10 == 0,
                         qPrintable(QString::number(r.top())));
            }
        }
        heard = r.fakes.music.log.mid(before);
    }));
    QCOMPARE(r.top(), top);
    QVERIFY(heard.isEmpty()); // the music is the space key's alone
}

void ReadmeWindowTest::systemCloseKeyClosesIt()
{
    // Where no window manager takes Alt+F4 first, the window closes itself, as its close
    // box does: the keyboard can always leave it.
    Readme r;
    r.game.write("Music/100.mp3", "music");
    bool closed = false;
    QVERIFY(r.open([&] {
        QTest::keyClick(r.readMe, Qt::Key_F4, Qt::AltModifier);
        closed = !r.readMe->isVisible();
    }));
    QVERIFY(closed);
    QCOMPARE(r.fakes.music.log.mid(r.fakes.music.log.size() - 2), (QStringList{"Stop", "Close"}));
}

void ReadmeWindowTest::givesItsTextToAssistiveTools()
{
    QFile source(art::kReadmeText);
    QVERIFY(source.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(source.readAll());
    // The document as it is read, without its markup.
    QVERIFY(text.contains("KESTRA VALE\nand the Azure Crypt"));
    QVERIFY(text.contains("\n\nContents\n1. Disclaimer\n2. The story\n"));
    QVERIFY(text.contains("\n\n\u2022 Turn it on with the round power button on its right edge."));
    QVERIFY(text.contains("\n\nArrow keys: run; left and right turn her\n\n"));
    QVERIFY(text.contains("In this window the mouse wheel moves the text, and the space bar "
                          "stops and starts the music."));
    for (const char* markup :
         {"@banner", "@contents", "@end", "\n# ", "\n- ", "\n| ", "\n> ", "\n---"})
        QVERIFY2(!text.contains(markup), markup);

    Readme r;
    r.game.write("Music/100.mp3", "music");
    QString name, description;
    QAccessible::Role role = QAccessible::NoRole;
    QVERIFY(r.open([&] {
        QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(r.picture());
        QVERIFY(picture);
        role = picture->role();
        name = picture->text(QAccessible::Name);
        description = picture->text(QAccessible::Description);
    }));
    QCOMPARE(role, QAccessible::Graphic);
    QCOMPARE(name, QString("\"Read me\" file"));
    QCOMPARE(description, text);
}

void ReadmeWindowTest::openingPlaysTheMusicAroundTheWindow()
{
    Readme r;
    r.game.write("Music/100.mp3", "music");
    QVERIFY(!r.tabletWindow->Music()); // nothing of the music exists before the first opening
    QStringList whenShown;
    bool playing = false, modal = false;
    QVERIFY(r.open([&] {
        whenShown = r.fakes.music.log;
        playing = r.tabletWindow->Music() && r.tabletWindow->Music()->IsPlaying();
        modal = r.readMe->isModal();
    }));
    const QString music = QDir::toNativeSeparators(r.game.file("Music/100.mp3"));
    QCOMPARE(whenShown, (QStringList{"new", "file " + music, "Open", "Play"}));
    QVERIFY(playing);
    QVERIFY(modal);
    QCOMPARE(r.fakes.music.log.mid(4), (QStringList{"Stop", "Close"}));

    // One player for the whole run.
    QVERIFY(r.open());
    QCOMPARE(r.fakes.music.log.count("new"), 1);
    QCOMPARE(r.fakes.music.log.size(), 11);
    QVERIFY(r.fakes.errors.messages.isEmpty());
}

void ReadmeWindowTest::musicThatCannotBeOpened_data()
{
    QTest::addColumn<QString>("description"); // the media system's
    QTest::addColumn<QString>("message");     // in the error box
    QTest::newRow("ends with a full stop") << "Resource not found."
                                           << "Resource not found.";
    QTest::newRow("ends with a letter") << "Could not open the device"
                                        << "Could not open the device.";
}

void ReadmeWindowTest::musicThatCannotBeOpened()
{
    QFETCH(QString, description);
    QFETCH(QString, message);
    Readme r;
    r.fakes.music.openFailure = description;
    r.tabletControl("desktop")->show();
    QVERIFY(!r.open());
    QCOMPARE(r.fakes.errors.messages, QStringList{message});
    QCOMPARE(r.fakes.music.log.mid(2), QStringList{"Open"}); // no Play, nothing to close
    QCOMPARE(r.flags(), QString("F---"));
    QVERIFY(!r.readMe->isVisible());
}

void ReadmeWindowTest::musicComesFromTheGameFolderWhereverTheProgramWorks_data()
{
    QTest::addColumn<QString>("music"); // as the game folder holds it
    QTest::newRow("as written") << "Music/100.mp3";
    QTest::newRow("copied from Windows in capitals") << "MUSIC/100.MP3";
}

// The game folder is taken again at each opening: it is the one the start settled, as
// nothing the program does moves it. A working directory elsewhere, with music of its own,
// is not looked at.
void ReadmeWindowTest::musicComesFromTheGameFolderWhereverTheProgramWorks()
{
    QFETCH(QString, music);
    Readme r;
    r.game.write(music, "music");
    r.game.write("elsewhere/Music/100.mp3", "other music");
    QVERIFY(QDir::setCurrent(r.game.file("elsewhere")));
    for (int opening = 0; opening < 2; ++opening) {
        QVERIFY(r.open());
        QCOMPARE(r.tabletWindow->Music()->FileName(), QDir::toNativeSeparators(r.game.file(music)));
    }
}

QTEST_MAIN(ReadmeWindowTest)
#include "ReadmeWindowTest.moc"
