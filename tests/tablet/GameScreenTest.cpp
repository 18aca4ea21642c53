// The game screen: Start, the story mail and its switch, and the run of the game's
// setup against a real stand-in process.
#include "Fixture.h"
#include "ProcessState.h"
#include "TabletFixture.h"
#include "Watchdog.h"

#include "kit/ImageControl.h"
#include "tablet/MailScreen.h"

#include <QCheckBox>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <csignal>

namespace {

// Puts the stand-in setup into the game folder as the game's executable.
void installStandIn(const GameFolder& game)
{
    const QString target = game.file("AzureCrypt.exe");
    FixtureRequire(
        QFile::copy(QStringLiteral(SETUP_STANDIN), target) &&
            QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner),
        "cannot install the stand-in setup as " + target);
}

// The pids of the stand-ins started so far, in the order they started.
QList<qint64> startedStandIns(const GameFolder& game)
{
    QList<qint64> pids;
    const auto notes =
        QDir(game.path()).entryInfoList({"started-*"}, QDir::Files, QDir::Time | QDir::Reversed);
    for (const QFileInfo& note : notes)
        if (!note.fileName().endsWith(".part"))
            pids << note.fileName().mid(8).toLongLong();
    return pids;
}

bool running(qint64 pid)
{
    return ProcessIsRunning(pid);
}

void release(const GameFolder& game, qint64 pid)
{
    game.write(QStringLiteral("release-%1").arg(pid), "");
}

// Ends every stand-in of the game folder: the watchdog's way out of a wait for one.
void releaseAll(const GameFolder& game)
{
    game.write(QStringLiteral("release-all"), "");
}

} // namespace

class GameScreenTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void startShowsTheMailUnlessSwitchedOff_data();
    void startShowsTheMailUnlessSwitchedOff();
    void mailIconTicksTheBoxWhenSwitchedOff();
    void mailIconLeavesTheBoxAloneOtherwise();
    void boxWritesTheSwitchAtOnce();
    void readOnlySettingsFile();
    void closingTheMailStartsTheGame();
    void setupRunWaitsWhileTheTabletWorks();
    void nestedSetupRunsEndInnerFirst();
    void closingTheTabletEndsTheWaitAndLeavesTheSetupRunning();
    void setupThatCannotStartLeavesTheInformationShown();
    void gameThatFailsAtOnceIsReported_data();
    void gameThatFailsAtOnceIsReported();

private:
    // The logs of the programs the tablet starts, away from the home folder.
    QTemporaryDir m_state;
};

void GameScreenTest::initTestCase()
{
    QVERIFY(m_state.isValid());
    qputenv("XDG_STATE_HOME", QFile::encodeName(m_state.path()));
}

void GameScreenTest::startShowsTheMailUnlessSwitchedOff_data()
{
    QTest::addColumn<QByteArray>("settingsFile");
    QTest::addColumn<bool>("mail");
    QTest::newRow("no file") << QByteArray() << true;
    QTest::newRow("no key") << QByteArray("[Info]\r\nKV=1\r\n") << true;
    QTest::newRow("switched off") << QByteArray("[Info]\r\nORBmail LIVE=1\r\n") << false;
    QTest::newRow("switched on") << QByteArray("[Info]\r\nORBmail LIVE=0\r\n") << true;
    QTest::newRow("blank before the one")
        << QByteArray("[Info]\r\nORBmail LIVE=\" 1\"\r\n") << true;
    QTest::newRow("spaced equals") << QByteArray("[info]\r\norbmail live = 1\r\n") << false;
}

void GameScreenTest::startShowsTheMailUnlessSwitchedOff()
{
    QFETCH(QByteArray, settingsFile);
    QFETCH(bool, mail);
    Tablet t;
    if (!settingsFile.isEmpty())
        t.game.write("AzureCrypt.dat", settingsFile);
    t.setFlags("-K--");
    t.click("startButton");
    if (mail) {
        QCOMPARE(t.flags(), QString("-KT-"));
        QVERIFY(t.fakes.shell.calls.isEmpty());
    } else {
        QCOMPARE(t.flags(), QString("-K--"));
        QCOMPARE(t.fakes.shell.calls.size(), 1);
        QCOMPARE(t.fakes.shell.calls[0].file, t.game.path() + "\\AzureCrypt.exe");
        QCOMPARE(t.fakes.shell.calls[0].verb, QString("open"));
        QCOMPARE(t.fakes.shell.calls[0].parameters, QString());
    }
}

void GameScreenTest::mailIconTicksTheBoxWhenSwitchedOff()
{
    Tablet t;
    // Spelled by hand: a rewrite of the entry would change these bytes.
    t.game.write("AzureCrypt.dat", "[Info]\r\nORBmail LIVE = 1\r\n");
    t.setFlags("-K--");
    t.click("mailIcon");
    QCOMPARE(t.flags(), QString("-KT-"));
    QVERIFY(t.control<QCheckBox>("dontShowAgainBox")->isChecked());
    QCOMPARE(t.game.read("AzureCrypt.dat"), QByteArray("[Info]\r\nORBmail LIVE=1\r\n"));

    // Already ticked: nothing is written again.
    t.game.write("AzureCrypt.dat", "[Info]\r\nORBmail LIVE = 1\r\n");
    t.click("powerButton"); // back to the game screen
    t.click("mailIcon");
    QCOMPARE(t.game.read("AzureCrypt.dat"), QByteArray("[Info]\r\nORBmail LIVE = 1\r\n"));
    QVERIFY(t.fakes.errors.messages.isEmpty());
}

void GameScreenTest::mailIconLeavesTheBoxAloneOtherwise()
{
    Tablet t;
    t.setFlags("-K--");
    t.control<QCheckBox>("dontShowAgainBox")->setChecked(true); // writes "1"
    t.game.write("AzureCrypt.dat", "[Info]\r\nORBmail LIVE=0\r\n");
    t.click("mailIcon");
    QCOMPARE(t.flags(), QString("-KT-"));
    QVERIFY(t.control<QCheckBox>("dontShowAgainBox")->isChecked()); // never unticked by the icon
    QCOMPARE(t.game.read("AzureCrypt.dat"), QByteArray("[Info]\r\nORBmail LIVE=0\r\n"));
}

void GameScreenTest::boxWritesTheSwitchAtOnce()
{
    Tablet t;
    t.game.write("AzureCrypt.dat", "; hand-written\r\n[Other]\r\nx=y\r\n");
    t.setFlags("-KT-");
    auto* box = t.control<QCheckBox>("dontShowAgainBox");
    QVERIFY(!box->isChecked());
    box->click();
    QCOMPARE(t.game.read("AzureCrypt.dat"),
             QByteArray("; hand-written\r\n[Other]\r\nx=y\r\n[Info]\r\nORBmail LIVE=1\r\n"));
    box->click();
    QCOMPARE(t.game.read("AzureCrypt.dat"),
             QByteArray("; hand-written\r\n[Other]\r\nx=y\r\n[Info]\r\nORBmail LIVE=0\r\n"));
    QCOMPARE(t.flags(), QString("-KT-"));

    // Ticked once, the next Start goes straight to the game.
    box->click();
    t.click("powerButton");
    t.click("startButton");
    QCOMPARE(t.flags(), QString("-K--"));
    QCOMPARE(t.fakes.shell.calls.size(), 1);
}

void GameScreenTest::readOnlySettingsFile()
{
    Tablet t;
    t.game.write("AzureCrypt.dat", "[Info]\r\nORBmail LIVE=1\r\n");
    t.game.setReadOnly("AzureCrypt.dat", true);
    // The read-only mark holds for everyone, the administrator included.
    const QString expected =
        "Unable to write to " + t.game.file("AzureCrypt.dat") + ": Permission denied.";

    // The tick from the mail icon fails to write: the error box, and no mail.
    t.setFlags("-K--");
    t.click("mailIcon");
    QCOMPARE(t.fakes.errors.messages, QStringList{expected});
    QCOMPARE(t.flags(), QString("-K--"));
    QVERIFY(t.control<QCheckBox>("dontShowAgainBox")->isChecked()); // the box keeps its new tick

    // The player's own click: the error box, the box keeps its new state.
    t.setFlags("-KT-");
    t.control<QCheckBox>("dontShowAgainBox")->click();
    QCOMPARE(t.fakes.errors.messages, (QStringList{expected, expected}));
    QVERIFY(!t.control<QCheckBox>("dontShowAgainBox")->isChecked());
    QCOMPARE(t.game.read("AzureCrypt.dat"), QByteArray("[Info]\r\nORBmail LIVE=1\r\n"));
}

void GameScreenTest::closingTheMailStartsTheGame()
{
    Tablet t;
    QVERIFY(QDir::setCurrent(QDir::tempPath())); // the plain start uses the game folder
    t.setFlags("-KT-");
    t.control<QPushButton>("closeMailButton")->click();
    QCOMPARE(t.flags(), QString("-K--"));
    QCOMPARE(t.fakes.shell.calls.size(), 1);
    QCOMPARE(t.fakes.shell.calls[0].file, t.game.path() + "\\AzureCrypt.exe");
    QCOMPARE(t.fakes.shell.calls[0].show, platform::ShowCommand::Normal);
}

void GameScreenTest::setupRunWaitsWhileTheTabletWorks()
{
    Tablet t;
    installStandIn(t.game);
    // Started from the game folder, whatever the program's working directory.
    t.game.mkdir("elsewhere");
    QVERIFY(QDir::setCurrent(t.game.file("elsewhere")));
    t.setFlags("-K--");
    bool checked = false;
    const watchdog::Watched watched = watchdog::Run(
        {.awaited = "the tablet's wait for the setup to end",
         .during =
             [&] {
                 QTRY_COMPARE(startedStandIns(t.game).size(), 1);
                 QVERIFY(t.graphicsAdvice->isVisible());
                 QCOMPARE(t.game.read(QStringLiteral("started-%1").arg(startedStandIns(t.game)[0])),
                          QByteArray("-setup\n"));
                 // The tablet keeps working during the wait.
                 t.click("powerButton");
                 QCOMPARE(t.flags(), QString("FK--"));
                 checked = true;
                 release(t.game, startedStandIns(t.game)[0]);
             },
         .rescue = [&] { releaseAll(t.game); }},
        [&] { t.click("graphicsButton"); });
    VERIFY_IN_TIME(watched);
    QVERIFY(checked);
    QVERIFY(!t.graphicsAdvice->isVisible());
    QVERIFY(!running(startedStandIns(t.game)[0]));
}

void GameScreenTest::nestedSetupRunsEndInnerFirst()
{
    Tablet t;
    installStandIn(t.game);
    QStringList events;
    const auto inner = [&] {
        QTRY_COMPARE(startedStandIns(t.game).size(), 2);
        // The first setup ends, yet its wait resumes only after the second.
        release(t.game, startedStandIns(t.game)[0]);
        QTest::qWait(200);
        QVERIFY(t.graphicsAdvice->isVisible());
        events << "first released";
        release(t.game, startedStandIns(t.game)[1]);
    };
    const auto outer = [&] {
        QTRY_COMPARE(startedStandIns(t.game).size(), 1);
        VERIFY_IN_TIME(watchdog::Run({.awaited = "the tablet's wait for the second setup to end",
                                      .during = inner,
                                      .rescue = [&] { releaseAll(t.game); }},
                                     [&] { t.click("graphicsButton"); }));
        events << "inner wait ended";
        QVERIFY(!t.graphicsAdvice->isVisible());
    };
    VERIFY_IN_TIME(watchdog::Run({.awaited = "the tablet's wait for the first setup to end",
                                  .during = outer,
                                  .rescue = [&] { releaseAll(t.game); }},
                                 [&] { t.click("graphicsButton"); }));
    events << "outer wait ended";
    QCOMPARE(events, (QStringList{"first released", "inner wait ended", "outer wait ended"}));
    QVERIFY(!t.graphicsAdvice->isVisible());
}

void GameScreenTest::closingTheTabletEndsTheWaitAndLeavesTheSetupRunning()
{
    Tablet t;
    installStandIn(t.game);
    t.window->show();
    VERIFY_IN_TIME(watchdog::Run({.awaited = "the tablet's wait for the setup to end when the "
                                             "tablet closes",
                                  .during =
                                      [&] {
                                          QTRY_COMPARE(startedStandIns(t.game).size(), 1);
                                          t.window->close();
                                      },
                                  .rescue = [&] { releaseAll(t.game); }},
                                 [&] { t.click("graphicsButton"); }));
    QVERIFY(t.window->IsClosing());
    QVERIFY(!t.graphicsAdvice->isVisible());
    const qint64 pid = startedStandIns(t.game)[0];
    QVERIFY(running(pid));
    release(t.game, pid);
    QTRY_VERIFY(!running(pid));
}

void GameScreenTest::setupThatCannotStartLeavesTheInformationShown()
{
    Tablet t;
    // The setup is the game folder's, wherever the program works: a game in the working
    // directory is not it.
    t.game.mkdir("Pictures");
    installStandIn(t.game);
    QVERIFY(QFile::rename(t.game.file("AzureCrypt.exe"), t.game.file("Pictures/AzureCrypt.exe")));
    QVERIFY(QDir::setCurrent(t.game.file("Pictures")));
    t.click("graphicsButton");
    QVERIFY(t.graphicsAdvice->isVisible());
    QVERIFY(startedStandIns(t.game).isEmpty());
    // The shell's report names what it could not find; the program adds nothing.
    QCOMPARE(t.fakes.shellReports.size(), 1);
    QVERIFY2(t.fakes.shellReports[0].contains("\"" + t.game.file("AzureCrypt.exe") + "\""),
             qPrintable(t.fakes.shellReports[0]));
    QVERIFY(t.fakes.errors.messages.isEmpty());
}

void GameScreenTest::gameThatFailsAtOnceIsReported_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("fails");
    QTest::newRow("Start, the game fails") << "startButton" << true;
    QTest::newRow("Start, the game runs") << "startButton" << false;
    QTest::newRow("the setup fails") << "graphicsButton" << true;
    QTest::newRow("the setup runs") << "graphicsButton" << false;
}

// A game, or its setup, that ends with an error at once, as one does that Wine cannot
// start: the player is told what ran, how it ended and what it wrote on its error output.
// One that runs brings no message, also when it ends well.
void GameScreenTest::gameThatFailsAtOnceIsReported()
{
    QFETCH(QString, button);
    QFETCH(bool, fails);
    Tablet t({}, true);
    installStandIn(t.game);
    t.game.write("AzureCrypt.dat", "[Info]\r\nORBmail LIVE=1\r\n"); // Start starts the game
    const QString said = "err:module:import_dll Library d3dx9_43.dll (which is needed by "
                         "L\"AzureCrypt.exe\") not found";
    if (fails)
        t.game.write("fail-now", said.toUtf8());
    t.setFlags("-K--");

    if (button == "startButton") {
        t.click("startButton");
        QTRY_COMPARE_WITH_TIMEOUT(startedStandIns(t.game).size(), 1, 15000);
    } else {
        // The setup run waits for the setup, the windows working meanwhile.
        QTimer::singleShot(0, t.window, [&] {
            QTRY_COMPARE_WITH_TIMEOUT(startedStandIns(t.game).size(), 1, 15000);
            if (!fails) {
                QTest::qWait(1000);
                release(t.game, startedStandIns(t.game)[0]);
            }
        });
        t.click("graphicsButton");
        QVERIFY(!t.graphicsAdvice->isVisible());
    }

    if (!fails) {
        if (button == "startButton") {
            QTest::qWait(1000);
            release(t.game, startedStandIns(t.game)[0]);
        }
        QTRY_VERIFY_WITH_TIMEOUT(!running(startedStandIns(t.game)[0]), 15000);
        QTest::qWait(300); // its end is looked at
        QVERIFY(t.fakes.shellReports.isEmpty());
        return;
    }
    QTRY_COMPARE_WITH_TIMEOUT(t.fakes.shellReports.size(), 1, 15000);
    const QStringList lines = t.fakes.shellReports[0].split('\n');
    QVERIFY2(lines.value(0).startsWith("\"" + t.game.file("AzureCrypt.exe") + "\" ended ") &&
                 lines.value(0).endsWith(" after it started, with exit status 1."),
             qPrintable(lines.value(0)));
    QVERIFY2(lines.contains(said), qPrintable(t.fakes.shellReports[0]));
    // The player stays where the game was started from.
    QCOMPARE(t.flags(), QString("-K--"));
    QVERIFY(t.fakes.errors.messages.isEmpty());
}

QTEST_MAIN(GameScreenTest)
#include "GameScreenTest.moc"
