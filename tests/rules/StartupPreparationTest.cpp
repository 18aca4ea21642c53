// What start-up puts in place in a real game folder: the art for the screen size and
// the story script for the chosen outfit.
#include "GameFolder.h"
#include "app/GameFolderPreparation.h"

#include <QTest>

namespace {

// A game folder holding every display variant, each file saying what it is.
void writeVariants(const GameFolder& game)
{
    // The empty suffix stands for the plain names such as Art001.art, so eight suffixes and three
    // numbers make 24 files. Each holds its own name without the extension, which lets a test read
    // from a target which variant was copied there.
    const QStringList suffixes{"", "_2", "_3", "_4", "_5", "_6", "_7", "_8"};
    for (const char* number : {"Art001", "Art004", "Art005"})
        for (const QString& suffix : suffixes)
            game.write(QStringLiteral("Art/Arts/%1%2.art").arg(QLatin1String(number), suffix),
                       QStringLiteral("%1%2").arg(QLatin1String(number), suffix).toLatin1());
    // The targets start with bytes that no variant holds, so one left alone can be told from one
    // copied over. No script.dat is written, so a test that finds one knows the start made it,
    // unless the test wrote it itself.
    game.write("data.dat", "old data");
    game.write("Art/Art001.art", "old 1");
    game.write("Art/Art004.art", "old 4");
    game.write("Art/Art005.art", "old 5");
    game.write("Data/dat12.dat", "survivor script");
    game.write("Data/dat13.dat", "classic script");
}

// What a start on a screen of that size puts in place, as the program's start does it.
void prepare(const GameFolder& game, int width, int height)
{
    // The copies may still be running when AimAt returns. Finish has to come before a test reads
    // the folder, or it could see the old content.
    app::GameFolderPreparation preparation;
    preparation.AimAt(game.dir(), width, height);
    preparation.Finish();
}

} // namespace

// Each test builds its own GameFolder, changes it where the case needs that, runs prepare and then
// compares whole file contents, so no test depends on what another left behind.
class StartupPreparationTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void copiesTheVariantForTheScreen();
    void secondStartOnAnotherScreenLeavesItsOwnCopies();
    void missingVariantFileLeavesThatTargetAlone();
    void outfitChoosesTheScript_data();
    void outfitChoosesTheScript();
    void missingScriptLeavesTheOldOne();
    void emptyFolderChangesNothing();
};

void StartupPreparationTest::copiesTheVariantForTheScreen()
{
    GameFolder game;
    writeVariants(game);
    // A 1920 by 1080 screen selects the "_6" files. Art001_6 goes to two targets, data.dat and
    // Art/Art001.art, while the other two numbers have one target each.
    prepare(game, 1920, 1080);
    QCOMPARE(game.read("data.dat"), QByteArray("Art001_6"));
    QCOMPARE(game.read("Art/Art001.art"), QByteArray("Art001_6"));
    QCOMPARE(game.read("Art/Art004.art"), QByteArray("Art004_6"));
    QCOMPARE(game.read("Art/Art005.art"), QByteArray("Art005_6"));
    // With no settings file the outfit is the survivor one, whose script is Data/dat12.dat.
    QCOMPARE(game.read("script.dat"), QByteArray("survivor script"));
    // Start-up only reads the settings file; it does not make one.
    QVERIFY(!game.exists("AzureCrypt.dat"));
}

void StartupPreparationTest::secondStartOnAnotherScreenLeavesItsOwnCopies()
{
    GameFolder game;
    writeVariants(game);
    prepare(game, 1920, 1200);
    // 1024 by 768 takes the files without a suffix. The comparisons below are of whole contents,
    // so any tail left from the longer names of the first start would show.
    prepare(game, 1024, 768);
    QCOMPARE(game.read("data.dat"), QByteArray("Art001"));
    QCOMPARE(game.read("Art/Art004.art"), QByteArray("Art004"));
    QCOMPARE(game.read("Art/Art005.art"), QByteArray("Art005"));
}

void StartupPreparationTest::missingVariantFileLeavesThatTargetAlone()
{
    GameFolder game;
    writeVariants(game);
    // Two different obstacles in one start: Art004 has no source for this screen, and Art005 has a
    // source but a read-only target. Neither may stop the remaining copies, the script's included.
    QVERIFY(QFile::remove(game.file("Art/Arts/Art004_6.art")));
    game.setReadOnly("Art/Art005.art", true);
    prepare(game, 1920, 1080);
    QCOMPARE(game.read("data.dat"), QByteArray("Art001_6"));
    QCOMPARE(game.read("Art/Art001.art"), QByteArray("Art001_6"));
    QCOMPARE(game.read("Art/Art004.art"), QByteArray("old 4"));
    QCOMPARE(game.read("Art/Art005.art"), QByteArray("old 5")); // read-only
    QCOMPARE(game.read("script.dat"), QByteArray("survivor script"));
}

void StartupPreparationTest::outfitChoosesTheScript_data()
{
    QTest::addColumn<QByteArray>("settingsFile");
    QTest::addColumn<QByteArray>("script");
    const QByteArray survivor("survivor script"), classic("classic script");
    QTest::newRow("classic") << QByteArray("[Info]\r\nKV=1\r\n") << classic;
    QTest::newRow("blanks around equals") << QByteArray("[Info]\r\nKV = 1\r\n") << classic;
    QTest::newRow("survivor") << QByteArray("[Info]\r\nKV=0\r\n") << survivor;
    QTest::newRow("other digit") << QByteArray("[Info]\r\nKV=2\r\n") << survivor;
    QTest::newRow("empty value") << QByteArray("[Info]\r\nKV=\r\n") << survivor;
    // KV counts only within [Info]; the same line under another section leaves the survivor script
    // chosen.
    QTest::newRow("other section") << QByteArray("[Other]\r\nKV=1\r\n") << survivor;
    // An empty array makes the test write no settings file at all.
    QTest::newRow("no file") << QByteArray() << survivor;
}

void StartupPreparationTest::outfitChoosesTheScript()
{
    QFETCH(QByteArray, settingsFile);
    QFETCH(QByteArray, script);
    GameFolder game;
    writeVariants(game);
    if (!settingsFile.isEmpty())
        game.write("AzureCrypt.dat", settingsFile);
    prepare(game, 800, 600);
    QCOMPARE(game.read("script.dat"), script);
}

void StartupPreparationTest::missingScriptLeavesTheOldOne()
{
    GameFolder game;
    writeVariants(game);
    // Written here because writeVariants makes no script.dat, and there must be an old one to
    // keep.
    game.write("script.dat", "previous");
    game.write("AzureCrypt.dat", "[Info]\r\nKV=1\r\n");
    // KV=1 asks for dat13.dat, which is now gone, while dat12.dat is still there. Finding
    // "previous" afterwards therefore also shows that the other outfit's script is not taken as a
    // substitute.
    QVERIFY(QFile::remove(game.file("Data/dat13.dat")));
    prepare(game, 1920, 1080);
    QCOMPARE(game.read("script.dat"), QByteArray("previous"));
}

void StartupPreparationTest::emptyFolderChangesNothing()
{
    // Started on a folder that is not a game folder.
    GameFolder game;
    prepare(game, 1920, 1080);
    // Hidden entries are counted too, so a leftover temporary file with a leading dot would fail
    // the test, as would an empty folder or a settings file.
    QVERIFY(QDir(game.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
}

QTEST_GUILESS_MAIN(StartupPreparationTest)
#include "StartupPreparationTest.moc"
