// The links the program wires between its windows: what the tablet asks for opens the
// right window, modal where it must be, and a window made for one use is gone after it.
#include "FakeServices.h"
#include "FindControl.h"
#include "Fixture.h"
#include "GameFolder.h"
#include "Mouse.h"
#include "Watchdog.h"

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

#include <functional>

namespace {
// Runs `action`, a click or request that opens a modal window, and `answer` on that window
// once it is up; `answer` closes it.
watchdog::Watched whenModalOpens(const QString& awaited, const std::function<void()>& action,
                                 const std::function<void(QWidget*)>& answer)
{
    return watchdog::Run({.awaited = awaited, .answer = answer}, action);
}
} // namespace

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
    for (int round = 0; round < 2; ++round) {
        VERIFY_IN_TIME(whenModalOpens(
            "the password window to open on the web icon and close",
            [&] { mouse::Click(program.tablet()->findChild<QWidget*>("webIcon")); },
            [&](QWidget* modal) {
                QCOMPARE(modal, program.passwordWindow());
                ++shown;
                program.passwordWindow()->reject();
            }));
        QVERIFY(!program.passwordWindow()->isVisible());
    }
    QCOMPARE(shown, 2);
}

void WindowLinksTest::passwordWindowOpensTheTabletsWebPage()
{
    GameFolder game;
    game.write("AzureCryptTablet.ini",
               "[Tablet]\r\nSiteBase=http://127.0.0.1:9\r\nBrowserPasswordHash=" +
                   platform::MakePasswordHash("20240917", 1000).toLatin1() + "\r\n");
    game.write("AzureCrypt.dat", "[Info]\r\nORBnet LIVE=42\r\n");
    FakeServices fakes;
    app::Program program(fakes.services, game.dir());
    VERIFY_IN_TIME(whenModalOpens(
        "the password window to open and close on the right password",
        [&] { mouse::Click(program.tablet()->findChild<QWidget*>("webIcon")); },
        [&](QWidget*) {
            QTest::keyClicks(FindControl<QLineEdit>(*program.passwordWindow(), "passwordEdit"),
                             "20240917");
        }));
    QVERIFY(!program.passwordWindow()->isVisible());
    QVERIFY(!program.tablet()->findChild<QWidget*>("webPageScreen")->isHidden());
    QCOMPARE(program.tablet()->findChild<QLabel*>("visitorNumber")->text(), QString("42"));
    QCOMPARE(fakes.browser.navigations,
             QList<QUrl>{QUrl("http://127.0.0.1:9/kestravale/hieroglifa.jpg")});
    QVERIFY(fakes.errors.messages.isEmpty());
}

void WindowLinksTest::playerSettingsWindowIsFreshEachTime()
{
    GameFolder game;
    FakeServices fakes;
    app::Program program(fakes.services, game.dir());
    QList<QPointer<QWidget>> made;
    for (int round = 0; round < 2; ++round) {
        VERIFY_IN_TIME(whenModalOpens(
            "a player settings window to open on the Player button and close",
            [&] { mouse::Click(program.tablet()->findChild<QWidget*>("playerButton")); },
            [&](QWidget* modal) {
                QVERIFY(qobject_cast<player::PlayerSettingsWindow*>(modal));
                QVERIFY(modal !=
                        program.playerSettingsWindow()); // the start-up instance is never shown
                made << modal;
                static_cast<player::PlayerSettingsWindow*>(modal)->accept();
            }));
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
    QImage photo(320, 240, QImage::Format_RGB888);
    photo.fill(Qt::darkCyan);
    bool registrationShown = false;
    VERIFY_IN_TIME(whenModalOpens(
        "a player settings window to open on the Player button and close",
        [&] { mouse::Click(program.tablet()->findChild<QWidget*>("playerButton")); },
        [&](QWidget* modal) {
            auto* settings = qobject_cast<player::PlayerSettingsWindow*>(modal);
            QVERIFY(settings);
            VERIFY_IN_TIME(whenModalOpens(
                "the registration window to open over the player settings and close on Exit",
                [&] {
                    Q_EMIT settings->registrationRequested({platform::PictureKind::Bitmap, photo});
                },
                [&](QWidget* inner) {
                    registrationShown = inner == program.registrationWindow();
                    FindControl<QPushButton>(*program.registrationWindow(), "exitButton")->click();
                }));
            settings->reject();
        }));
    QVERIFY(registrationShown);
    QVERIFY(!program.registrationWindow()->isVisible());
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
        FixtureRequire(QFile::copy(quick, game.file("AzureCrypt.exe")),
                       "cannot copy " + quick + " into the game folder");
    }
    FakeServices fakes;
    app::Program program(fakes.services, game.dir());
    bool shownDuringTheRun = false;
    QObject::connect(program.tablet(), &tablet::TabletWindow::graphicsInfoShowRequested,
                     program.graphicsAdviceWindow(),
                     [&] { shownDuringTheRun = program.graphicsAdviceWindow()->isVisible(); });
    // With the setup, the click returns when the setup has ended; closing the tablet ends
    // the wait too.
    VERIFY_IN_TIME(watchdog::Run(
        {.awaited = "the tablet's wait for the setup to end",
         .rescue = [&] { program.tablet()->close(); }},
        [&] { mouse::Click(program.tablet()->findChild<QWidget*>("graphicsButton")); }));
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
    const auto configure = [&game](const QByteArray& name) {
        game.write("AzureCryptTablet.ini", "[Tablet]\r\nSiteBase=http://" + name +
                                               ".example\r\nContactAddress=" + name +
                                               "@kestravale.example\r\n");
    };
    // What the windows of a start name: the mail link, the calendar and the gallery that
    // they hand to the shell, and the registration window's address.
    const auto named = [](app::Program& program, FakeServices& fakes) {
        fakes.shell.calls.clear();
        QWidget* tablet = program.tablet();
        mouse::Click(tablet->findChild<QWidget*>("postIcon"));
        mouse::Click(tablet->findChild<QWidget*>("calendarIcon"));
        watchdog::Report(whenModalOpens(
                             "a player settings window to open on the Player button and close",
                             [&] { mouse::Click(tablet->findChild<QWidget*>("playerButton")); },
                             [](QWidget* modal) {
                                 FindControl<QPushButton>(*modal, "galleryButton")->click();
                                 static_cast<QDialog*>(modal)->reject();
                             }),
                         __FILE__, __LINE__);
        QStringList names;
        for (const ShellCall& call : fakes.shell.calls)
            names << call.file;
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
        configure("second");
        QCOMPARE(named(program, fakes), expected("first"));
    }
    app::Program nextStart(fakes.services, game.dir());
    QCOMPARE(named(nextStart, fakes), expected("second"));
    QVERIFY(fakes.errors.messages.isEmpty());
}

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
    for (int round = 1; round <= 2; ++round) {
        const watchdog::Watched watched =
            watchdog::Run({.awaited = "the " + request + " window to open once and close"}, [&] {
                if (request == "password")
                    Q_EMIT tabletWindow->passwordWindowRequested();
                else if (request == "player settings")
                    Q_EMIT tabletWindow->playerSettingsRequested();
                else
                    Q_EMIT tabletWindow->readMeRequested();
                QTest::qWait(20);
            });
        VERIFY_IN_TIME(watched);
        QCOMPARE(watched.opened.size(), 1);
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
    const watchdog::Watched watched =
        watchdog::Run({.awaited = "the read-me window to open once and close"}, [&] {
            mouse::Click(FindControl(*tabletWindow, "readMeIcon"));
            QTest::qWait(20);
        });
    VERIFY_IN_TIME(watched);
    QCOMPARE(watched.opened, QStringList{"ReadMeWindow"});
    QVERIFY(!program.readMeWindow()->isVisible());
    // Played while open, stopped and closed with the one close.
    QCOMPARE(fakes.music.log.count("Play"), 1);
    QCOMPARE(fakes.music.log.mid(fakes.music.log.size() - 2), (QStringList{"Stop", "Close"}));
    QVERIFY(!tabletWindow->Music()->IsPlaying());
}
