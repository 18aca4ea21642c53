// The real program, started on an X server with hostile files of the player's own where
// it keeps its memory: the copy record a pipe, a link to /dev/zero, a gigabyte, or naming a
// copy over a file outside the game folder; the remembered game folder's file a pipe or a
// gigabyte. Each start shows its window within seconds and stays small, and nothing
// outside the game folder is written. A start also clears the game folder of temporary
// files that a killed write of ours left behind.
#include "gamefolder/CopyRecord.h"
#include "gamefolder/FileOps.h"
#include "gamefolder/GameTitle.h"

#include "HostileFiles.h"
#include "XWindows.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

namespace {

// The most memory the process has held so far, in megabytes.
qint64 PeakMegabytes(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong() / 1024;
    return -1;
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
}

} // namespace

// How long a start may take to show its window: 15 s, as a player would wait; the program
// built with AddressSanitizer starts several times slower, on a machine that runs other
// tests beside it.
#ifdef __SANITIZE_ADDRESS__
constexpr qint64 kShowWithinMs = 45000;
#else
constexpr qint64 kShowWithinMs = 15000;
#endif

class HostileFilesTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_home; // the user's cache and configuration folders
    QTemporaryDir m_game;
    QString m_folder;     // the game folder, links resolved
    QTemporaryDir m_outside;

    QString tabletCaption() const
    {
        return QString::fromLatin1(gamefolder::kGameTitle.data(),
                                   qsizetype(gamefolder::kGameTitle.size()));
    }

    // Starts the program in `workingDirectory` and waits for a window whose caption
    // begins with `caption`, for at most kShowWithinMs. Returns the peak memory then, in MB.
    qint64 startAndSee(const QString& workingDirectory, const QString& caption)
    {
        QProcess tablet;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_CACHE_HOME", m_home.filePath("cache"));
        environment.insert("XDG_CONFIG_HOME", m_home.filePath("config"));
        tablet.setProcessEnvironment(environment);
        tablet.setWorkingDirectory(workingDirectory);
        tablet.setProcessChannelMode(QProcess::ForwardedChannels);
        tablet.start(QStringLiteral(AZC_TABLET_EXE), {});
        if (!tablet.waitForStarted())
            return -1;
        QElapsedTimer clock;
        clock.start();
        bool seen = false;
        while (!seen && clock.elapsed() < kShowWithinMs && tablet.state() == QProcess::Running) {
            seen = xwindows::WindowOfProcess(caption, tablet.processId(),
                                             xwindows::Caption::Beginning);
            if (!seen)
                QTest::qWait(100);
        }
        const qint64 peak = PeakMegabytes(tablet.processId());
        tablet.kill();
        tablet.waitForFinished();
        if (!seen)
            qWarning("no window \"%s\" within %lld s", qPrintable(caption), kShowWithinMs / 1000);
        return seen ? peak : -1;
    }

    QString recordFile() const
    {
        qputenv("XDG_CACHE_HOME", QFile::encodeName(m_home.filePath("cache")));
        return QString::fromStdString(gamefolder::CopyRecordFile(m_folder.toStdString()).string());
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_folder = QFileInfo(m_game.path()).canonicalFilePath();
        WriteFile(m_game.filePath("AzureCrypt.exe"), {});
        WriteFile(m_game.filePath("Data/dat12.dat"), "the Survivor script");
        WriteFile(m_game.filePath("Art/Arts/Art001.art"), "the base art");
    }

    void init()
    {
        if (QString(QTest::currentTestFunction()) == "closedFolderIsNamedAsSuch")
            return;
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server to start the program on");
        if (QStandardPaths::findExecutable(QStringLiteral("xwininfo")).isEmpty() ||
            QStandardPaths::findExecutable(QStringLiteral("xprop")).isEmpty())
            QSKIP("needs xwininfo and xprop (x11-utils) to find the program's windows");
        QDir(m_home.filePath("cache")).removeRecursively();
        QDir(m_home.filePath("config")).removeRecursively();
    }

    void hostileRecord_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a pipe") << "pipe";
        QTest::newRow("a link to /dev/zero") << "zero";
        QTest::newRow("a gigabyte") << "huge";
    }

    void hostileRecord()
    {
        QFETCH(QString, kind);
        const QString made = hostile::Make(recordFile(), kind);
        QVERIFY2(made.isEmpty(), qPrintable(made));
        const qint64 peak = startAndSee(m_folder, tabletCaption());
        QVERIFY2(peak > 0, "the tablet did not show in time");
        QVERIFY2(peak < 400, qPrintable(QString("%1 MB").arg(peak)));
        qInfo("the tablet showed, having held %lld MB at most", peak);
    }

    void recordOfACopyOutsideTheGameFolder()
    {
        // A record whose check line is right, naming a copy of the game's script over a
        // file elsewhere: it is no record of this program's, and nothing is copied there.
        const QString victim = m_outside.filePath("notes.txt");
        WriteFile(victim, "the player's own notes");
        const std::string folder = m_folder.toStdString();
        gamefolder::CopyRecord record(folder);
        record.Set(victim.toStdString(), {folder + "\\Data\\dat12.dat", {}, {}});
        QVERIFY(record.Save(recordFile().toStdString()));

        const qint64 peak = startAndSee(m_folder, tabletCaption());
        QVERIFY2(peak > 0, "the tablet did not show in time");
        QFile notes(victim);
        QVERIFY(notes.open(QIODevice::ReadOnly));
        QCOMPARE(notes.readAll(), QByteArray("the player's own notes"));
    }

    void hostileRememberedFolder_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a pipe") << "pipe";
        QTest::newRow("a gigabyte") << "huge";
    }

    void hostileRememberedFolder()
    {
        // Started outside a game folder: the remembered one reads as none, and the
        // player is asked, as at a first start (the window that says what the tablet
        // needs, under the game's title; no tablet can show here).
        QFETCH(QString, kind);
        const QString made =
            hostile::Make(m_home.filePath("config/azurecrypt-tablet/GameFolder.ini"), kind);
        QVERIFY2(made.isEmpty(), qPrintable(made));
        QTemporaryDir elsewhere;
        const qint64 peak = startAndSee(elsewhere.path(), tabletCaption());
        QVERIFY2(peak > 0, "the first start's question did not show in time");
        QVERIFY2(peak < 400, qPrintable(QString("%1 MB").arg(peak)));
        qInfo("the first start's question showed, having held %lld MB at most", peak);
    }

    // A game folder the player may not look into is named as such, not as one without
    // the game; also one inside a folder closed to the player. Only another user than root
    // can show it.
    void closedFolderIsNamedAsSuch()
    {
        const QString setpriv = QStandardPaths::findExecutable("setpriv");
        if (::geteuid() != 0 || setpriv.isEmpty())
            QSKIP("needs root and setpriv (util-linux) to start the program as another user");
        QTemporaryDir top;
        QFile::setPermissions(top.path(), QFile::ReadOwner | QFile::WriteOwner |
                                              QFile::ExeOwner | QFile::ReadOther |
                                              QFile::ExeOther);
        const QString closed = top.filePath("closed");
        const QString inside = top.filePath("closed/inner");
        WriteFile(inside + "/AzureCrypt.exe", {});
        QVERIFY(::chmod(QFile::encodeName(closed).constData(), 0700) == 0);
        for (const QString& game : {closed, inside}) {
            QProcess tablet;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert("QT_QPA_PLATFORM", "offscreen");
            environment.insert("HOME", top.path());
            tablet.setProcessEnvironment(environment);
            tablet.start(setpriv, {"--reuid=65534", "--regid=65534", "--clear-groups", "--",
                                   QStringLiteral(AZC_TABLET_EXE), "--game-folder", game});
            QVERIFY(tablet.waitForFinished(30000));
            QCOMPARE(tablet.exitCode(), 2);
            QCOMPARE(QString::fromLocal8Bit(tablet.readAllStandardError()).trimmed().split('\n').last(),
                     "The folder \"" + game +
                         "\" cannot be read: you have no permission to look into it.");
        }
    }

    void staleTemporaryFilesAreClearedByAStart()
    {
        // What a write killed before its rename left, an hour ago; a fresh one, which a
        // running copy of the program may still be writing; and a file not of ours.
        const QString stale = m_game.filePath(
            QString::fromStdString(gamefolder::TemporaryName("data.dat")));
        const QString staleArt = m_game.filePath(
            "Art/" + QString::fromStdString(gamefolder::TemporaryName("Art002.art")));
        const QString fresh = m_game.filePath(
            QString::fromStdString(gamefolder::TemporaryName("AzureCrypt.dat")));
        const QString other = m_game.filePath(".data.dat.bak");
        for (const QString& file : {stale, staleArt, fresh, other})
            WriteFile(file, "a half-written file");
        for (const QString& old : {stale, staleArt, other}) {
            const struct timeval hourAgo[2] = {{::time(nullptr) - 3600, 0},
                                               {::time(nullptr) - 3600, 0}};
            QVERIFY(::utimes(QFile::encodeName(old).constData(), hourAgo) == 0);
        }

        QVERIFY2(startAndSee(m_folder, tabletCaption()) > 0, "the tablet did not show");
        QVERIFY(!QFile::exists(stale));
        QVERIFY(!QFile::exists(staleArt));
        QVERIFY(QFile::exists(fresh));
        QVERIFY(QFile::exists(other));
        QFile::remove(fresh);
        QFile::remove(other);
    }
};

QTEST_MAIN(HostileFilesTest)
#include "HostileFilesTest.moc"
