// The generator of the demo folder's data, run as the build runs it: it resets the
// data files but leaves the player's settings and anything else in the folder alone.
#include "DemoFiles.h"
#include "GameFolder.h"

#include <QDirIterator>
#include <QTest>

namespace {

const QString kGenerator = QStringLiteral(AZC_DEMOGEN_PROGRAM);

ProcessRun generate(const QString& folder)
{
    return runProgram(kGenerator, {folder}, QDir::tempPath());
}

QMap<QString, QByteArray> contents(const QString& folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(QDir(folder).relativeFilePath(path), readFile(path));
    }
    return files;
}

} // namespace

class DemoGeneratorTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void rebuildKeepsSettingsAndResetsData()
    {
        GameFolder game;
        const QByteArray settings = "[Info]\r\nKV=1\r\nME=3\r\n";
        const QByteArray ownPortrait = "BM a photo the player took";
        game.write("AzureCrypt.dat", settings);
        game.write("Art/Arts/Art003_3.art", ownPortrait);
        game.write("data.dat", "left by the tablet on a 1920 x 1080 screen");
        game.write("script.dat", "the classic script");

        const ProcessRun run = generate(game.path());
        QVERIFY2(run.finished, qPrintable(run.err));
        QCOMPARE(run.exitCode, 0);

        QCOMPARE(game.read("AzureCrypt.dat"), settings);
        QCOMPARE(game.read("Art/Arts/Art003_3.art"), ownPortrait);
        QCOMPARE(game.read("data.dat"), game.read("Art/Arts/Art001.art"));
        QCOMPARE(game.read("script.dat"), game.read("Data/dat12.dat"));
    }

    void sameBytesEveryRun()
    {
        // Rebuilding must not leave the demo folder subtly different each time.
        GameFolder first;
        GameFolder second;
        QCOMPARE(generate(first.path()).exitCode, 0);
        QCOMPARE(generate(second.path()).exitCode, 0);
        const auto a = contents(first.path());
        QVERIFY(a.size() > 30);
        QCOMPARE(a, contents(second.path()));
    }

    void unwritableFolderFailsTheBuild()
    {
        GameFolder game;
        // A file where the folder should be can be made by no user, root included.
        game.write("blocked", "not a folder");
        const ProcessRun run = generate(game.file("blocked"));
        QVERIFY(run.finished);
        QVERIFY(run.exitCode != 0);
        QVERIFY2(run.err.contains("blocked"), qPrintable(run.err));
    }
};

QTEST_GUILESS_MAIN(DemoGeneratorTest)
#include "DemoGeneratorTest.moc"
