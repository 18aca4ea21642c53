// Start-up: the windows in their order, each whole when the next is begun, the error box's
// text, and a handler's failure reaching the error box and nothing further.
#include "FakeServices.h"
#include "GameFolder.h"
#include "Mouse.h"
#include "Watchdog.h"

#include "app/Program.h"
#include "browser/PasswordWindow.h"
#include "gamefolder/OutfitScript.h"
#include "kit/Handler.h"
#include "player/PlayerSettingsWindow.h"
#include "player/RegistrationWindow.h"
#include "readme/ReadMeWindow.h"
#include "settings/Settings.h"
#include "tablet/GraphicsAdviceWindow.h"
#include "tablet/TabletWindow.h"

#include <QApplication>
#include <QMap>
#include <QTest>
#include <QTimer>

// Builds an app::Program over a prepared GameFolder and FakeServices and checks what its
// constructor and Run leave behind. The constructor calls a step callback with a window's name
// just before that window is made; tests use it to record the order, count errors so far or throw
// in the window's place. Tests that call Run do so under a watchdog, because Run holds an event
// loop that ends when the tablet closes. The file copies made at start-up run beside the
// constructor, so two tests read the game's files back to prove when those copies are finished.
// The last two tests need no Program and call kit's error functions directly.
class StartupTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void windowsAreMadeWholeInOrder();
    void failingCreateWorkIsShownAndStartUpGoesOn();
    void windowThatCannotBeMadeIsSkipped_data();
    void windowThatCannotBeMadeIsSkipped();
    void closingTheTabletEndsTheProgram();
    void windowsHaveTheirFrames_data();
    void windowsHaveTheirFrames();
    void tabletPreparesTheGameFolderBeforeItIsShown();
    void outfitSavedRightAfterStartIsNotUndone();
    void errorBoxText_data();
    void errorBoxText();
    void failuresReachTheErrorBox();
};

namespace {

// Whether the tablet is made and whole: its hot-spots show the hand cursor.
bool tabletIsWhole()
{
    // The search goes through the application's top-level widgets because the step callback runs
    // inside Program's constructor, when the caller's `program` variable cannot be used yet.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() != QLatin1String("TabletWindow"))
            continue;
        // A tablet still under construction may lack the button or its cursor, and either counts
        // as not whole. WA_SetCursor must be tested as well, since cursor() on a widget without
        // its own cursor returns the one inherited from its parent.
        const QWidget* power = window->findChild<QWidget*>(QStringLiteral("powerButton"));
        return power && power->testAttribute(Qt::WA_SetCursor) &&
               power->cursor().shape() == Qt::BitmapCursor;
    }
    // This is the answer at the first step, when there is no tablet yet.
    return false;
}

} // namespace

void StartupTest::windowsAreMadeWholeInOrder()
{
    // The folder and the fakes are declared before the program, so they are destroyed after it and
    // stay valid for as long as it uses them.
    GameFolder game;
    FakeServices fakes;
    QStringList steps;
    app::Program program(fakes.services, game.dir(), {}, [&](const QString& step) {
        steps << step + (tabletIsWhole() ? " after the whole tablet" : "");
    });
    // The first entry has no suffix because its step is reported before the tablet is made. The
    // suffix on the other five shows that the tablet was finished before the second window was
    // begun.
    QCOMPARE(steps, (QStringList{"TabletWindow", "PlayerSettingsWindow after the whole tablet",
                                 "PasswordWindow after the whole tablet",
                                 "ReadMeWindow after the whole tablet",
                                 "RegistrationWindow after the whole tablet",
                                 "GraphicsAdviceWindow after the whole tablet"}));
    // Every window exists and none is shown yet; the tablet is the first.
    QVERIFY(program.tablet() && program.playerSettingsWindow() && program.readMeWindow() &&
            program.passwordWindow() && program.registrationWindow() &&
            program.graphicsAdviceWindow());
    for (QWidget* w : std::initializer_list<QWidget*>{
             program.tablet(), program.playerSettingsWindow(), program.readMeWindow(),
             program.passwordWindow(), program.registrationWindow(),
             program.graphicsAdviceWindow()})
        QVERIFY(!w->isVisible());
    QVERIFY(fakes.errors.messages.isEmpty());
}

// The never-shown player settings window reads the settings file as it is made: a stored
// portrait that cannot be loaded shows the error box then, before the next window is
// begun, and start-up goes on.
void StartupTest::failingCreateWorkIsShownAndStartUpGoesOn()
{
    GameFolder game;
    // The stored 3 leads to Art003_4.art, which the next line fills with bytes that are no bitmap.
    game.write("AzureCrypt.dat", "[Info]\r\nME=3\r\n");
    game.write("Art/Arts/Art003_4.art", "damaged");
    FakeServices fakes;
    QStringList steps;
    app::Program program(fakes.services, game.dir(), {}, [&](const QString& step) {
        // The count is taken as a step begins, so an error raised while a window is made first
        // shows in the next window's entry: PlayerSettingsWindow still reads 0 and PasswordWindow
        // reads 1.
        steps << QStringLiteral("%1 after %2 error(s)").arg(step).arg(fakes.errors.messages.size());
    });
    // Comparing the whole list also proves that the damaged portrait is reported once, not again
    // by a later window.
    QCOMPARE(fakes.errors.messages, QStringList{QString("The file \"%1\" is not a valid bitmap.")
                                                    .arg(game.file("Art/Arts/Art003_4.art"))});
    QCOMPARE(steps,
             (QStringList{"TabletWindow after 0 error(s)", "PlayerSettingsWindow after 0 error(s)",
                          "PasswordWindow after 1 error(s)", "ReadMeWindow after 1 error(s)",
                          "RegistrationWindow after 1 error(s)",
                          "GraphicsAdviceWindow after 1 error(s)"}));
    QVERIFY(program.playerSettingsWindow());
    QVERIFY(program.graphicsAdviceWindow());
}

void StartupTest::windowThatCannotBeMadeIsSkipped_data()
{
    QTest::addColumn<QString>("window");
    // An empty request means that no click is tried for that row.
    QTest::addColumn<QString>("request"); // the tablet's control that asks for the window
    QTest::newRow("TabletWindow") << "TabletWindow"
                                  << "";
    QTest::newRow("PlayerSettingsWindow") << "PlayerSettingsWindow"
                                          << "";
    QTest::newRow("PasswordWindow") << "PasswordWindow"
                                    << "webIcon";
    QTest::newRow("ReadMeWindow") << "ReadMeWindow"
                                  << "";
    QTest::newRow("RegistrationWindow") << "RegistrationWindow"
                                        << "";
    QTest::newRow("GraphicsAdviceWindow") << "GraphicsAdviceWindow"
                                          << "graphicsButton";
}

// Runs start-up once per window with that window's step failing, then checks that this window
// alone is null and that the others were still made.
void StartupTest::windowThatCannotBeMadeIsSkipped()
{
    QFETCH(QString, window);
    QFETCH(QString, request);
    GameFolder game;
    FakeServices fakes;
    QStringList steps;
    // The step that makes the window fails as its constructor would.
    app::Program program(fakes.services, game.dir(), {}, [&](const QString& step) {
        // The step is recorded before the throw, so the check on the last step also holds in the
        // row where GraphicsAdviceWindow itself fails.
        steps << step;
        if (step == window)
            throw kit::Error(QStringLiteral("Out of resources"));
    });
    // The thrown text has no full stop but the shown one has: the message passes through the same
    // rule that errorBoxText tests.
    QCOMPARE(fakes.errors.messages, QStringList{"Out of resources."});
    QCOMPARE(steps.last(), QString("GraphicsAdviceWindow"));

    // The comparison below works both ways: the pointer must be null for the failed window and
    // must not be null for the other five.
    const QMap<QString, QWidget*> made{{"TabletWindow", program.tablet()},
                                       {"PlayerSettingsWindow", program.playerSettingsWindow()},
                                       {"PasswordWindow", program.passwordWindow()},
                                       {"ReadMeWindow", program.readMeWindow()},
                                       {"RegistrationWindow", program.registrationWindow()},
                                       {"GraphicsAdviceWindow", program.graphicsAdviceWindow()}};
    for (auto it = made.begin(); it != made.end(); ++it)
        QCOMPARE(it.value() == nullptr, it.key() == window);

    if (window == "TabletWindow") {
        // Nothing to show: the program ends at once, and says it failed.
        int status = 0;
        // The rescue leaves the event loop with 0, and status also starts at 0, so neither a
        // rescued run nor one that never returned a value can pass the check for a non-zero
        // status.
        VERIFY_IN_TIME(watchdog::Run({.awaited = "the program to end at once, with no tablet",
                                      .rescue = [] { QCoreApplication::exit(0); }},
                                     [&] { status = program.Run(); }));
        QVERIFY(status != 0);
        // The rest of the test clicks on the tablet, which is null in this row.
        return;
    }
    // The tablet's request for the missing window does nothing, and nothing breaks.
    if (!request.isEmpty()) {
        const watchdog::Watched watched = watchdog::Run(
            {.awaited = "the request for the missing window to do nothing"},
            [&] { mouse::Click(program.tablet()->findChild<QWidget*>(request)); });
        VERIFY_IN_TIME(watched);
        QCOMPARE(watched.opened, QStringList());
    }
    // The one message is still the one from start-up, so the click on the control added no error.
    QCOMPARE(fakes.errors.messages.size(), 1);
}

void StartupTest::closingTheTabletEndsTheProgram()
{
    GameFolder game;
    FakeServices fakes;
    app::Program program(fakes.services, game.dir());
    // Also while the graphics information is shown beside a setup.
    int status = -1;
    // Status starts at -1, so the 0 expected below can only have come from Run returning.
    VERIFY_IN_TIME(watchdog::Run({.awaited = "the program to end when its tablet closes",
                                  .during =
                                      [&] {
                                          // A failing QVERIFY returns from this lambda only, so
                                          // the close below would be skipped and Run would go on;
                                          // the rescue then closes the tablet to end it.
                                          QVERIFY(program.tablet()->isVisible());
                                          // The test leaves this window open, so Run has to end on
                                          // the tablet's close alone.
                                          program.graphicsAdviceWindow()->show();
                                          program.tablet()->close();
                                      },
                                  .rescue = [&] { program.tablet()->close(); }},
                                 [&] { status = program.Run(); }));
    QCOMPARE(status, 0);
}

void StartupTest::windowsHaveTheirFrames_data()
{
    // The form column holds a window's object name, which the test uses to pick the window out of
    // the program's five.
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("size");
    QTest::newRow("PlayerSettingsWindow")
        << "PlayerSettingsWindow"
        << "Kestra Vale and the Azure Crypt - Player settings" << QSize(571, 443);
    QTest::newRow("PasswordWindow") << "PasswordWindow"
                                    << "WEB Browser - Child protection" << QSize(317, 152);
    QTest::newRow("ReadMeWindow")
        << "ReadMeWindow"
        << "Kestra Vale and the Azure Crypt - \"Read me\" file - Scrolling "
           "text: Mouse wheel - Music On/Off: [SPACE]"
        << QSize(800, 654);
    QTest::newRow("RegistrationWindow")
        << "RegistrationWindow"
        << "Kestra Vale and the Azure Crypt - \"Adventurer\" Registration" << QSize(537, 253);
    QTest::newRow("GraphicsAdviceWindow")
        << "GraphicsAdviceWindow"
        << "Graphics settings - Additional window" << QSize(499, 507);
}

void StartupTest::windowsHaveTheirFrames()
{
    QFETCH(QString, form);
    QFETCH(QString, caption);
    QFETCH(QSize, size);
    GameFolder game;
    FakeServices fakes;
    app::Program program(fakes.services, game.dir());
    QWidget* windows[] = {program.playerSettingsWindow(), program.readMeWindow(),
                          program.passwordWindow(), program.registrationWindow(),
                          program.graphicsAdviceWindow()};
    // The result is used without a check for the end, so each name in the form column must belong
    // to one of the windows listed above.
    QWidget* window = *std::find_if(std::begin(windows), std::end(windows),
                                    [&](QWidget* w) { return w->objectName() == form; });
    QCOMPARE(window->windowTitle(), caption);
    QCOMPARE(window->size(), size);
    QCOMPARE(window->minimumSize(), size); // fixed: the frame cannot resize it
    const Qt::WindowFlags flags = window->windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QCOMPARE(window->font().family(), QString("MS Sans Serif"));
    // pixelSize() returns -1 for a font sized in points, so this holds only if the size was set in
    // pixels, which keeps the fixed window sizes independent of the screen's resolution.
    QCOMPARE(window->font().pixelSize(), 11);
    // windowIcon() falls back to the application's icon, so a window passes with its own icon or
    // with that one.
    QVERIFY(!window->windowIcon().isNull());
}

// The copies run beside the building of the windows; the tablet's first frame comes
// after them.
void StartupTest::tabletPreparesTheGameFolderBeforeItIsShown()
{
    GameFolder game;
    // Six files are written, each holding its own name and suffix, so a copy's content tells which
    // source it came from: "Art004_6" in Art/Art004.art means that the _6 file was taken.
    for (const char* number : {"Art001", "Art004", "Art005"})
        for (const char* suffix : {"", "_6"})
            game.write(QStringLiteral("Art/Arts/%1%2.art")
                           .arg(QLatin1String(number), QLatin1String(suffix)),
                       QByteArray(number) + suffix);
    // Large enough that copying takes longer than building the windows.
    const QByteArray art(32 << 20, 'a');
    // This replaces the small Art001_6.art written by the loop with 32 MiB (33,554,432 bytes),
    // which is expected to arrive as data.dat.
    game.write("Art/Arts/Art001_6.art", art);
    game.write("Data/dat13.dat", "classic");
    game.write("AzureCrypt.dat", "[Info]\r\nKV=1\r\n");
    FakeServices fakes;
    fakes.screen.size = {1920, 1080};
    app::Program program(fakes.services, game.dir());
    // The constructor only makes the tablet; it is shown later, by Run.
    QVERIFY(!program.tablet()->isVisible());

    // What the game's files hold when the tablet first draws itself (any of its controls).
    QMap<QString, QByteArray> atFirstFrame;
    // An event filter on the application sees an event before its receiver does, so the action
    // runs before the first control of the tablet has drawn anything.
    struct FirstPaint : QObject {
        QWidget* window = nullptr;
        std::function<void()> action;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            // The application's filter also sees events of objects that are not widgets, for which
            // this cast gives null.
            auto* widget = qobject_cast<QWidget*>(watched);
            // Comparing window() lets a paint of any child count as the tablet's. The exchange
            // empties the action before calling it, so it runs once even if another paint arrives
            // meanwhile.
            if (event->type() == QEvent::Paint && action && widget && widget->window() == window)
                std::exchange(action, {})();
            // Returning false passes the event on, so the tablet still draws itself as usual.
            return false;
        }
    } firstPaint;
    firstPaint.window = program.tablet();
    firstPaint.action = [&] {
        for (const char* file : {"data.dat", "Art/Art004.art", "Art/Art005.art", "script.dat"})
            atFirstFrame[file] = game.read(file);
        // The zero timer puts the close off until the event loop is reached again, so the tablet
        // is not closed in the middle of its own paint event.
        QTimer::singleShot(0, program.tablet(), &QWidget::close);
    };
    qApp->installEventFilter(&firstPaint);
    int status = -1;
    VERIFY_IN_TIME(watchdog::Run({.awaited = "the tablet's first frame, and the program to end "
                                             "when the tablet closes after it",
                                  .rescue = [&] { program.tablet()->close(); }},
                                 [&] { status = program.Run(); }));
    QCOMPARE(status, 0);

    // A copy still under way at the first frame would be missing, shorter or different here.
    QVERIFY(atFirstFrame["data.dat"] == art);
    QCOMPARE(atFirstFrame["Art/Art004.art"], QByteArray("Art004_6"));
    QCOMPARE(atFirstFrame["Art/Art005.art"], QByteArray("Art005_6"));
    QCOMPARE(atFirstFrame["script.dat"], QByteArray("classic"));
}

// The start-up copies run on their own thread while the windows are made; an outfit saved
// as soon as a window can save one, once the tablet shows, is put in place after them, not
// under them.
void StartupTest::outfitSavedRightAfterStartIsNotUndone()
{
    // The result depends on how two threads happen to be timed, so the test is repeated, with a
    // fresh folder and program each round.
    for (int round = 0; round < 5; ++round) {
        GameFolder game;
        // The extra 8 MiB make a copy of this script slow. If such a copy ended after the save
        // below, script.dat would hold the survivor text instead of the classic one.
        game.write("Data/dat12.dat", "survivor script" + QByteArray(8 << 20, 's'));
        game.write("Data/dat13.dat", "classic script");
        FakeServices fakes;
        app::Program program(fakes.services, game.dir());
        // The test runs no event loop between showing the tablet and saving the outfit, so the
        // right order cannot depend on a queued event being handled in between.
        program.tablet()->show();
        // Outfit "1" stands for Data/dat13.dat, as the comparison below shows.
        gamefolder::ApplyOutfitScript(game.dir(), "1");
        QCOMPARE(game.read("script.dat"), QByteArray("classic script"));
    }
}

void StartupTest::errorBoxText_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    // The rows fix when a full stop is added: after a letter, a digit or a slash, but not after a
    // full stop, a closing bracket or an exclamation mark. "Error 42" becomes "Error 42.", while
    // "Stop!" stays as it is.
    QTest::newRow("letter") << "Unable to write to /g/AzureCrypt.dat: Read-only file system"
                            << "Unable to write to /g/AzureCrypt.dat: Read-only file system.";
    QTest::newRow("full stop") << "Done."
                               << "Done.";
    QTest::newRow("digit") << "Error 42"
                           << "Error 42.";
    QTest::newRow("closing bracket") << "Bad value (x)"
                                     << "Bad value (x)";
    QTest::newRow("exclamation") << "Stop!"
                                 << "Stop!";
    // A slash is neither letter nor digit and still gets the full stop, so the rule cannot be
    // narrowed to those two.
    QTest::newRow("slash") << "a/"
                           << "a/.";
    // An empty message has no last character to judge and must stay empty, not turn into a lone
    // full stop.
    QTest::newRow("empty") << ""
                           << "";
}

void StartupTest::errorBoxText()
{
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(kit::ErrorBoxText(message), shown);
}

void StartupTest::failuresReachTheErrorBox()
{
    GameFolder game;
    RecordingErrors errors;
    QStringList done;
    // RunGuarded catches what the work throws and passes its text to errors. The work itself stops
    // at the failing line, so "after" is not recorded.
    kit::RunGuarded(errors, [&] {
        done << "before";
        settings::WriteSetting(game.dir(), "KV", "1"); // works
        // The file is locked only after one write has succeeded, so the second write differs from
        // the first in nothing but the value and the lock.
        game.setReadOnly("AzureCrypt.dat", true);
        settings::WriteSetting(game.dir(), "KV", "0");
        done << "after";
    });
    QCOMPARE(done, QStringList{"before"});
    QCOMPARE(errors.messages, QStringList{"Unable to write to " + game.file("AzureCrypt.dat") +
                                          ": Permission denied."});
    // The failed write must leave the earlier content whole: KV is still 1, and the file is
    // neither emptied nor half written.
    QCOMPARE(game.read("AzureCrypt.dat"), QByteArray("[Info]\r\nKV=1\r\n"));

    // The same recorder is used again, so a size of 1 means that the message from the failed write
    // is still the only one.
    kit::RunGuarded(errors, [] { throw kit::Abort(); });
    QCOMPARE(errors.messages.size(), 1); // a silent abort shows nothing
}

// Creates the QApplication that the windows need before the tests run.
QTEST_MAIN(StartupTest)
#include "StartupTest.moc"
