// Which game folder a start without --game-folder works on: the working directory when
// it holds the game, else the remembered folder when it still does, else the one the
// player chooses in the folder dialog, which is then remembered. Real folders and a
// real remembered-folder file; only the dialog answers from a script.
#include "FakeFolderDialog.h"
#include "FakeServices.h"
#include "Fixture.h"

#include "GameFolder.h"

#include "app/GameFolderPreparation.h"
#include "app/GameFolderStart.h"
#include "platform/RememberedGameFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Folders of a test, by role: "working" (where the program is started), "remembered",
// "chosen" and "other" (a folder without the game).
class Folders {
public:
    explicit Folders(bool workingHoldsGame)
    {
        // A name beyond ASCII, as players' folders have, must survive being remembered.
        makeGame(QStringLiteral("chosen/Játékok mappa"));
        makeGame(QStringLiteral("remembered"));
        QDir(m_root.path()).mkpath(QStringLiteral("other"));
        QDir(m_root.path()).mkpath(QStringLiteral("working"));
        if (workingHoldsGame)
            makeGame(QStringLiteral("working"));
    }

    QString path(const QString& role) const
    {
        return role.isEmpty() ? QString() : QDir(m_root.path()).filePath(roleFolder(role));
    }

    void makeGame(const QString& relative, const QString& exe = QStringLiteral("AzureCrypt.exe"))
    {
        QDir(m_root.path()).mkpath(relative);
        QFile game(QDir(m_root.path()).filePath(relative + QLatin1Char('/') + exe));
        FixtureRequire(game.open(QIODevice::WriteOnly), "cannot write " + game.fileName());
    }
    void removeGame(const QString& relative)
    {
        const QString game = QDir(m_root.path()).filePath(relative + "/AzureCrypt.exe");
        FixtureRequire(QFile::remove(game), "cannot remove " + game);
    }
    QString memoryFile() const { return QDir(m_root.path()).filePath("config/x/GameFolder.ini"); }

private:
    static QString roleFolder(const QString& role)
    {
        return role == QLatin1String("chosen") ? QStringLiteral("chosen/Játékok mappa") : role;
    }
    QTemporaryDir m_root;
};

} // namespace

class GameFolderStartTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void findGameFolder_data();
    void findGameFolder();
    void gameCopiedFromWindows();
    void unwritableMemoryStillStarts();
    void lastCopiesRepeatedOnlyWhereTheStartWillBe_data();
    void lastCopiesRepeatedOnlyWhereTheStartWillBe();
};

void GameFolderStartTest::findGameFolder_data()
{
    QTest::addColumn<bool>("workingHoldsGame");
    // "" for none; "remembered" holds the game; "stale-gone" was moved away;
    // "stale-changed" still exists but lost the game.
    QTest::addColumn<QString>("remembered");
    // What the dialog answers, by role, in turn; "cancel" cancels.
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QString>("expected"); // a role, or "" for no folder (the program ends)
    QTest::addColumn<int>("dialogs");
    // What the messages shown say, in order.
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("rememberedAfter"); // a role, "" for nothing remembered

    const QString missing = QStringLiteral("does not hold the game: AzureCrypt.exe is missing.");
    QTest::newRow("started in the game folder")
        << true << QString() << QStringList() << "working" << 0 << QStringList() << QString();
    QTest::newRow("the game folder wins over the remembered one")
        << true << "remembered" << QStringList() << "working" << 0 << QStringList() << "remembered";
    QTest::newRow("remembered folder") << false << "remembered" << QStringList() << "remembered"
                                       << 0 << QStringList() << "remembered";
    QTest::newRow("first start asks and remembers") << false << QString() << QStringList{"chosen"}
                                                    << "chosen" << 1 << QStringList() << "chosen";
    QTest::newRow("remembered folder moved away: asks again")
        << false << "stale-gone" << QStringList{"chosen"} << "chosen" << 1
        << QStringList{"remembered from an earlier start cannot be used. The folder"
                       " \"@stale-gone\" does not exist."}
        << "chosen";
    QTest::newRow("remembered folder lost the game: asks again")
        << false << "stale-changed" << QStringList{"chosen"} << "chosen" << 1
        << QStringList{"The folder \"@stale-changed\" " + missing} << "chosen";
    QTest::newRow("cancelled") << false << QString() << QStringList{"cancel"} << QString() << 1
                               << QStringList() << QString();
    QTest::newRow("stale and cancelled: the old entry stays")
        << false << "stale-changed" << QStringList{"cancel"} << QString() << 1
        << QStringList{"cannot be used"} << "stale-changed";
    QTest::newRow("not a game folder, then the game")
        << false << QString() << QStringList{"other", "chosen"} << "chosen" << 2
        << QStringList{"The folder \"@other\" " + missing} << "chosen";
    QTest::newRow("not a game folder, then cancelled")
        << false << QString() << QStringList{"other", "cancel"} << QString() << 2
        << QStringList{"The folder \"@other\" " + missing} << QString();
}

void GameFolderStartTest::findGameFolder()
{
    QFETCH(bool, workingHoldsGame);
    QFETCH(QString, remembered);
    QFETCH(QStringList, answers);
    QFETCH(QString, expected);
    QFETCH(int, dialogs);
    QFETCH(QStringList, messages);
    QFETCH(QString, rememberedAfter);

    Folders folders(workingHoldsGame);
    if (remembered == QLatin1String("stale-changed")) {
        folders.makeGame(remembered);
        folders.removeGame(remembered);
    }
    const platform::RememberedGameFolder memory(folders.memoryFile());
    if (!remembered.isEmpty())
        QVERIFY(memory.Write(folders.path(remembered)));
    ScriptedFolderDialog dialog;
    for (const QString& answer : answers)
        dialog.answers << (answer == QLatin1String("cancel")
                               ? std::nullopt
                               : std::optional<QString>(folders.path(answer)));
    RecordingErrors errors;

    const std::optional<QString> found =
        app::FindGameFolder(folders.path("working"), dialog, errors, memory);

    QCOMPARE(found.value_or(QString()), folders.path(expected));
    QCOMPARE(dialog.titles.size(), dialogs);
    for (const QString& title : dialog.titles)
        QVERIFY2(title.contains("AzureCrypt.exe"), qPrintable(title));
    // A refused folder is where the dialog opens next.
    if (answers.value(0) == QLatin1String("other") && dialogs > 1)
        QCOMPARE(dialog.starts.value(1), folders.path("other"));
    QCOMPARE(errors.messages.size(), messages.size());
    for (int i = 0; i < messages.size(); ++i) {
        QString wanted = messages[i];
        if (int at = wanted.indexOf('@'); at >= 0) {
            const int end = wanted.indexOf('"', at);
            wanted.replace(
                at, end - at,
                QDir::toNativeSeparators(folders.path(wanted.mid(at + 1, end - at - 1))));
        }
        QVERIFY2(errors.messages[i].contains(wanted),
                 qPrintable(errors.messages[i] + " / wanted: " + wanted));
    }
    QCOMPARE(memory.Read(), folders.path(rememberedAfter));
}

void GameFolderStartTest::gameCopiedFromWindows()
{
#ifdef Q_OS_WIN
    QSKIP("letter case does not matter to Windows' own file names");
#endif
    // A game folder copied from Windows may name its program in other letters.
    Folders folders(false);
    folders.makeGame(QStringLiteral("copied"), QStringLiteral("azurecrypt.EXE"));
    ScriptedFolderDialog dialog;
    dialog.answers << folders.path("copied");
    RecordingErrors errors;
    const platform::RememberedGameFolder memory(folders.memoryFile());
    QCOMPARE(app::FindGameFolder(folders.path("working"), dialog, errors, memory),
             folders.path("copied"));
    QVERIFY(errors.messages.isEmpty());
}

void GameFolderStartTest::unwritableMemoryStillStarts()
{
    // A remembered-folder file that cannot be written (its folder is a file) costs only
    // the remembering: the chosen folder is still used.
    Folders folders(false);
    QFile blocker(QFileInfo(folders.memoryFile()).absolutePath());
    QDir().mkpath(QFileInfo(blocker.fileName()).absolutePath());
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const platform::RememberedGameFolder memory(folders.memoryFile());
    ScriptedFolderDialog dialog;
    dialog.answers << folders.path("chosen");
    RecordingErrors errors;
    QCOMPARE(app::FindGameFolder(folders.path("working"), dialog, errors, memory),
             folders.path("chosen"));
    QCOMPARE(memory.Read(), QString());
}

// Before the application exists, the last start's copies begin again only for a start
// that will work in the working directory: no arguments, and the game there.
void GameFolderStartTest::lastCopiesRepeatedOnlyWhereTheStartWillBe_data()
{
    QTest::addColumn<int>("argc");
    QTest::addColumn<bool>("gameThere");
    QTest::addColumn<bool>("repeated");
    QTest::newRow("started in the game folder") << 1 << true << true;
    QTest::newRow("with arguments") << 3 << true << false;
    QTest::newRow("not a game folder") << 1 << false << false;
}

void GameFolderStartTest::lastCopiesRepeatedOnlyWhereTheStartWillBe()
{
    QFETCH(int, argc);
    QFETCH(bool, gameThere);
    QFETCH(bool, repeated);
    GameFolder game;
    game.write("AzureCrypt.exe", "game");
    game.write("Art/Arts/Art001_6.art", "Art001_6");
    game.write("Art/Arts/Art004_6.art", "Art004_6");
    game.write("Art/Arts/Art005_6.art", "Art005_6");
    game.write("Data/dat12.dat", "survivor script");
    {
        app::GameFolderPreparation lastStart;
        lastStart.AimAt(game.dir(), 1920, 1080);
    }
    QCOMPARE(game.read("data.dat"), QByteArray("Art001_6"));
    game.write("data.dat", "written by the game");
    if (!gameThere)
        QVERIFY(QFile::remove(game.file("AzureCrypt.exe")));

    {
        app::GameFolderPreparation preparation;
        app::RepeatLastCopiesAhead(argc, preparation);
    }
    QCOMPARE(game.read("data.dat"),
             repeated ? QByteArray("Art001_6") : QByteArray("written by the game"));
}

QTEST_MAIN(GameFolderStartTest)
#include "GameFolderStartTest.moc"
