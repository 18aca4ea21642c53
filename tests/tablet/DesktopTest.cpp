// What each desktop icon starts, with which verb, parameters, folder and window state.
#include "TabletFixture.h"

#include "gamefolder/GamePaths.h"
#include "kit/ImageControl.h"

#include <QDir>
#include <QLabel>

using platform::ShowCommand;

// Clicks desktop icons on a Tablet and compares what its fakes recorded with what is expected.
// Each test builds its own Tablet, so counts of shell calls and error messages start at nothing.
// Programs, mail and web pages land in the fake shell's calls, while desktop tools and special
// folders have lists of their own. Tests with a _data twin run once per row of it, the others
// once.
class DesktopTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test pairs the two by name: this slot runs first to build the table, then iconStarts runs
    // once per row. Renaming one without the other breaks the pairing.
    void iconStarts_data();
    void iconStarts();
    void unusableSiteBaseOpensNoPage();
    void desktopToolsAreTheShells();
    void shellFolders();
    void sdlpopStartsInItsFolder_data();
    void sdlpopStartsInItsFolder();
    void gamesAndToolsAreFoundInTheGameFolderWhereverTheProgramWorks();
    void everyIconNamesItself_data();
    void everyIconNamesItself();
};

// Values are streamed in the order the columns were added and with exactly their types, so a new
// column needs a value in every row.
void DesktopTest::iconStarts_data()
{
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QString>("file"); // "<game>" stands for the game folder
    QTest::addColumn<ShowCommand>("show");

    QTest::newRow("post") << "postIcon"
                          << "mailto:adventurers@kestravale.example?subject=Kestra Vale and the "
                             "Azure Crypt&body="
                          << ShowCommand::Normal;
    QTest::newRow("calendar") << "calendarIcon"
                              << "https://kestravale.example/orblendarium/tartalomjegyzek.html"
                              << ShowCommand::Maximized;
    QTest::newRow("rick dangerous") << "rickDangerousIcon"
                                    << "Flash\\rickdangerous.exe" << ShowCommand::Normal;
    QTest::newRow("jewel quest") << "jewelQuestIcon"
                                 << "Flash\\jewelquest.exe" << ShowCommand::Normal;
    // Of these rows only this one expects an absolute path. The Flash rows stay relative, and the
    // shell is handed them as they stand.
    QTest::newRow("keytweak") << "keyTweakIcon"
                              << "<game>\\Tool\\2.3.0KeyTweak.exe" << ShowCommand::Normal;
    // This test puts no prince.exe into the game folder, so the bare name is expected.
    // sdlpopStartsInItsFolder covers the case where the file is there.
    QTest::newRow("sdlpop") << "princeOfPersiaIcon"
                            << "prince.exe" << ShowCommand::Normal;
}

void DesktopTest::iconStarts()
{
    QFETCH(QString, icon);
    QFETCH(QString, file);
    QFETCH(ShowCommand, show);
    Tablet t;
    // Each position is one flag and a dash means it is off. The same string is compared at the end
    // to show that the click changed none of them.
    t.setFlags("F---");
    Tablet::click(t.window->findChild<QWidget*>(icon));

    // A failed QCOMPARE leaves the test function at once, so first() below is never reached with
    // an empty list. The exact count also catches a click that starts something twice.
    QCOMPARE(t.fakes.shell.calls.size(), 1);
    const ShellCall& call = t.fakes.shell.calls.first();
    QCOMPARE(call.verb, QString("open"));
    // QString::replace changes the string it is called on, hence the temporary copy. For KeyTweak
    // the result is the game folder's path followed by \Tool\2.3.0KeyTweak.exe; rows without the
    // placeholder come through unchanged.
    QCOMPARE(call.file, QString(file).replace("<game>", t.game.path()));
    // A null QString equals an empty one, so this and the directory check accept either.
    QCOMPARE(call.parameters, QString());
    QCOMPARE(call.directory, QString());
    QCOMPARE(call.show, show);
    QVERIFY(call.hasOwner);
    QCOMPARE(t.flags(), QString("F---")); // the tablet stays on the desktop
}

void DesktopTest::unusableSiteBaseOpensNoPage()
{
    // A site base that cannot be used is not swapped for the built-in one: the page
    // would then come from elsewhere.
    Tablet t("[Tablet]\r\nSiteBase=file:///etc\r\n");
    // The ini text given to the constructor is what differs from the calendar row of iconStarts;
    // flags and click are the same. There the page opens, here the click must end in one message.
    t.setFlags("F---");
    Tablet::click(t.window->findChild<QWidget*>("calendarIcon"));

    QVERIFY(t.fakes.shell.calls.isEmpty());
    QCOMPARE(t.fakes.errors.messages.size(), 1);
    // Only the start of the message is fixed: the offending setting as written and the full path
    // of the ini file. What follows may be reworded without breaking the test, and the whole
    // message is printed on failure.
    QVERIFY2(t.fakes.errors.messages.first().startsWith(
                 "The web site address SiteBase=file:///etc in \"" +
                 t.game.file("AzureCryptTablet.ini") + "\" is not usable"),
             qPrintable(t.fakes.errors.messages.first()));
}

void DesktopTest::desktopToolsAreTheShells()
{
    Tablet t;
    for (const char* icon : {"calculatorIcon", "notepadIcon", "paintIcon"})
        t.click(icon);
    // The list is compared whole, so it proves the order of the clicks and that each icon asked
    // for one tool.
    QCOMPARE(t.fakes.shell.tools, (QList<platform::DesktopTool>{platform::DesktopTool::Calculator,
                                                                platform::DesktopTool::TextEditor,
                                                                platform::DesktopTool::Paint}));
    // The tools are requested by kind, not by file name, so nothing may show up among the ordinary
    // calls.
    QVERIFY(t.fakes.shell.calls.isEmpty());
}

void DesktopTest::shellFolders()
{
    Tablet t;
    t.click("documentsIcon");
    t.click("recycleBinIcon");
    QCOMPARE(t.fakes.shell.folders,
             (QList<platform::SpecialFolder>{platform::SpecialFolder::Documents,
                                             platform::SpecialFolder::RecycleBin}));
    QVERIFY(t.fakes.shell.calls.isEmpty());
}

// The first two rows differ only in the case of the first folder name, flash against Flash. Where
// file names are case-sensitive these are different folders, and startedIn expects the spelling
// that exists on disk.
void DesktopTest::sdlpopStartsInItsFolder_data()
{
    QTest::addColumn<QString>("folder"); // as the game folder holds it; empty: none
    QTest::addColumn<QString>("startedIn");
    QTest::addColumn<bool>("launchFails");
    QTest::newRow("as written") << "flash/SDLPoP"
                                << "flash/SDLPoP" << false;
    QTest::newRow("copied from Windows") << "Flash/SDLPoP"
                                         << "Flash/SDLPoP" << false;
    QTest::newRow("missing") << ""
                             << "" << false;
    // A failing launch must still be asked for in the right folder, so this row expects the same
    // folder as the first one and differs only in the error message.
    QTest::newRow("launch fails") << "flash/SDLPoP"
                                  << "flash/SDLPoP" << true;
}

// The game is started in its own folder; without that folder it is looked for where
// the game folder's programs are, and started there. The program's own working directory
// is never moved.
void DesktopTest::sdlpopStartsInItsFolder()
{
    QFETCH(QString, folder);
    QFETCH(QString, startedIn);
    QFETCH(bool, launchFails);
    Tablet t;
    // With an empty folder name nothing is written, which is what makes the "missing" row.
    if (!folder.isEmpty())
        t.game.write(folder + "/prince.exe", "game");
    if (launchFails)
        t.fakes.shell.launchFailure = "Out of memory";
    // The working directory belongs to the whole process, so it is read just before the click and
    // holds as the reference wherever an earlier test left it.
    const QString before = QDir::currentPath();
    t.click("princeOfPersiaIcon");
    QCOMPARE(QDir::currentPath(), before);
    // The full stop is added on the way to the player: the shell fails with "Out of memory" and
    // the message reads "Out of memory."
    QCOMPARE(t.fakes.errors.messages, launchFails ? QStringList{"Out of memory."} : QStringList{});
    QCOMPARE(t.fakes.shell.calls.size(), 1);
    const ShellCall& call = t.fakes.shell.calls.first();
    // Turns a path as the shell was given it into a cleaned native one, so that it can be compared
    // with the fixture's file paths whatever separators the call used.
    const auto native = [](const QString& gamePath) {
        return QDir::cleanPath(
            QString::fromStdString(gamefolder::NativePath(gamePath.toStdString()).string()));
    };
    if (startedIn.isEmpty()) {
        QCOMPARE(call.file, QString("prince.exe"));
        QCOMPARE(call.directory, QString()); // the game folder, where programs start
    } else {
        QCOMPARE(native(call.directory), t.game.file(startedIn));
        QCOMPARE(native(call.file), t.game.file(startedIn + "/prince.exe"));
    }
}

// The working directory is not where the program looks: the Flash games are found in the
// game folder by the shell, which starts programs there, and KeyTweak through GameDir.
void DesktopTest::gamesAndToolsAreFoundInTheGameFolderWhereverTheProgramWorks()
{
    Tablet t;
    // QDir::setCurrent fails for a folder that does not exist, so the folder is made first.
    t.game.mkdir("elsewhere");
    QVERIFY(QDir::setCurrent(t.game.file("elsewhere")));
    t.click("rickDangerousIcon");
    t.click("keyTweakIcon");
    QCOMPARE(t.fakes.shell.calls.size(), 2);
    QCOMPARE(t.fakes.shell.calls[0].file, QString("Flash\\rickdangerous.exe"));
    QCOMPARE(t.fakes.shell.calls[0].directory, QString());
    QCOMPARE(t.fakes.shell.calls[1].file, t.game.path() + "\\Tool\\2.3.0KeyTweak.exe");
    // Checked after both clicks: neither may have moved the working directory to reach its
    // program.
    QCOMPARE(QDir::currentPath(), t.game.file("elsewhere"));
}

void DesktopTest::everyIconNamesItself_data()
{
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("caption");
    // Each geometry is x, y, width and height, so the calendar's hot spot starts at 14, 17 and is
    // 49 pixels square.
    const struct {
        const char* icon;
        QRect geometry;
        const char* caption;
    } rows[] = {
        {"calendarIcon",
         {14, 17, 49, 49},
         "Orblendárium - The ancient calendar (DLC - Only in Hungarian)"},
        {"calculatorIcon", {80, 14, 41, 41}, "Calculator"},
        {"notepadIcon", {139, 16, 41, 49}, "Notepad"},
        {"postIcon", {192, 8, 49, 49}, "Post"},
        {"webIcon", {248, 14, 57, 57}, "Web"},
        {"documentsIcon", {312, 52, 41, 49}, "Documents"},
        {"recycleBinIcon", {360, 13, 57, 57}, "Recycle bin"},
        {"paintIcon", {360, 88, 57, 57}, "Paint"},
        {"keyTweakIcon", {438, 113, 57, 57}, "KeyTweak - Keyboard \"programmer\""},
        {"readMeIcon", {444, 188, 51, 51}, "\"Read me\" file"},
        {"gameIcon", {15, 368, 49, 49}, "Kestra Vale and the Azure Crypt (Game/Movie)"},
        {"princeOfPersiaIcon", {88, 368, 57, 65}, "Prince of Persia (SDLPoP)"},
        {"rickDangerousIcon", {166, 347, 57, 65}, "Rick Dangerous (Flash game)"},
        {"jewelQuestIcon", {258, 357, 49, 49}, "Jewel Quest (Flash game)"},
    };
    // The icon's object name is also the row's tag, so a failure names the icon. The captions are
    // decoded as UTF-8 because of the accented letter in the calendar's.
    for (const auto& r : rows)
        QTest::newRow(r.icon) << r.icon << r.geometry << QString::fromUtf8(r.caption);
}

void DesktopTest::everyIconNamesItself()
{
    QFETCH(QString, icon);
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);
    Tablet t;
    QWidget* hotSpot = t.window->findChild<QWidget*>(icon);
    QVERIFY(hotSpot);
    // A widget's geometry is relative to its parent, so the rectangle below means a place on the
    // desktop only if the desktop is the direct parent.
    QCOMPARE(hotSpot->parentWidget(), t.control("desktop"));
    QCOMPARE(hotSpot->geometry(), geometry);
    Tablet::moveOver(hotSpot);
    QCOMPARE(t.control<QLabel>("hoverCaption")->text(), caption);
    // isHidden looks at the label's own state, so this holds even when the window is not on
    // screen, where isVisible would be false.
    QVERIFY(!t.control("hoverCaption")->isHidden());
}

QTEST_MAIN(DesktopTest)
#include "DesktopTest.moc"
