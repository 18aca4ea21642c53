// Start-up copies only what is not already in place: a folder started again is not
// written at all, while anything that changed (the screen, the outfit, a target, a
// source, the record itself) makes the copies needed again.
#include "gamefolder/StartupCopies.h"
#include "GameFolder.h"
#include "app/GameFolderPreparation.h"
#include "gamefolder/CopyRecord.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QRandomGenerator>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <limits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QStringList kTargets{"data.dat", "Art/Art001.art", "Art/Art004.art", "Art/Art005.art",
                           "script.dat"};

QByteArray randomBytes(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(bytes.data()),
                                          size / qsizetype(sizeof(quint32)));
    return bytes;
}

// A game folder with the "_6" and "_7" variants and both scripts, the targets holding
// older content. The large source makes the copy more than a single block.
void writeGame(const GameFolder& game)
{
    game.write("Art/Arts/Art001_6.art", "Art001_6" + randomBytes(1 << 20));
    game.write("Art/Arts/Art004_6.art", "Art004_6");
    game.write("Art/Arts/Art005_6.art", "Art005_6");
    game.write("Art/Arts/Art001_7.art", "Art001_7");
    game.write("Art/Arts/Art004_7.art", "Art004_7");
    game.write("Art/Arts/Art005_7.art", "Art005_7");
    game.write("Data/dat12.dat", "survivor script");
    game.write("Data/dat13.dat", "classic script");
    for (const QString& target : kTargets)
        game.write(target, "older " + target.toLatin1());
}

// What tells one state of a file or folder from another without reading it.
struct Stamp {
    ino_t inode = 0;
    off_t size = -1;
    qint64 modified = 0, changed = 0;
    bool operator==(const Stamp&) const = default;
};

QDebug operator<<(QDebug debug, const Stamp& s)
{
    return debug << "inode" << s.inode << "size" << s.size << "mtime" << s.modified << "ctime"
                 << s.changed;
}

Stamp stampOf(const QString& path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    const auto ns = [](const timespec& t) { return qint64(t.tv_sec) * 1000000000 + t.tv_nsec; };
    return {st.st_ino, st.st_size, ns(st.st_mtim), ns(st.st_ctim)};
}

std::filesystem::path recordFile(const GameFolder& game)
{
    return gamefolder::CopyRecordFile(game.dir());
}

// What a start on a screen of that size puts in place, as the program's start does it.
void prepare(const GameFolder& game, int width, int height)
{
    app::GameFolderPreparation preparation;
    preparation.AimAt(game.dir(), width, height);
    preparation.Finish();
}

// The targets, the folders they lie in, and the record: a copy, a temporary file or a
// rename in any of them changes one of these.
QMap<QString, Stamp> folderState(const GameFolder& game)
{
    QMap<QString, Stamp> state;
    for (const QString& path : kTargets + QStringList{".", "Art"})
        state[path] = stampOf(game.file(path));
    state["record"] = stampOf(QString::fromStdString(recordFile(game).string()));
    return state;
}

// A change of a file within the very tick of the clock in which the copy was made, that
// also puts the file's times back, cannot be told from no change at all. Anything a
// person or another program does comes later than that.
void letTheClockMoveOn()
{
    QThread::msleep(60);
}

void setModificationTime(const QString& path, qint64 nanoseconds)
{
    const struct timespec times[2] = {
        {0, UTIME_OMIT}, {time_t(nanoseconds / 1000000000), long(nanoseconds % 1000000000)}};
    QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0);
}

// Overwrites the start of a file where it lies, keeping its size.
void overwriteInPlace(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.write(bytes) == bytes.size());
}

// The targets hold the art `art` ("Art001_6") of a screen and the script `script`, and
// the record knows it: the next start on that screen copies nothing.
void expectCopiedFor(const GameFolder& game, QSize screen, QByteArray art, const QByteArray& script)
{
    for (const char* target : {"data.dat", "Art/Art001.art"})
        QVERIFY(game.read(target).startsWith(art));
    QCOMPARE(game.read("Art/Art004.art"), art.replace("001", "004"));
    QCOMPARE(game.read("script.dat"), script);
    const QMap<QString, Stamp> copied = folderState(game);
    letTheClockMoveOn();
    prepare(game, screen.width(), screen.height());
    QCOMPARE(folderState(game), copied);
}

} // namespace

class StartupCopiesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void unchangedFolderIsNotWrittenAgain();
    void copiesAgainWhatChanged_data();
    void copiesAgainWhatChanged();
    void recordThatCannotBeTrustedMeansCopying_data();
    void recordThatCannotBeTrustedMeansCopying();
    void recordReadsBackAsWritten();
    void linkedTargetIsWrittenThroughThenLeftAlone();
    void folderThatTakesNoNewFilesIsWrittenInPlace();
    void askedAgainWhileRunning_data();
    void askedAgainWhileRunning();
    void lastCopiesBeginBeforeTheScreenIsKnown_data();
    void lastCopiesBeginBeforeTheScreenIsKnown();
    void nothingToRepeatWithoutARecord();
};

void StartupCopiesTest::unchangedFolderIsNotWrittenAgain()
{
    GameFolder game;
    writeGame(game);
    prepare(game, 1920, 1080);
    QCOMPARE(game.read("data.dat"), game.read("Art/Arts/Art001_6.art"));
    QCOMPARE(game.read("script.dat"), QByteArray("survivor script"));
    const QMap<QString, Stamp> before = folderState(game);
    QVERIFY(before["record"].inode != 0);
    letTheClockMoveOn();

    prepare(game, 1920, 1080);
    prepare(game, 1920, 1080);

    // No write, no rename, no new file; the record is not rewritten either.
    QCOMPARE(folderState(game), before);
    QCOMPARE(game.read("data.dat"), game.read("Art/Arts/Art001_6.art"));
}

void StartupCopiesTest::copiesAgainWhatChanged_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QSize>("screen"); // of the second start
    QTest::addColumn<QStringList>("copied");
    QTest::addColumn<QByteArray>("expected"); // in the first of them

    const QSize full(1920, 1080);
    QTest::newRow("other screen size")
        << "" << QSize(1920, 1200)
        << QStringList{"data.dat", "Art/Art001.art", "Art/Art004.art", "Art/Art005.art"}
        << QByteArray("Art001_7");
    QTest::newRow("other outfit") << "outfit" << full << QStringList{"script.dat"}
                                  << QByteArray("classic script");
    QTest::newRow("target edited")
        << "edit target" << full << QStringList{"Art/Art004.art"} << QByteArray("Art004_6");
    QTest::newRow("target edited, its times put back")
        << "edit target, keep times" << full << QStringList{"Art/Art004.art"}
        << QByteArray("Art004_6");
    QTest::newRow("target cut short")
        << "truncate target" << full << QStringList{"Art/Art004.art"} << QByteArray("Art004_6");
    QTest::newRow("target removed")
        << "remove target" << full << QStringList{"Art/Art004.art"} << QByteArray("Art004_6");
    QTest::newRow("source replaced, same size and time")
        << "replace source" << full << QStringList{"Art/Art005.art"} << QByteArray("Art005_X");
    QTest::newRow("source rewritten in place, same size and time")
        << "rewrite source" << full << QStringList{"Art/Art005.art"} << QByteArray("Art005_Y");
}

void StartupCopiesTest::copiesAgainWhatChanged()
{
    QFETCH(QString, change);
    QFETCH(QSize, screen);
    QFETCH(QStringList, copied);
    QFETCH(QByteArray, expected);

    GameFolder game;
    writeGame(game);
    prepare(game, 1920, 1080);
    const QMap<QString, Stamp> before = folderState(game);
    letTheClockMoveOn();

    const QString target = game.file("Art/Art004.art");
    const QString source = game.file("Art/Arts/Art005_6.art");
    const Stamp targetStamp = stampOf(target), sourceStamp = stampOf(source);
    if (change == "outfit") {
        game.write("AzureCrypt.dat", "[Info]\r\nKV=1\r\n");
    } else if (change == "edit target") {
        overwriteInPlace(target, "XXX");
    } else if (change == "edit target, keep times") {
        overwriteInPlace(target, "XXX");
        setModificationTime(target, targetStamp.modified);
        QCOMPARE(stampOf(target).modified, targetStamp.modified);
    } else if (change == "truncate target") {
        QVERIFY(QFile::resize(target, 3));
    } else if (change == "remove target") {
        QVERIFY(QFile::remove(target));
    } else if (change == "replace source") {
        // Another file of the same size and time put in the source's place.
        game.write("Art/Arts/new.art", "Art005_X");
        setModificationTime(game.file("Art/Arts/new.art"), sourceStamp.modified);
        QVERIFY(::rename(QFile::encodeName(game.file("Art/Arts/new.art")).constData(),
                         QFile::encodeName(source).constData()) == 0);
        QCOMPARE(stampOf(source).size, sourceStamp.size);
        QCOMPARE(stampOf(source).modified, sourceStamp.modified);
    } else if (change == "rewrite source") {
        overwriteInPlace(source, "Art005_Y");
        setModificationTime(source, sourceStamp.modified);
        QCOMPARE(stampOf(source).modified, sourceStamp.modified);
    }

    const QMap<QString, Stamp> changed = folderState(game);

    prepare(game, screen.width(), screen.height());

    QCOMPARE(game.read(copied.first()), expected);
    for (const QString& path : kTargets) {
        // (A removed file's inode may well be given to the new copy.)
        const Stamp now = stampOf(game.file(path));
        if (copied.contains(path))
            QVERIFY2(now != changed[path], qPrintable(path + " was not copied"));
        else
            QVERIFY2(now == before[path], qPrintable(path + " was copied needlessly"));
    }

    // Recorded anew: a third start copies nothing.
    const QMap<QString, Stamp> second = folderState(game);
    letTheClockMoveOn();
    prepare(game, screen.width(), screen.height());
    QCOMPARE(folderState(game), second);
}

void StartupCopiesTest::recordThatCannotBeTrustedMeansCopying_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<bool>("recordable"); // whether the start can record its copies again

    QTest::newRow("missing") << "missing" << true;
    QTest::newRow("empty") << "empty" << true;
    QTest::newRow("cut short") << "cut short" << true;
    QTest::newRow("a byte changed") << "byte" << true;
    QTest::newRow("another version") << "version" << true;
    QTest::newRow("another game folder's") << "folder" << true;
    QTest::newRow("a folder in its place") << "folder in place" << false;
    QTest::newRow("no cache folder") << "no cache folder" << false;
}

void StartupCopiesTest::recordThatCannotBeTrustedMeansCopying()
{
    QFETCH(QString, damage);
    QFETCH(bool, recordable);

    GameFolder game;
    writeGame(game);
    prepare(game, 1920, 1080);
    const QMap<QString, Stamp> before = folderState(game);
    const QString record = QString::fromStdString(recordFile(game).string());
    QFile file(record);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    file.close();

    const auto rewrite = [&](const QByteArray& bytes) {
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QVERIFY(file.write(bytes) == bytes.size());
        file.close();
    };
    if (damage == "missing") {
        QVERIFY(QFile::remove(record));
    } else if (damage == "empty") {
        rewrite({});
    } else if (damage == "cut short") {
        rewrite(text.left(text.size() / 2));
    } else if (damage == "byte") {
        QByteArray changed = text;
        const qsizetype at = changed.indexOf("\ncopy ") + 40;
        changed[at] = changed[at] == '1' ? '2' : '1';
        rewrite(changed);
    } else if (damage == "version") {
        QByteArray other = text;
        other.replace("copies 1\n", "copies 2\n");
        rewrite(other);
    } else if (damage == "folder") {
        const std::optional<gamefolder::CopyRecord> real =
            gamefolder::CopyRecord::Parse(text.toStdString());
        QVERIFY(real);
        gamefolder::CopyRecord other("/another/game");
        for (const auto& [target, entry] : real->entries())
            other.Set(target, entry);
        QVERIFY(other.Save(recordFile(game)));
    } else if (damage == "folder in place") {
        QVERIFY(QFile::remove(record));
        QVERIFY(QDir().mkpath(record));
    }
    // Neither names an absolute folder: there is no cache folder.
    struct Environment {
        QByteArray home = qgetenv("HOME");
        ~Environment() { qputenv("HOME", home); }
    } keep;
    if (damage == "no cache folder") {
        qputenv("XDG_CACHE_HOME", "");
        qputenv("HOME", "relative/home");
    }
    letTheClockMoveOn();

    prepare(game, 1920, 1080);

    for (const QString& path : kTargets)
        QVERIFY2(stampOf(game.file(path)).inode != before[path].inode,
                 qPrintable(path + " was not copied"));
    QCOMPARE(game.read("data.dat"), game.read("Art/Arts/Art001_6.art"));
    QCOMPARE(game.read("script.dat"), QByteArray("survivor script"));

    const QMap<QString, Stamp> second = folderState(game);
    letTheClockMoveOn();
    prepare(game, 1920, 1080);
    for (const QString& path : kTargets)
        QCOMPARE(stampOf(game.file(path)) == second[path], recordable);
}

void StartupCopiesTest::recordReadsBackAsWritten()
{
    using gamefolder::CopyRecord;
    using gamefolder::FileStamp;
    CopyRecord record("/home/ann/My Games/100% Azure\nCrypt/Ünïcode");
    record.Set("/home/ann/My Games/100% Azure\nCrypt/Ünïcode\\data.dat",
               {"/x\\Art\\Arts\\Art001_6.art", FileStamp{1, 2, 3, -4, 5},
                FileStamp{~0ULL, ~0ULL, 0, std::numeric_limits<std::int64_t>::min(),
                          std::numeric_limits<std::int64_t>::max()}});
    record.Set("\t", {" ", {}, {}});
    const std::string text = record.Text();
    QCOMPARE(std::count(text.begin(), text.end(), '\n'), 5); // one line each
    const std::optional<CopyRecord> back = CopyRecord::Parse(text);
    QVERIFY(back);
    QVERIFY(*back == record);
}

void StartupCopiesTest::linkedTargetIsWrittenThroughThenLeftAlone()
{
    GameFolder game;
    writeGame(game);
    game.write("Saves/real.dat", "older");
    QVERIFY(QFile::remove(game.file("data.dat")));
    QVERIFY(QFile::link("Saves/real.dat", game.file("data.dat")));

    prepare(game, 1920, 1080);
    QVERIFY(QFileInfo(game.file("data.dat")).isSymLink());
    QCOMPARE(game.read("Saves/real.dat"), game.read("Art/Arts/Art001_6.art"));
    const Stamp copied = stampOf(game.file("Saves/real.dat"));
    letTheClockMoveOn();

    prepare(game, 1920, 1080);
    QCOMPARE(stampOf(game.file("Saves/real.dat")), copied);

    // The link now names another file with the very same bytes: that file is not the copy.
    QVERIFY(QFile::copy(game.file("Saves/real.dat"), game.file("Saves/other.dat")));
    QVERIFY(QFile::remove(game.file("data.dat")));
    QVERIFY(QFile::link("Saves/other.dat", game.file("data.dat")));
    const Stamp other = stampOf(game.file("Saves/other.dat"));
    prepare(game, 1920, 1080);
    QVERIFY(stampOf(game.file("Saves/other.dat")).inode != other.inode);
    QVERIFY(QFileInfo(game.file("data.dat")).isSymLink());
}

// A game installed where the player may write the art but add no files.
void StartupCopiesTest::folderThatTakesNoNewFilesIsWrittenInPlace()
{
    GameFolder game;
    writeGame(game);
    game.setReadOnly("Art", true);
    const QMap<QString, Stamp> before = folderState(game);

    prepare(game, 1920, 1080);

    game.setReadOnly("Art", false);
    QCOMPARE(game.read("Art/Art001.art"), game.read("Art/Arts/Art001_6.art"));
    QCOMPARE(game.read("Art/Art004.art"), QByteArray("Art004_6"));
    QCOMPARE(game.read("data.dat"), game.read("Art/Arts/Art001_6.art"));
    QCOMPARE(stampOf(game.file("Art/Art004.art")).inode, before["Art/Art004.art"].inode);
    QVERIFY(stampOf(game.file("data.dat")).inode != before["data.dat"].inode);
    QCOMPARE(QDir(game.file("Art")).entryList(QDir::Files | QDir::Hidden),
             (QStringList{"Art001.art", "Art004.art", "Art005.art"}));

    // Recorded all the same.
    game.setReadOnly("Art", true);
    const QMap<QString, Stamp> copied = folderState(game);
    letTheClockMoveOn();
    prepare(game, 1920, 1080);
    QCOMPARE(folderState(game), copied);
}

// main begins the copies of the last start before the program aims them at the screen:
// asked for again while they still run, the same copies are the ones under way, and copies
// for another screen are made after them, not lost.
void StartupCopiesTest::askedAgainWhileRunning_data()
{
    QTest::addColumn<QSize>("again");
    QTest::addColumn<QByteArray>("art");
    QTest::newRow("same screen") << QSize(1920, 1080) << QByteArray("Art001_6");
    QTest::newRow("another screen") << QSize(1920, 1200) << QByteArray("Art001_7");
}

void StartupCopiesTest::askedAgainWhileRunning()
{
    QFETCH(QSize, again);
    QFETCH(QByteArray, art);
    GameFolder game;
    writeGame(game);
    // Large enough that the first copies are still running when they are asked for again.
    game.write("Art/Arts/Art001_6.art", "Art001_6" + randomBytes(32 << 20));
    app::GameFolderPreparation preparation;
    preparation.AimAt(game.dir(), 1920, 1080);
    preparation.AimAt(game.dir(), again.width(), again.height());
    preparation.Finish();
    expectCopiedFor(game, again, art, "survivor script");
}

// Before the screen is known, the copies the last start made are begun again where their
// targets changed since; the start's own copies then follow as ever: the same ones are
// those under way, others (another screen, another outfit) are made after them.
void StartupCopiesTest::lastCopiesBeginBeforeTheScreenIsKnown_data()
{
    QTest::addColumn<QSize>("screen"); // of this start
    QTest::addColumn<QByteArray>("art");
    QTest::addColumn<QByteArray>("outfit");
    QTest::addColumn<QByteArray>("script");
    const QSize full(1920, 1080);
    QTest::newRow("as the last start")
        << full << QByteArray("Art001_6") << QByteArray() << QByteArray("survivor script");
    QTest::newRow("another screen") << QSize(1920, 1200) << QByteArray("Art001_7") << QByteArray()
                                    << QByteArray("survivor script");
    QTest::newRow("another outfit")
        << full << QByteArray("Art001_6") << QByteArray("1") << QByteArray("classic script");
}

void StartupCopiesTest::lastCopiesBeginBeforeTheScreenIsKnown()
{
    QFETCH(QSize, screen);
    QFETCH(QByteArray, art);
    QFETCH(QByteArray, outfit);
    QFETCH(QByteArray, script);
    GameFolder game;
    writeGame(game);
    game.write("Art/Arts/Art001_6.art", "Art001_6" + randomBytes(32 << 20));
    prepare(game, 1920, 1080);
    // The game wrote over its files since.
    for (const QString& target : kTargets)
        game.write(target, "written by the game");
    if (!outfit.isEmpty())
        game.write("AzureCrypt.dat", "[Info]\r\nKV=" + outfit + "\r\n");

    app::GameFolderPreparation preparation;
    preparation.RepeatLastCopies(game.dir());
    preparation.AimAt(game.dir(), screen.width(), screen.height());
    preparation.Finish();

    expectCopiedFor(game, screen, art, script);
}

// A folder never started in, or whose record is of another folder, is left alone; so is
// one whose record cannot be found for want of a cache folder.
void StartupCopiesTest::nothingToRepeatWithoutARecord()
{
    GameFolder game;
    writeGame(game);
    const QMap<QString, Stamp> before = folderState(game);
    {
        app::GameFolderPreparation preparation;
        preparation.RepeatLastCopies(game.dir());
    }
    QCOMPARE(folderState(game), before);

    prepare(game, 1920, 1080);
    game.write("data.dat", "written by the game");
    const QMap<QString, Stamp> edited = folderState(game);
    {
        app::GameFolderPreparation preparation;
        preparation.RepeatLastCopies(game.dir() + "/Data");
    }
    {
        struct Environment {
            QByteArray home = qgetenv("HOME"), cache = qgetenv("XDG_CACHE_HOME");
            ~Environment()
            {
                qputenv("HOME", home);
                qputenv("XDG_CACHE_HOME", cache);
            }
        } keep;
        qputenv("XDG_CACHE_HOME", "");
        qputenv("HOME", "relative/home");
        app::GameFolderPreparation preparation;
        preparation.RepeatLastCopies(game.dir());
    }
    QCOMPARE(folderState(game), edited);
}

QTEST_GUILESS_MAIN(StartupCopiesTest)
#include "StartupCopiesTest.moc"
