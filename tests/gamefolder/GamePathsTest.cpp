// Game paths as the game writes them, found in a real folder on this system.
#include "gamefolder/GamePaths.h"
#include "GameFolder.h"
#include "gamefolder/FileOps.h"
#include "gamefolder/GameDir.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

#include <filesystem>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

using namespace gamefolder;

// These tests work on real files, and some depend on the current directory, which the whole
// process shares. A test that changes it has to put it back, or the tests after it start from the
// wrong place.
class GamePathsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void gameDirIsTheWorkingDirectory();
    void rootGameDirKeepsItsSeparator();
    void deletedGameFolderWritesNowhereElse();
    void matchesFoldersWithoutRegardToCase_data();
    void matchesFoldersWithoutRegardToCase();
    void copyReplacesContentAndPermissions();
    void copyThatCannotBeDoneChangesNothing_data();
    void copyThatCannotBeDoneChangesNothing();
    void copyIntoFolderThatTakesNoNewFilesWritesInPlace();
};

void GamePathsTest::gameDirIsTheWorkingDirectory()
{
    // A start in the game folder takes its GameDir from here.
    GameFolder game;
    // The comparison below holds only while the GameFolder's own folder is the current directory.
    const std::string gameDir = WorkingDirectory();
    QCOMPARE(QString::fromStdString(gameDir), game.path());
    // GamePath only joins texts: the backslash comes from the game's path and is not yet turned
    // into this system's separator.
    QCOMPARE(QString::fromStdString(GamePath(gameDir, paths::kSettingsFile)),
             game.path() + QStringLiteral("\\AzureCrypt.dat"));
    // Game paths bring their own leading separator, so a folder that ended in one would double it
    // in every joined path.
    QVERIFY(!gameDir.empty() && gameDir.back() != '/');
}

// The root is the one folder whose name is nothing but its separator. Cutting that off, as for
// other folders, would leave an empty GameDir.
void GamePathsTest::rootGameDirKeepsItsSeparator()
{
    std::string gameDir;
    {
        const QString back = QDir::currentPath();
        QVERIFY(QDir::setCurrent(QDir::rootPath()));
        gameDir = WorkingDirectory();
        // The old directory is back before the results are compared, because a failed QCOMPARE
        // leaves the test at once.
        QVERIFY(QDir::setCurrent(back));
    }
    QCOMPARE(QString::fromStdString(gameDir), QDir::rootPath());
    // The doubled separator after the root is harmless.
    QCOMPARE(NativePath(GamePath(gameDir, "\\tmp")).lexically_normal(),
             std::filesystem::path("/tmp"));
}

// A current directory that has been deleted has no path any more. WorkingDirectory then answers
// ".", and a write below it fails because the folder takes no new files. An empty answer would be
// dangerous: joined with "\AzureCrypt.dat" it names a file in the root of the file system, which
// the last check looks for.
void GamePathsTest::deletedGameFolderWritesNowhereElse()
{
    QTemporaryDir outer;
    const QString back = QDir::currentPath();
    const QString doomed = outer.path() + "/game";
    QVERIFY(QDir().mkpath(doomed));
    QVERIFY(QDir::setCurrent(doomed));
    QVERIFY(QDir(doomed).removeRecursively());
    const std::string gameDir = WorkingDirectory();
    QVERIFY(
        !WriteFileAtomically(NativePath(GamePath(gameDir, paths::kSettingsFile)), "[Info]\r\n"));
    // The process has to leave the deleted folder before later tests use the current directory.
    QVERIFY(QDir::setCurrent(back));
    QCOMPARE(QString::fromStdString(gameDir), QString("."));
    QVERIFY(!QFile::exists(QDir::rootPath() + "AzureCrypt.dat"));
}

// onDisk is the one file that is created, asWritten the path as the game spells it, and found the
// expected native path relative to the game folder.
void GamePathsTest::matchesFoldersWithoutRegardToCase_data()
{
    QTest::addColumn<QString>("onDisk");
    QTest::addColumn<QString>("asWritten");
    QTest::addColumn<QString>("found");

    QTest::newRow("exact") << "Art/Arts/Art001.art"
                           << "\\Art\\Arts\\Art001.art"
                           << "Art/Arts/Art001.art";
    QTest::newRow("folder case") << "Flash/SDLPoP/prince.exe"
                                 << "\\flash\\SDLPoP\\prince.exe"
                                 << "Flash/SDLPoP/prince.exe";
    QTest::newRow("file case") << "Data/DAT12.DAT"
                               << "\\Data\\dat12.dat"
                               << "Data/DAT12.DAT";
    // A file about to be created keeps its name; its folder is still found.
    QTest::newRow("new file") << "art/keep.txt"
                              << "\\Art\\New.art"
                              << "art/New.art";
    QTest::newRow("trailing separator") << "flash/sdlpop/x"
                                        << "\\Flash\\SDLPoP\\"
                                        << "flash/sdlpop/";
}

void GamePathsTest::matchesFoldersWithoutRegardToCase()
{
    QFETCH(QString, onDisk);
    QFETCH(QString, asWritten);
    QFETCH(QString, found);
    GameFolder game;
    game.write(onDisk, "x");
    const std::filesystem::path native = NativePath(GamePath(game.dir(), asWritten.toStdString()));
    // The texts are compared exactly. Asking whether the file exists would prove nothing on a file
    // system that ignores case itself.
    QCOMPARE(QString::fromStdString(native.string()), game.path() + '/' + found);
}

void GamePathsTest::copyReplacesContentAndPermissions()
{
    GameFolder game;
    game.write("Art/Arts/Art001_6.art", "variant six");
    game.write("Art/Art001.art", "old");
    // Mode 0740, which a newly created file would hardly get by default, so equal permissions
    // below mean that they were copied.
    QFile::setPermissions(game.file("Art/Arts/Art001_6.art"), QFile::ReadOwner | QFile::WriteOwner |
                                                                  QFile::ExeOwner |
                                                                  QFile::ReadGroup);
    // The target comes first, then the source. The tests judge the copy by what lies on disk
    // afterwards.
    CopyGameFile(GamePath(game.dir(), paths::kArt001),
                 GamePath(game.dir(), "\\Art\\Arts\\Art001_6.art"));
    QCOMPARE(game.read("Art/Art001.art"), QByteArray("variant six"));
    QCOMPARE(QFile::permissions(game.file("Art/Art001.art")),
             QFile::permissions(game.file("Art/Arts/Art001_6.art")));
    // As on Windows, the copy keeps the source's modification time.
    QCOMPARE(QFileInfo(game.file("Art/Art001.art")).lastModified(),
             QFileInfo(game.file("Art/Arts/Art001_6.art")).lastModified());
    // Nothing is left behind beside the target.
    QCOMPARE(QDir(game.file("Art")).entryList(QDir::Files | QDir::Hidden),
             QStringList{"Art001.art"});
}

// Each row gives one reason for a copy to fail; the test must find the target folder the same
// after every one.
void GamePathsTest::copyThatCannotBeDoneChangesNothing_data()
{
    QTest::addColumn<QString>("situation");
    QTest::newRow("no source") << "no source";
    QTest::newRow("read-only target") << "read-only target";
    QTest::newRow("no target folder") << "no target folder";
#ifndef Q_OS_WIN
    // A pipe would hold the copy up until something writes into it.
    QTest::newRow("source is a pipe") << "pipe";
#endif
}

void GamePathsTest::copyThatCannotBeDoneChangesNothing()
{
    QFETCH(QString, situation);
    GameFolder game;
    game.write("Data/dat12.dat", "survivor");
    game.write("out/script.dat", "before");
    // This pair could be copied; each situation below spoils just one side of it.
    QString source = "\\Data\\dat12.dat", target = "\\out\\script.dat";
    if (situation == "no source")
        source = "\\Data\\missing.dat";
    else if (situation == "read-only target")
        game.setReadOnly("out/script.dat", true);
#ifndef Q_OS_WIN
    else if (situation == "pipe") {
        // Mode 0600 lets the owner read the pipe, so it is not permissions that stop the copy.
        // Nothing here opens it for writing, so a plain blocking open for reading would never
        // return.
        QCOMPARE(::mkfifo(QFile::encodeName(game.file("Data/pipe.dat")).constData(), 0600), 0);
        source = "\\Data\\pipe.dat";
    }
#endif
    else
        target = "\\nowhere\\script.dat";

    CopyGameFile(GamePath(game.dir(), target.toStdString()),
                 GamePath(game.dir(), source.toStdString()));

    QCOMPARE(game.read("out/script.dat"), QByteArray("before"));
    // A missing target folder must not be created on the way.
    QVERIFY(!game.exists("nowhere"));
    // Hidden files are listed too, so that a temporary file with a leading dot would show up.
    QCOMPARE(QDir(game.file("out")).entryList(QDir::Files | QDir::Hidden),
             QStringList{"script.dat"});
}

// A game installed where the player may write the art but add no files: the start-up
// copies still reach the game.
void GamePathsTest::copyIntoFolderThatTakesNoNewFilesWritesInPlace()
{
    GameFolder game;
    game.write("Art/Arts/Art001_6.art", "variant six");
    // Longer than the new content on purpose, 20 bytes against 11. Writing in place without
    // cutting the file to its new length would leave "variant sixonger art".
    game.write("Art/Art001.art", "older and longer art");
    // Only the folder is locked, which keeps a new file from being put beside the target and moved
    // over it. Art001.art itself stays writable, so its content can still be replaced.
    game.setReadOnly("Art", true);

    CopyGameFile(GamePath(game.dir(), paths::kArt001),
                 GamePath(game.dir(), "\\Art\\Arts\\Art001_6.art"));

    // Unlocked before the checks, since a failing one returns at once and would leave a folder
    // whose files cannot be deleted.
    game.setReadOnly("Art", false);
    QCOMPARE(game.read("Art/Art001.art"), QByteArray("variant six"));
    QCOMPARE(QDir(game.file("Art")).entryList(QDir::Files | QDir::Hidden),
             QStringList{"Art001.art"});
}

QTEST_GUILESS_MAIN(GamePathsTest)
#include "GamePathsTest.moc"
