// The links the program wires between its windows: what the tablet asks for opens the
// right window, modal where it must be, and a window made for one use is gone after it.
#include "FakeServices.h"
#include "FindControl.h"
#include "Fixture.h"
#include "GameFolder.h"
#include "Mouse.h"

#include "app/Program.h"
#include "platform/PasswordHash.h"
#include "browser/PasswordWindow.h"
#include "kit/ImageControl.h"
#include "player/PictureBox.h"
#include "player/PlayerSettingsWindow.h"
#include "player/RegistrationWindow.h"
#include "readme/ReadMeWindow.h"
#include "tablet/GraphicsAdviceWindow.h"
#include "tablet/TabletWindow.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

namespace {
// Closes every modal window as soon as it is up, as its close box would, and counts them.
class ModalCloser {
public:
    // The closer needs an event loop to work, and a modal window supplies one while it blocks its
    // caller. Declare it after the program, so that it goes first and its timer no longer fires
    // while the windows are being destroyed.
    explicit ModalCloser(QObject* context)
    {
        // An interval of zero fires whenever the event loop has no other events waiting, so a
        // window is closed soon after it opens, without a fixed delay.
        m_poll.setInterval(0);
        QObject::connect(&m_poll, &QTimer::timeout, context, [this] {
            // The cast gives null when no modal window is up, and also for a modal widget that is
            // not a dialog; neither is counted.
            if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                ++opened;
                // Rejecting hides the dialog, so the next tick no longer finds it and the count
                // goes up by one for each showing.
                modal->reject();
            }
        });
        m_poll.start();
    }
    // A running total that is not reset between rounds: after round n of one request each, it
    // should read n.
    int opened = 0;

private:
    QTimer m_poll;
};

// Runs `answer` on the modal window that the next click opens, once it is open.
template <typename Answer> void whenModalOpens(QObject* context, Answer answer)
{
    // Armed before the click, because the click blocks inside the modal window's own event loop
    // and the timer fires there. The answer is captured by copy, as this function has returned by
    // then; locals the answer itself holds by reference must outlive the click. It also has to
    // bring the window to a close, or the click does not return.
    QTimer::singleShot(0, context, [answer] {
        QWidget* modal = QApplication::activeModalWidget();
        // A failure here leaves only this lambda, not the test that armed it.
        QVERIFY2(modal, "no modal window opened");
        answer(modal);
    });
}
} // namespace

// Each test builds its folder, services and program in that order, so the program is destroyed
// before the two things it was given.
class WindowLinksTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void webIconOpensThePasswordWindowEveryTime();
    void passwordWindowOpensTheTabletsWebPage();
    void playerSettingsWindowIsFreshEachTime();
    void playerSettingsOpenTheRegistration();
    void graphicsInformationAccompaniesTheSetup_data();
    void graphicsInformationAccompaniesTheSetup();
    void eachRequestHasOneAnswer_data();
    void eachRequestHasOneAnswer();
    void readMeOpensOnceAndClosesWithItsMusic();
    void configurationIsReadOncePerStart();
};

void WindowLinksTest::webIconOpensThePasswordWindowEveryTime()
{
    GameFolder game;
    FakeServices fakes;
    app::Program program(fakes.services, game.dir());
    int shown = 0;
    // Two rounds, because the same window object has to open again after it was rejected once.
    for (int round = 0; round < 2; ++round) {
        whenModalOpens(program.tablet(), [&](QWidget* modal) {
            QCOMPARE(modal, program.passwordWindow());
            ++shown;
            program.passwordWindow()->reject();
        });
        mouse::Click(program.tablet()->findChild<QWidget*>("webIcon"));
        QVERIFY(!program.passwordWindow()->isVisible());
    }
    // The checks inside the answer prove nothing if it never ran; the count shows that it ran in
    // both rounds.
    QCOMPARE(shown, 2);
}

void WindowLinksTest::passwordWindowOpensTheTabletsWebPage()
{
    GameFolder game;
    // Both files must be in place before the program is built, since the configuration is read at
    // the start. The hash is made from the same text that is typed into the window below.
    game.write("AzureCryptTablet.ini",
               "[Tablet]\r\nSiteBase=http://127.0.0.1:9\r\nBrowserPasswordHash=" +
                   platform::MakePasswordHash("20240917", 1000).toLatin1() + "\r\n");
    game.write("AzureCrypt.dat", "[Info]\r\nORBnet LIVE=42\r\n");
    FakeServices fakes;
    app::Program program(fakes.services, game.dir());
    whenModalOpens(program.tablet(), [&](QWidget*) {
        // Nothing is pressed after the last character: the typing alone must be accepted and close
        // the window, which lets the click return.
        QTest::keyClicks(FindControl<QLineEdit>(*program.passwordWindow(), "passwordEdit"),
                         "20240917");
    });
    mouse::Click(program.tablet()->findChild<QWidget*>("webIcon"));
    QVERIFY(!program.passwordWindow()->isVisible());
    // isHidden() asks only about the page's own state; isVisible() would also need the tablet to
    // be on screen, and this test does not show it.
    QVERIFY(!program.tablet()->findChild<QWidget*>("webPageScreen")->isHidden());
    QCOMPARE(program.tablet()->findChild<QLabel*>("visitorNumber")->text(), QString("42"));
    // Comparing the whole list also fails on a second navigation, not just on a wrong address.
    QCOMPARE(fakes.browser.navigations,
             QList<QUrl>{QUrl("http://127.0.0.1:9/kestravale/hieroglifa.jpg")});
    QVERIFY(fakes.errors.messages.isEmpty());
}

void WindowLinksTest::playerSettingsWindowIsFreshEachTime()
{
    GameFolder game;
    FakeServices fakes;
    app::Program program(fakes.services, game.dir());
    // A QPointer turns null when its widget is destroyed, so the test can ask about a window that
    // is already gone.
    QList<QPointer<QWidget>> made;
    for (int round = 0; round < 2; ++round) {
        whenModalOpens(program.tablet(), [&](QWidget* modal) {
            QVERIFY(qobject_cast<player::PlayerSettingsWindow*>(modal));
            QVERIFY(modal !=
                    program.playerSettingsWindow()); // the start-up instance is never shown
            made << modal;
            static_cast<player::PlayerSettingsWindow*>(modal)->accept();
        });
        mouse::Click(program.tablet()->findChild<QWidget*>("playerButton"));
        // Confirms that the answer ran this round, and keeps last() from being called on an empty
        // list.
        QCOMPARE(made.size(), round + 1);
        QVERIFY(made.last().isNull()); // destroyed once closed
    }
    QVERIFY(!program.playerSettingsWindow()->isVisible());
    QVERIFY(fakes.errors.messages.isEmpty());
}

void WindowLinksTest::playerSettingsOpenTheRegistration()
{
    GameFolder game;
    FakeServices fakes;
    app::Program program(fakes.services, game.dir());
    // Width and height differ, so a picture that arrives turned or cropped square would fail the
    // size check at the end.
    QImage photo(320, 240, QImage::Format_RGB888);
    photo.fill(Qt::darkCyan);
    bool registrationShown = false;
    whenModalOpens(program.tablet(), [&](QWidget* modal) {
        auto* settings = qobject_cast<player::PlayerSettingsWindow*>(modal);
        QVERIFY(settings);
        // Armed from inside the first answer, because the registration opens on top of the
        // settings window. The signal below blocks until this inner answer has pressed the exit
        // button; only then is the settings window rejected and the outer click returns.
        whenModalOpens(program.registrationWindow(), [&](QWidget* inner) {
            registrationShown = inner == program.registrationWindow();
            FindControl<QPushButton>(*program.registrationWindow(), "exitButton")->click();
        });
        Q_EMIT settings->registrationRequested({platform::PictureKind::Bitmap, photo});
        settings->reject();
    });
    mouse::Click(program.tablet()->findChild<QWidget*>("playerButton"));
    QVERIFY(registrationShown);
    QVERIFY(!program.registrationWindow()->isVisible());
    // Read after the registration window has closed: the portrait handed over with the signal
    // stays in it at its full size.
    QCOMPARE(FindControl<player::PictureBox>(*program.registrationWindow(), "uploadPortrait")
                 ->Picture()
                 .Size(),
             QSize(320, 240));
    QVERIFY(fakes.errors.messages.isEmpty());
}

void WindowLinksTest::graphicsInformationAccompaniesTheSetup_data()
{
    QTest::addColumn<bool>("setupRuns");
    QTest::newRow("setup runs and ends") << true;
    QTest::newRow("setup missing") << false;
}

void WindowLinksTest::graphicsInformationAccompaniesTheSetup()
{
    QFETCH(bool, setupRuns);
    GameFolder game;
    if (setupRuns) {
        // A real program that ends at once stands in for the game's setup.
        const QString quick = QStandardPaths::findExecutable(QStringLiteral("true"));
        if (quick.isEmpty())
            QSKIP("no 'true' program on this system to stand in for the setup");
        // QFile::copy carries the permissions over, so the copy can still be executed.
        FixtureRequire(QFile::copy(quick, game.file("AzureCrypt.exe")),
                       "cannot copy " + quick + " into the game folder");
    }
    FakeServices fakes;
    app::Program program(fakes.services, game.dir());
    bool shownDuringTheRun = false;
    // Slots run in the order they were connected. This one comes after those the program connected
    // while it was being built, so it sees the window as they left it.
    QObject::connect(program.tablet(), &tablet::TabletWindow::graphicsInfoShowRequested,
                     program.graphicsAdviceWindow(),
                     [&] { shownDuringTheRun = program.graphicsAdviceWindow()->isVisible(); });
    // The checks follow without any waiting, so the setup's run must be over by the time the click
    // returns.
    mouse::Click(program.tablet()->findChild<QWidget*>("graphicsButton"));
    QVERIFY(shownDuringTheRun);
    // Closed when the setup has ended; left shown when it could not start.
    QCOMPARE(program.graphicsAdviceWindow()->isVisible(), !setupRuns);
}

void WindowLinksTest::configurationIsReadOncePerStart()
{
    // The program reads its configuration when it starts: a change to the file while it
    // runs reaches none of its windows, not even a player settings window made after the
    // change; the next start reads the changed file.
    GameFolder game;
    // Both settings carry the name, so each string read back tells which version of the file it
    // came from.
    const auto configure = [&game](const QByteArray& name) {
        game.write("AzureCryptTablet.ini", "[Tablet]\r\nSiteBase=http://" + name +
                                               ".example\r\nContactAddress=" + name +
                                               "@kestravale.example\r\n");
    };
    // What the windows of a start name: the mail link, the calendar and the gallery that
    // they hand to the shell, and the registration window's address.
    const auto named = [](app::Program& program, FakeServices& fakes) {
        // Both starts share the same fakes; without clearing, the second list would begin with the
        // calls of the first.
        fakes.shell.calls.clear();
        QWidget* tablet = program.tablet();
        mouse::Click(tablet->findChild<QWidget*>("postIcon"));
        mouse::Click(tablet->findChild<QWidget*>("calendarIcon"));
        // This settings window is made only now, after the file has changed, yet it must still
        // name the start's own site.
        whenModalOpens(tablet, [](QWidget* modal) {
            FindControl<QPushButton>(*modal, "galleryButton")->click();
            static_cast<QDialog*>(modal)->reject();
        });
        mouse::Click(tablet->findChild<QWidget*>("playerButton"));
        QStringList names;
        for (const ShellCall& call : fakes.shell.calls)
            names << call.file;
        // Added last, after the three shell calls in click order; the expected list has the same
        // order.
        names << FindControl<QLabel>(*program.registrationWindow(), "contactAddressLabel")->text();
        return names;
    };
    const auto expected = [](const QString& name) {
        return QStringList{"mailto:" + name +
                               "@kestravale.example?subject=Kestra Vale and the Azure Crypt&body=",
                           "http://" + name + ".example/orblendarium/tartalomjegyzek.html",
                           "http://" + name + ".example/kestravale/adventurers.html",
                           name + "@kestravale.example"};
    };

    FakeServices fakes;
    configure("first");
    {
        app::Program program(fakes.services, game.dir());
        // Rewritten after the program is built but before anything is clicked, so a window that
        // read the file late would name "second".
        configure("second");
        QCOMPARE(named(program, fakes), expected("first"));
    }
    app::Program nextStart(fakes.services, game.dir());
    QCOMPARE(named(nextStart, fakes), expected("second"));
    QVERIFY(fakes.errors.messages.isEmpty());
}

// The moc output is included here because the class with Q_OBJECT is declared in this source file.
// Tests defined further down still run, as their slots are already declared in the class.
QTEST_MAIN(WindowLinksTest)
#include "WindowLinksTest.moc"

void WindowLinksTest::eachRequestHasOneAnswer_data()
{
    QTest::addColumn<QString>("request");
    QTest::newRow("password window") << "password";
    QTest::newRow("player settings") << "player settings";
    QTest::newRow("read-me") << "read-me";
}

void WindowLinksTest::eachRequestHasOneAnswer()
{
    // A request connected twice would be answered twice: the window opens again as soon
    // as it was closed.
    QFETCH(QString, request);
    GameFolder game;
    FakeServices fakes;
    app::Program program(fakes.services, game.dir());
    tablet::TabletWindow* tabletWindow = program.tablet();
    ModalCloser closer(tabletWindow);
    for (int round = 1; round <= 2; ++round) {
        // Emitting the signal directly leaves the icons and buttons out, so only the program's own
        // connections are counted. With a doubled connection the first round would count 2 instead
        // of 1.
        if (request == "password")
            Q_EMIT tabletWindow->passwordWindowRequested();
        else if (request == "player settings")
            Q_EMIT tabletWindow->playerSettingsRequested();
        else
            Q_EMIT tabletWindow->readMeRequested();
        // Gives a window that opens late, from a queued event, time to appear and be counted.
        QTest::qWait(20);
        QCOMPARE(closer.opened, round);
    }
    QVERIFY(fakes.errors.messages.isEmpty());
}

void WindowLinksTest::readMeOpensOnceAndClosesWithItsMusic()
{
    GameFolder game;
    game.mkdir("Music");
    game.write("Music/100.mp3", "music");
    FakeServices fakes;
    app::Program program(fakes.services, game.dir());
    tablet::TabletWindow* tabletWindow = program.tablet();
    FindControl(*tabletWindow, "desktop")->show();
    ModalCloser closer(tabletWindow);
    mouse::Click(FindControl(*tabletWindow, "readMeIcon"));
    QTest::qWait(20);
    QCOMPARE(closer.opened, 1);
    QVERIFY(!program.readMeWindow()->isVisible());
    // Played while open, stopped and closed with the one close.
    QCOMPARE(fakes.music.log.count("Play"), 1);
    // Only the last two entries are compared: the music must be stopped before it is closed, with
    // nothing called afterwards.
    QCOMPARE(fakes.music.log.mid(fakes.music.log.size() - 2), (QStringList{"Stop", "Close"}));
    QVERIFY(!tabletWindow->Music()->IsPlaying());
}
