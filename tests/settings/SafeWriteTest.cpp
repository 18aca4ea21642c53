// What a settings write does to the file beyond its content: permissions, owner and links
// stay as they were, a file the user may not write is left alone, a folder that takes no
// new files still lets its files be written, and a writer killed at any moment leaves the
// old file or the new one and nothing else. The cases that only another user can show
// run the settings code in a helper process as "nobody".
#include "GameFolder.h"
#include "gamefolder/FileOps.h"
#include "gamefolder/GamePaths.h"
#include "settings/ProfileFile.h"
#include "settings/Settings.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTest>
#include <QThread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

namespace {

const QString kFile = QStringLiteral("AzureCrypt.dat");
const QByteArray kBefore = "[Info]\r\nKV=0\r\n[Other]\r\nX=1\r\n";
const QByteArray kAfter = "[Info]\r\nKV=1\r\n[Other]\r\nX=1\r\n";
constexpr uid_t kNobody = 65534;
constexpr gid_t kNoGroup = 65534;

QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}

struct stat statOf(const QString& path)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        st.st_ino = 0;
    return st;
}

void setOwnerAndMode(const QString& path, uid_t uid, gid_t gid, mode_t mode)
{
    const QByteArray native = QFile::encodeName(path);
    QVERIFY(::chown(native.constData(), uid, gid) == 0);
    QVERIFY(::chmod(native.constData(), mode) == 0);
}

// Makes the temporary files of ours in `folder` look an hour old, as what a writer killed
// in an earlier run left: only those are taken for litter.
void ageLitter(const QString& folder)
{
    for (const QString& name : entriesOf(folder)) {
        if (!gamefolder::IsTemporaryName(name.toStdString()))
            continue;
        const struct timeval hourAgo[2] = {{::time(nullptr) - 3600, 0}, {::time(nullptr) - 3600, 0}};
        ::utimes(QFile::encodeName(QDir(folder).filePath(name)).constData(), hourAgo);
    }
}

// What a write refused to this user says: the path and the system's reason.
QString writeFailure(const QString& path, const QString& reason = QStringLiteral("Permission denied"))
{
    return "Unable to write to " + path + ": " + reason;
}

} // namespace

class SafeWriteTest : public QObject {
    Q_OBJECT

    QString m_setpriv;
    QString m_noOtherUser; // why the other user's cases cannot run here, if they cannot

    struct Run {
        int exitCode = -1;
        QByteArray output;
    };

    // The helper, run as "nobody" with no supplementary groups.
    Run runAsNobody(const QStringList& arguments)
    {
        QProcess helper;
        helper.start(m_setpriv, QStringList{"--reuid=65534", "--regid=65534", "--clear-groups",
                                            "--", AZC_SETTINGS_WRITER} +
                                    arguments);
        if (!helper.waitForFinished(30000))
            return {};
        return {helper.exitStatus() == QProcess::NormalExit ? helper.exitCode() : -1,
                helper.readAllStandardOutput()};
    }

private Q_SLOTS:
    void initTestCase();
    void keepsPermissionsAndOwner();
    void symbolicLinkIsWrittenThrough_data();
    void symbolicLinkIsWrittenThrough();
    void fileInFolderThatTakesNoNewFilesIsWrittenInPlace();
    void staleTemporaryFilesAreRemovedByTheNextWrite();
    void asAnotherUser_data();
    void asAnotherUser();
    void copyAsAnotherUser_data();
    void copyAsAnotherUser();
    void killedWriterLeavesOldOrNewFileAndNoLitter();
    void killedCopyLeavesOldOrNewFileAndNoLitter();
    void fileSystemThatRefuses_data();
    void fileSystemThatRefuses();
};

void SafeWriteTest::initTestCase()
{
    m_setpriv = QStandardPaths::findExecutable("setpriv");
    if (::geteuid() != 0)
        m_noOtherUser = "only root can run the helper as another user";
    else if (m_setpriv.isEmpty())
        m_noOtherUser = "setpriv (util-linux) is not installed";
    else {
        // The temporary folders must be reachable for that user at all.
        QTemporaryDir probe;
        QFile::setPermissions(probe.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                QFile::ReadOther | QFile::ExeOther);
        if (runAsNobody({probe.path(), "read", "KV"}).exitCode != 0)
            m_noOtherUser = "the temporary folder lies where user nobody cannot reach it";
    }
}

void SafeWriteTest::keepsPermissionsAndOwner()
{
    GameFolder game;
    game.write(kFile, kBefore);
    const bool root = ::geteuid() == 0;
    // Root may give the file back to its owner; anyone may keep their own.
    setOwnerAndMode(game.file(kFile), root ? kNobody : ::geteuid(), root ? kNoGroup : ::getegid(),
                    0640);
    const struct stat before = statOf(game.file(kFile));

    settings::WriteSetting(game.dir(), "KV", "1");

    const struct stat after = statOf(game.file(kFile));
    QCOMPARE(game.read(kFile), kAfter);
    QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(after.st_uid, before.st_uid);
    QCOMPARE(after.st_gid, before.st_gid);
    QCOMPARE(entriesOf(game.path()), QStringList{kFile});
}

void SafeWriteTest::symbolicLinkIsWrittenThrough_data()
{
    QTest::addColumn<QStringList>("links"); // each entry links to the next, last to the file
    QTest::addColumn<bool>("fileExists");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QByteArray>("expected");

    const QByteArray created = "[Info]\r\nKV=1\r\n";
    QTest::newRow("relative link")
        << QStringList{kFile, "Saves/real.dat"} << true << false << kAfter;
    QTest::newRow("absolute link")
        << QStringList{kFile, "{abs}Saves/real.dat"} << true << false << kAfter;
    QTest::newRow("chain of links")
        << QStringList{kFile, "Saves/second.lnk", "real.dat"} << true << false << kAfter;
    QTest::newRow("link to a file not there yet")
        << QStringList{kFile, "Saves/real.dat"} << false << false << created;
    QTest::newRow("link to a read-only file")
        << QStringList{kFile, "Saves/real.dat"} << true << true << kBefore;
}

void SafeWriteTest::symbolicLinkIsWrittenThrough()
{
    QFETCH(QStringList, links);
    QFETCH(bool, fileExists);
    QFETCH(bool, readOnly);
    QFETCH(QByteArray, expected);

    GameFolder game;
    game.mkdir("Saves");
    const QString real = game.file("Saves/real.dat");
    if (fileExists) {
        game.write("Saves/real.dat", kBefore);
        game.setReadOnly("Saves/real.dat", readOnly);
    }
    // Each link's text is relative to its own folder unless marked absolute.
    QString from = links.first();
    for (int i = 1; i < links.size(); ++i) {
        QString to = links[i];
        if (to.startsWith("{abs}"))
            to = game.file(to.mid(5));
        QVERIFY(QFile::link(to, game.file(from)));
        from = QFileInfo(from).path() == "." ? to : QFileInfo(from).path() + '/' + to;
    }

    bool refused = false;
    try {
        settings::WriteSetting(game.dir(), "KV", "1");
    } catch (const settings::WriteError&) {
        refused = true;
    }

    QCOMPARE(refused, readOnly);
    QVERIFY(QFileInfo(game.file(kFile)).isSymLink());
    QCOMPARE(QFileInfo(game.file(kFile)).canonicalFilePath(), QFileInfo(real).canonicalFilePath());
    QCOMPARE(game.read("Saves/real.dat"), expected);
    QCOMPARE(settings::ReadSetting(game.dir(), "KV"), readOnly ? "0" : "1");
    const QStringList inSaves = entriesOf(game.file("Saves"));
    QVERIFY2(std::none_of(inSaves.begin(), inSaves.end(),
                          [](const QString& name) {
                              return gamefolder::IsTemporaryName(name.toStdString());
                          }),
             qPrintable(inSaves.join(' ')));
}

// A game folder that takes no new files (read-only, or another user's) still has a
// settings file its player may write; it can only be changed where it lies, which a cut
// could tear. A change as long as the old text, within one block of 512 bytes, is made
// there; any other is refused with the message of a failed write.
void SafeWriteTest::fileInFolderThatTakesNoNewFilesIsWrittenInPlace()
{
    GameFolder game;
    const QByteArray other = "[Other]\r\nX=" + QByteArray(600, 'x') + "\r\n";
    game.write(kFile, "[Info]\r\nKV=0\r\nME=00\r\n" + other + "[Late]\r\nY=00\r\n");
    const struct stat before = statOf(game.file(kFile));
    game.setReadOnly(".", true);
    const auto refused = [&](const char* key, const char* value, const char* section = "Info") {
        try {
            settings::WriteProfileString(game.file(kFile).toStdString(), section, key, value);
            return false;
        } catch (const settings::WriteError& e) {
            return QString::fromUtf8(e.what()) == writeFailure(game.file(kFile));
        }
    };

    settings::WriteSetting(game.dir(), "KV", "1");       // as long, one byte
    settings::WriteSetting(game.dir(), "ME", "23");      // as long, two bytes side by side
    QVERIFY(refused("ME", "2"));             // shorter
    QVERIFY(refused("ORBmail LIVE", "1"));   // a new key
    QVERIFY(!refused("Y", "11", "Late"));    // beyond the first block, within its own
    game.setReadOnly(".", false);

    QCOMPARE(game.read(kFile), "[Info]\r\nKV=1\r\nME=23\r\n" + other + "[Late]\r\nY=11\r\n");
    QCOMPARE(statOf(game.file(kFile)).st_ino, before.st_ino);
    QCOMPARE(entriesOf(game.path()), QStringList{kFile});
}

void SafeWriteTest::staleTemporaryFilesAreRemovedByTheNextWrite()
{
    GameFolder game;
    game.write(kFile, kBefore);
    const QString stale = QString::fromStdString(gamefolder::TemporaryName(kFile.toStdString()));
    const QString held = QString::fromStdString(gamefolder::TemporaryName(kFile.toStdString()));
    game.write(stale, "left by a writer that was killed");
    game.write(held, "a writer still at work");
    game.write(".AzureCrypt.dat.bak", "someone else's");
    const QString fresh = QString::fromStdString(gamefolder::TemporaryName(kFile.toStdString()));
    game.write(fresh, "a writer between making its file and locking it");
    // Left an hour ago; the fresh one may still be about to be locked by its writer.
    for (const QString& old : {stale, held}) {
        const struct timeval hourAgo[2] = {{::time(nullptr) - 3600, 0}, {::time(nullptr) - 3600, 0}};
        QVERIFY(::utimes(QFile::encodeName(game.file(old)).constData(), hourAgo) == 0);
    }
    // A living writer holds its temporary file locked.
    const int fd = ::open(QFile::encodeName(game.file(held)).constData(), O_RDONLY | O_CLOEXEC);
    QVERIFY(fd >= 0 && ::flock(fd, LOCK_EX) == 0);

    settings::WriteSetting(game.dir(), "KV", "1");
    ::close(fd);

    QCOMPARE(game.read(kFile), kAfter);
    QStringList expected{kFile, ".AzureCrypt.dat.bak", held, fresh};
    expected.sort();
    QCOMPARE(entriesOf(game.path()), expected);
}

void SafeWriteTest::asAnotherUser_data()
{
    QTest::addColumn<int>("folderMode");
    QTest::addColumn<bool>("folderIsTheirs");
    QTest::addColumn<int>("fileMode"); // -1: no file
    QTest::addColumn<bool>("fileIsTheirs");
    QTest::addColumn<bool>("written");
    QTest::addColumn<bool>("inPlace");

    QTest::newRow("others' file in a folder open to all")
        << 0777 << false << 0644 << false << false << false;
    QTest::newRow("others' read-only file in their own folder")
        << 0755 << true << 0644 << false << false << false;
    QTest::newRow("own file in own folder") << 0755 << true << 0600 << true << true << false;
    QTest::newRow("own file in a folder that is not theirs")
        << 0755 << false << 0644 << true << true << true;
    QTest::newRow("shared file in a folder that is not theirs")
        << 0755 << false << 0666 << false << true << true;
    QTest::newRow("shared file in a shared folder with the sticky bit")
        << 01777 << false << 0666 << false << true << true;
    QTest::newRow("no file in a folder that is not theirs")
        << 0755 << false << -1 << false << false << false;
    QTest::newRow("no file in own folder") << 0755 << true << -1 << false << true << false;
}

void SafeWriteTest::asAnotherUser()
{
    if (!m_noOtherUser.isEmpty())
        QSKIP(qPrintable(m_noOtherUser));
    QFETCH(int, folderMode);
    QFETCH(bool, folderIsTheirs);
    QFETCH(int, fileMode);
    QFETCH(bool, fileIsTheirs);
    QFETCH(bool, written);
    QFETCH(bool, inPlace);

    GameFolder game;
    const QString file = game.file(kFile);
    if (fileMode >= 0) {
        game.write(kFile, kBefore);
        setOwnerAndMode(file, fileIsTheirs ? kNobody : 0, fileIsTheirs ? kNoGroup : 0,
                        mode_t(fileMode));
    }
    setOwnerAndMode(game.path(), folderIsTheirs ? kNobody : 0, folderIsTheirs ? kNoGroup : 0,
                    mode_t(folderMode));
    const struct stat before = statOf(file);

    const Run run = runAsNobody({game.path(), "write", "KV", "1"});

    const struct stat after = statOf(file);
    if (!written) {
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(QString::fromLocal8Bit(run.output), writeFailure(file));
        QCOMPARE(game.read(kFile), fileMode >= 0 ? kBefore : QByteArray());
        QCOMPARE(entriesOf(game.path()), fileMode >= 0 ? QStringList{kFile} : QStringList());
        return;
    }
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(game.read(kFile), fileMode >= 0 ? kAfter : QByteArray("[Info]\r\nKV=1\r\n"));
    QCOMPARE(entriesOf(game.path()), QStringList{kFile});
    if (fileMode >= 0) {
        QCOMPARE(after.st_mode, before.st_mode);
        QCOMPARE(after.st_uid, before.st_uid);
        QCOMPARE(after.st_gid, before.st_gid);
        QCOMPARE(after.st_ino == before.st_ino, inPlace);
    } else {
        QCOMPARE(after.st_uid, kNobody);
    }
}

void SafeWriteTest::copyAsAnotherUser_data()
{
    QTest::addColumn<int>("targetMode");
    QTest::addColumn<QByteArray>("old");
    QTest::addColumn<bool>("copied");

    // In a folder that is not theirs, a copy can only be made where the file lies: only
    // one that a cut cannot tear is made.
    QTest::newRow("art the user may write, in a folder that is not theirs, as long")
        << 0666 << QByteArray("variant ten") << true;
    QTest::newRow("art the user may write, in a folder that is not theirs, of another length")
        << 0666 << QByteArray("old art") << false;
    QTest::newRow("art the user may not write") << 0644 << QByteArray("old art") << false;
}

void SafeWriteTest::copyAsAnotherUser()
{
    if (!m_noOtherUser.isEmpty())
        QSKIP(qPrintable(m_noOtherUser));
    QFETCH(int, targetMode);
    QFETCH(QByteArray, old);
    QFETCH(bool, copied);

    GameFolder game;
    game.write("Art/Arts/Art001_6.art", "variant six");
    game.write("Art/Art001.art", old);
    setOwnerAndMode(game.file("Art/Art001.art"), 0, 0, mode_t(targetMode));
    for (const QString& folder : {QString("."), QString("Art"), QString("Art/Arts")})
        setOwnerAndMode(game.file(folder), 0, 0, 0755);
    const struct stat before = statOf(game.file("Art/Art001.art"));

    const Run run = runAsNobody(
        {game.path(), "copy",
         QString::fromStdString(gamefolder::GamePath(game.dir(), "\\Art\\Art001.art")),
         QString::fromStdString(gamefolder::GamePath(game.dir(), "\\Art\\Arts\\Art001_6.art"))});

    QCOMPARE(run.exitCode, 0);
    QCOMPARE(game.read("Art/Art001.art"), copied ? QByteArray("variant six") : old);
    QCOMPARE(statOf(game.file("Art/Art001.art")).st_uid, before.st_uid);
    QCOMPARE(entriesOf(game.file("Art")), QStringList({"Art001.art", "Arts"}));
}

// A writer killed at random moments, a few hundred times: every time the file is the
// old one or a complete new one, and nothing else is left in the folder once the next
// write has run.
void SafeWriteTest::killedWriterLeavesOldOrNewFileAndNoLitter()
{
    GameFolder game;
    const QByteArray head = "[Info]\r\nKV=", tail = "\r\n[Other]\r\nX=1\r\n";
    const qsizetype length = 64 * 1024;
    const auto whole = [&](const QByteArray& file) {
        if (file == kBefore)
            return true;
        if (file.size() != head.size() + length + tail.size() || !file.startsWith(head) ||
            !file.endsWith(tail))
            return false;
        const QByteArray value = file.mid(head.size(), length);
        return value.count(value.front()) == length;
    };

    constexpr int kKills = 300;
    int oldFiles = 0, litterSeen = 0;
    QElapsedTimer clock;
    clock.start();
    for (int kill = 0; kill < kKills; ++kill) {
        if (kill % 3 == 0)
            game.write(kFile, kBefore);
        QProcess writer;
        writer.start(AZC_SETTINGS_WRITER,
                     {QString::fromStdString(game.dir()), QString::number(length)});
        QVERIFY(writer.waitForStarted());
        // Half the kills land after the first write is done, half maybe before it ends.
        if (kill % 2 != 0)
            QVERIFY(writer.waitForReadyRead(30000));
        QThread::usleep(QRandomGenerator::global()->bounded(3000));
        writer.kill();
        QVERIFY(writer.waitForFinished());

        const QByteArray after = game.read(kFile);
        QVERIFY2(
            whole(after),
            qPrintable(QString("torn file of %1 bytes after kill %2").arg(after.size()).arg(kill)));
        oldFiles += after == kBefore;
        for (const QString& name : entriesOf(game.path())) {
            if (name == kFile)
                continue;
            QVERIFY2(gamefolder::IsTemporaryName(name.toStdString()), qPrintable(name));
            ++litterSeen;
        }
    }
    ageLitter(game.path());
    settings::WriteSetting(game.dir(), "ME", "1");
    QCOMPARE(entriesOf(game.path()), QStringList{kFile});
    qInfo("%d kills in %lld ms: %d found the old file, %d the new one; %d temporary files "
          "seen right after a kill, none once stale after the next write",
          kKills, clock.elapsed(), oldFiles, kKills - oldFiles, litterSeen);
}

// The same for the copies that start-up makes, several at once by the kernel: killed at
// random moments, each target is its old file or one of the two sources whole, and the
// next copy leaves nothing else beside them.
void SafeWriteTest::killedCopyLeavesOldOrNewFileAndNoLitter()
{
    GameFolder game;
    const QByteArray old = "older art";
    const QByteArray first(2 << 20, 'a'), second(3 << 20, 'b');
    game.write("Art/Arts/Art001_6.art", first);
    game.write("Art/Arts/Art001_7.art", second);
    const QStringList targets{"Art/Art001.art", "Art/Art004.art"};
    const auto gamePath = [&game](const char* relative) {
        return QString::fromStdString(gamefolder::GamePath(game.dir(), relative));
    };

    constexpr int kKills = 100;
    int olds = 0, litterSeen = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        if (kill % 3 == 0)
            for (const QString& target : targets)
                game.write(target, old);
        QProcess copier;
        copier.start(AZC_SETTINGS_WRITER,
                     {QString::fromStdString(game.dir()), "copies", gamePath("\\Art\\Art001.art"),
                      gamePath("\\Art\\Art004.art"), gamePath("\\Art\\Arts\\Art001_6.art"),
                      gamePath("\\Art\\Arts\\Art001_7.art")});
        QVERIFY(copier.waitForStarted());
        if (kill % 2 != 0)
            QVERIFY(copier.waitForReadyRead(30000));
        QThread::usleep(QRandomGenerator::global()->bounded(20000));
        copier.kill();
        QVERIFY(copier.waitForFinished());

        for (const QString& target : targets) {
            const QByteArray after = game.read(target);
            QVERIFY2(
                after == old || after == first || after == second,
                qPrintable(
                    QString("torn copy of %1 bytes after kill %2").arg(after.size()).arg(kill)));
            olds += after == old;
        }
        for (const QString& name : entriesOf(game.file("Art"))) {
            if (name == "Art001.art" || name == "Art004.art" || name == "Arts")
                continue;
            QVERIFY2(gamefolder::IsTemporaryName(name.toStdString()), qPrintable(name));
            ++litterSeen;
        }
        QCOMPARE(entriesOf(game.file("Art/Arts")), (QStringList{"Art001_6.art", "Art001_7.art"}));
    }
    ageLitter(game.file("Art"));
    gamefolder::CopyGameFile(gamefolder::GamePath(game.dir(), "\\Art\\Art001.art"),
                             gamefolder::GamePath(game.dir(), "\\Art\\Arts\\Art001_6.art"));
    QCOMPARE(entriesOf(game.file("Art")), (QStringList{"Art001.art", "Art004.art", "Arts"}));
    qInfo("%d kills: %d old files found, %d copies; %d temporary files seen right after a "
          "kill, none once stale after the next copy",
          kKills, olds, 2 * kKills - olds, litterSeen);
}

void SafeWriteTest::fileSystemThatRefuses_data()
{
    QTest::addColumn<QString>("refusal"); // what the script does to the game folder's file system
    QTest::addColumn<QString>("reason");
    QTest::newRow("read-only file system") << "mount -o remount,ro \"$1\""
                                           << "Read-only file system";
    QTest::newRow("full disk") << "dd if=/dev/zero of=\"$1/filler\" bs=1024 2>/dev/null || true"
                               << "No space left on device";
}

void SafeWriteTest::fileSystemThatRefuses()
{
    QFETCH(QString, refusal);
    QFETCH(QString, reason);
    // A small file system of the test's own, in a mount namespace of its own: nothing of it
    // outlives the helper, whatever happens to the test.
    const QString unshare = QStandardPaths::findExecutable("unshare");
    if (unshare.isEmpty())
        QSKIP("unshare (util-linux) is not installed");
    const QStringList isolated{"--mount", "--propagation", "private"};
    QProcess probe;
    probe.start(unshare, isolated + QStringList{"sh", "-c", "mount -t tmpfs tmpfs /mnt"});
    if (!probe.waitForFinished(30000) || probe.exitCode() != 0)
        QSKIP("this user cannot mount a file system of its own here");

    GameFolder game;
    const QString script = "mount -t tmpfs -o size=64k tmpfs \"$1\" || exit 3\n"
                           "printf '[Info]\\r\\nKV=0\\r\\n' > \"$1/AzureCrypt.dat\"\n" +
                           refusal +
                           "\n"
                           "\"$2\" \"$1\" write KV 1\n"
                           "echo \"|$?|\"\n"
                           "cat \"$1/AzureCrypt.dat\"\n";
    QProcess run;
    run.start(unshare, isolated + QStringList{"sh", "-c", script, "sh", game.path(),
                                              AZC_SETTINGS_WRITER});
    QVERIFY(run.waitForFinished(30000));
    QCOMPARE(run.exitCode(), 0);
    // The helper's message, its exit code, and the file as the write left it: unchanged.
    QCOMPARE(QString::fromLocal8Bit(run.readAllStandardOutput()),
             writeFailure(game.file(kFile), reason) + "|1|\n[Info]\r\nKV=0\r\n");
}

QTEST_GUILESS_MAIN(SafeWriteTest)
#include "SafeWriteTest.moc"
