// The Windows half of the game folder's writes and copies (gamefolder/windows/) does what
// the Linux half does. A driver of ours (CoreDriver.cpp), built for both, runs the same
// work on two copies of one game folder, the Windows build under Wine: settings written
// in place and added, files replaced and created, copies over files whose names differ
// in letter case, read-only files left alone, and a settings write killed midway. Both
// must answer alike and leave the same files, byte for byte, with nothing else beside
// them.
#include "WinePrograms.h"

#include "gamefolder/FileOps.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// What a folder holds: each file by its path as it lies on disk, with its bytes and
// whether it is read-only.
using Tree = QMap<QString, QPair<QByteArray, bool>>;

Tree treeOf(const QString& root)
{
    Tree tree;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        const bool readable = file.open(QIODevice::ReadOnly);
        tree.insert(QDir(root).relativeFilePath(path),
                    {readable ? file.readAll() : QByteArray("(unreadable)"),
                     !(file.permissions() & QFile::WriteOwner)});
    }
    return tree;
}

// The game folder both drivers start from. Its names differ in letter case from the game
// paths the work uses, as in a game folder copied from Windows.
void layOut(const QString& root)
{
    const auto put = [&](const QString& relative, const QByteArray& bytes, bool readOnly = false) {
        const QString path = root + "/" + relative;
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
        file.close();
        if (readOnly)
            QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    };
    put("azurecrypt.DAT", "[Info]\r\nKV=0\r\n\r\n[Other]\nX=1\n");
    put("art/ARTS/art001_6.ART", "art 1, variant 6");
    put("art/ARTS/Art004_6.art", "art 4, variant 6");
    put("art/Art001.ART", "art 1 as it was");
    put("art/art004.art", "art 4 as it was");
    put("DATA/dat12.dat", "survivor script");
    put("DATA/dat13.dat", "classic script", true);
    put("script.dat", "script as it was");
    put("Locked.dat", "locked", true);
}

QByteArray hex(const QByteArray& text)
{
    return text.isEmpty() ? QByteArray("-") : text.toHex();
}

QByteArray command(const QByteArray& verb, const QByteArrayList& words)
{
    QByteArray line = verb;
    for (const QByteArray& word : words)
        line += ' ' + hex(word);
    return line + '\n';
}

// The work, and what each step must answer.
const QList<QPair<QByteArray, QByteArray>> kWork = {
    {command("setting", {"KV", "1"}), "ok"},
    {command("setting", {"ORBnet LIVE", "1234"}), "ok"},
    {command("setting", {"ME", "2"}), "ok"},
    {command("read", {"KV"}), "31"},
    {command("read", {"ORBnet LIVE"}), "31323334"},
    {command("copy", {"\\Art\\Art001.art", "\\Art\\Arts\\Art001_6.art"}), "done"},
    {command("copyfile", {"\\script.dat", "\\Data\\dat13.dat"}), "ok"},
    {command("readonly", {"\\script.dat"}), "yes"},
    {command("copy", {"\\locked.dat", "\\Data\\dat12.dat"}), "done"},
    {command("copyfile", {"\\locked.dat", "\\Data\\dat12.dat"}), "refused"},
    {command("write", {"\\locked.dat", "new"}), "refused"},
    {command("readonly", {"\\locked.dat"}), "yes"},
    {command("write", {"\\data.dat", "fresh"}), "ok"},
    {command("write", {"\\data.dat", "fresher"}), "ok"},
    {command("write", {"\\Missing\\x.dat", "nowhere"}), "refused"},
    {command("copies", {"\\Art\\Art004.art", "\\Art\\Arts\\Art004_6.art", "\\Art\\Art005.art",
                        "\\Art\\Arts\\Art005_6.art"}),
     "ok refused"},
    {command("copyfile", {"\\Data\\dat12.dat", "\\Art\\Arts\\Art004_6.art"}), "ok"},
};

} // namespace

class WindowsFileOpsTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_linux;
    QTemporaryDir m_windows;

    QString linuxGame() const { return m_linux.filePath("game"); }
    QString windowsGame() const { return m_windows.filePath("game"); }

    // Runs a script with the Linux driver and the Windows one, each on its own folder;
    // the answers of each, one a line.
    QPair<QByteArrayList, QByteArrayList> runBoth(const QByteArray& script)
    {
        QFile file(m_linux.filePath("script"));
        if (!file.open(QIODevice::WriteOnly) || file.write(script) != script.size())
            return {};
        file.close();
        QProcess onLinux;
        onLinux.start(QStringLiteral(AZC_CORE_DRIVER), {linuxGame(), file.fileName()});
        const bool linuxDone = onLinux.waitForFinished(30000);
        const wine::Result windows =
            wine::Run(QStringLiteral(AZC_CORE_DRIVER_EXE),
                      {wine::WindowsPath(windowsGame()), wine::WindowsPath(file.fileName())});
        if (!linuxDone || onLinux.exitCode() != 0 || windows.exitCode != 0) {
            qWarning("driver failed: %s %s", onLinux.readAllStandardError().constData(),
                     windows.errors.constData());
            return {};
        }
        return {onLinux.readAllStandardOutput().trimmed().split('\n'),
                QByteArray(windows.output).replace("\r\n", "\n").trimmed().split('\n')};
    }

private Q_SLOTS:
    void initTestCase()
    {
        const QString why = wine::Unavailable(QStringLiteral(AZC_CORE_DRIVER_EXE));
        if (!why.isEmpty())
            QSKIP(qPrintable("the Windows half cannot be run: " + why));
        QVERIFY(m_linux.isValid() && m_windows.isValid());
        layOut(linuxGame());
        layOut(windowsGame());
    }

    void sameWorkLeavesSameFiles();
    // Works on what the work above left.
    void killedSettingsWriteLeavesOldOrNewFile();
};

void WindowsFileOpsTest::sameWorkLeavesSameFiles()
{
    QByteArray script;
    QByteArrayList expected;
    for (const auto& [line, answer] : kWork) {
        script += line;
        expected += answer;
    }
    const auto [linuxAnswers, windowsAnswers] = runBoth(script);
    QCOMPARE(linuxAnswers, expected);
    QCOMPARE(windowsAnswers, expected);

    const Tree linuxTree = treeOf(linuxGame()), windowsTree = treeOf(windowsGame());
    QCOMPARE(windowsTree.keys(), linuxTree.keys());
    for (auto it = linuxTree.begin(); it != linuxTree.end(); ++it) {
        QCOMPARE(windowsTree.value(it.key()).first, it.value().first);
        QVERIFY2(windowsTree.value(it.key()).second == it.value().second,
                 qPrintable(it.key() + " is read-only in one folder only"));
    }
    // The work did what it says, in the files whose names differ in letter case.
    QCOMPARE(linuxTree.value("azurecrypt.DAT").first,
             QByteArray("[Info]\r\nKV=1\r\nORBnet LIVE=1234\r\nME=2\r\n\r\n[Other]\nX=1\n"));
    QCOMPARE(linuxTree.value("art/Art001.ART").first, QByteArray("art 1, variant 6"));
    QCOMPARE(linuxTree.value("art/art004.art").first, QByteArray("art 4, variant 6"));
    QCOMPARE(linuxTree.value("Locked.dat").first, QByteArray("locked"));
}

void WindowsFileOpsTest::killedSettingsWriteLeavesOldOrNewFile()
{
    // Short values, so that a good part of each write is spent in putting the new file in
    // place, where a replacement in several steps would show.
    constexpr int kLength = 4096;
    constexpr int kKills = 5;
    QFile file(m_windows.filePath("churn"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(command("churn", {"KV", QByteArray::number(kLength)}));
    file.close();

    const auto churnAndKill = [&](QProcess& writer, const QString& game, int round) {
        QVERIFY2(writer.waitForReadyRead(60000), "the writer did not start writing");
        QCOMPARE(writer.readLine().trimmed(), QByteArray("writing"));
        QTest::qWait(50 + 70 * round);
        writer.kill();
        QVERIFY(writer.waitForFinished(30000));

        QFile settings(game + "/azurecrypt.DAT");
        QVERIFY2(settings.open(QIODevice::ReadOnly), qPrintable(game + ": no settings file"));
        const QByteArray text = settings.readAll();
        // Whole: some write's value, all of one letter, and every other line as it was.
        const QByteArray start = "[Info]\r\nKV=",
                         end = "\r\nORBnet LIVE=1234\r\nME=2\r\n\r\n[Other]\nX=1\n";
        QVERIFY2(text.startsWith(start) && text.endsWith(end), qPrintable(game));
        const QByteArray value = text.mid(start.size(), text.size() - start.size() - end.size());
        QCOMPARE(value.size(), kLength);
        QCOMPARE(value.count(value.front()), kLength);
    };
    for (int round = 0; round < kKills; ++round) {
        QProcess onLinux;
        onLinux.start(QStringLiteral(AZC_CORE_DRIVER), {linuxGame(), file.fileName()});
        churnAndKill(onLinux, linuxGame(), round);
        QProcess onWindows;
        wine::Start(onWindows, QStringLiteral(AZC_CORE_DRIVER_EXE),
                    {wine::WindowsPath(windowsGame()), wine::WindowsPath(file.fileName())});
        churnAndKill(onWindows, windowsGame(), round);
        if (QTest::currentTestFailed())
            return;
    }

    // The next write clears what the killed ones left behind, once it is stale (a minute
    // old; made an hour old here): both folders alike again.
    for (const QString& game : {linuxGame(), windowsGame()})
        for (const QString& name : QDir(game).entryList(QDir::Files | QDir::Hidden)) {
            if (!gamefolder::IsTemporaryName(name.toStdString()))
                continue;
            QFile litter(QDir(game).filePath(name));
            QVERIFY(litter.open(QIODevice::ReadWrite));
            QVERIFY(litter.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                       QFileDevice::FileModificationTime));
        }
    const auto [linuxAnswers, windowsAnswers] = runBoth(command("setting", {"KV", "0"}));
    QCOMPARE(linuxAnswers, QByteArrayList{"ok"});
    QCOMPARE(windowsAnswers, QByteArrayList{"ok"});
    QCOMPARE(treeOf(windowsGame()), treeOf(linuxGame()));
}

QTEST_GUILESS_MAIN(WindowsFileOpsTest)
#include "WindowsFileOpsTest.moc"
