// The installed program: this build installed with `cmake --install` into a temporary
// DESTDIR, its tree checked, and the installed program started from there as a player's
// menu would start it, from a folder that is not the game folder.
#include "GameFolder.h"
#include "ProcessState.h"

#include "art/Table.h"
#include "settings/Installation.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Installs the build once, in initTestCase, and runs the later tests against that one tree under a
// temporary folder. Two helpers start the installed program: run() for starts that should end by
// themselves, giving back exit code and output, and start() followed by expectStartIn() for starts
// that should stay up until the test ends them. Both use the same configuration folder and the
// same working directory, so a test that leaves a remembered game folder behind would change what
// later tests see.
QString text(std::string_view view)
{
    return QString::fromUtf8(view.data(), qsizetype(view.size()));
}

// Both names are parts of installed paths: kName names the data, documentation and configuration
// folders, kDesktopId the menu entry, the metainfo file and the icons.
const QString kName = text(settings::installation::kName);
const QString kDesktopId = text(settings::installation::kDesktopId);

// AZC_MODULES has to be a string literal with commas between the names. Empty parts are dropped,
// so "a,,b" gives two names, and an empty list would make the loops over modules check nothing.
QStringList modules()
{
    return QStringLiteral(AZC_MODULES).split(QLatin1Char(','), Qt::SkipEmptyParts);
}

// A process's working directory, as the system reports it.
QString WorkingDirectoryOf(qint64 pid)
{
    // The entry is a symbolic link kept by the kernel. If it cannot be read, as when the process
    // has ended, the result is an empty string, which equals no real folder.
    return QFileInfo(QStringLiteral("/proc/%1/cwd").arg(pid)).symLinkTarget();
}

// The -1 stands for a run that gave no result. run() returns the struct with these defaults after
// a timeout, so a test that expects 0 or 2 fails.
struct Finished {
    int exitCode = -1;
    QString out;
    QString err;
};

} // namespace

// Qt Test calls initTestCase first and then the test slots in the order they are declared here. A
// slot ending in _data fills the table for the test it is named after, which then runs once for
// each row.
class InstallTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void installsExactlyThePlayersFiles();
    void iconsAtEverySize();
    void installedProgramFindsItsModules();
    void informationWithoutDisplay_data();
    void informationWithoutDisplay();
    void wrongCommandLine_data();
    void wrongCommandLine();
    void gameFolderOption();
    void notAGameFolderIsRefused_data();
    void notAGameFolderIsRefused();
    void rememberedFolderFromAnyWorkingDirectory();

private:
    // The AZC_ folder macros are string literals relative to the prefix, so they can be joined to
    // a file name at compile time and passed here.
    QString installed(const QString& relative) const { return m_prefix + '/' + relative; }
    QString program() const { return installed(AZC_BINDIR "/azurecrypt-tablet"); }
    // The installed program started from a folder that is not a game folder, with a
    // configuration folder of the test's own.
    void start(QProcess& process, const QStringList& arguments) const;
    Finished run(const QStringList& arguments,
                 const QProcessEnvironment& environment = QProcessEnvironment()) const;
    // Waits until the program's start-up has put the outfit script in place in `game` (the
    // tablet's windows are made), while the program still works where it was started, then
    // ends it.
    void expectStartIn(QProcess& process, const GameFolder& game) const;

    // Holds the installed tree, the configuration and the working folder, and deletes them all
    // when the test object is destroyed.
    QTemporaryDir m_root;
    QString m_prefix;
    // Only the path is set in initTestCase; the folder itself is not made there.
    QString m_config;
    QString m_elsewhere;
};

void InstallTest::initTestCase()
{
    // A failed check in initTestCase keeps Qt Test from running the other tests, which have no
    // tree to look at without it.
    QVERIFY(m_root.isValid());
    const QString destdir = m_root.filePath("dest");
    m_prefix = destdir + "/usr";
    m_config = m_root.filePath("config");
    m_elsewhere = m_root.filePath("elsewhere");
    QVERIFY(QDir().mkpath(m_elsewhere));

    QProcess install;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // DESTDIR is put in front of the prefix at install time, so files meant for /usr land in
    // dest/usr, the path m_prefix holds.
    environment.insert("DESTDIR", destdir);
    install.setProcessEnvironment(environment);
    // With both channels merged, the message of the exit code check below carries errors and
    // ordinary output together.
    install.setProcessChannelMode(QProcess::MergedChannels);
    install.start(AZC_CMAKE, {"--install", AZC_BUILD_DIR, "--prefix", "/usr"});
    QVERIFY(install.waitForFinished(60000));
    QVERIFY2(install.exitCode() == 0, install.readAll().constData());
}

void InstallTest::installsExactlyThePlayersFiles()
{
    QSet<QString> expected{
        AZC_BINDIR "/azurecrypt-tablet",
        AZC_BINDIR "/azurecrypt-password-hash",
        AZC_DATADIR "/" + kName + "/AzureCryptTablet.ini",
        AZC_DATADIR "/applications/" + kDesktopId + ".desktop",
        AZC_DATADIR "/metainfo/" + kDesktopId + ".metainfo.xml",
        AZC_MANDIR "/man6/azurecrypt-tablet.6.gz",
        AZC_MANDIR "/man1/azurecrypt-password-hash.1.gz",
        AZC_DATADIR "/doc/" + kName + "/copyright",
        AZC_DATADIR "/doc/" + kName + "/changelog.Debian.gz",
    };
    for (const QString& module : modules())
        expected << AZC_MODULEDIR "/" + module + ".so";
    // The first arg() fills both places marked %1, so a size of 48 would give the folder 48x48;
    // the second then fills %2 with the icon's name.
    for (int size : art::kHeroineSizes)
        expected << QStringLiteral(AZC_DATADIR "/icons/hicolor/%1x%1/apps/%2.png")
                        .arg(size)
                        .arg(kDesktopId);

    // Everything, so that no benchmark, generator, stand-in game or test slips in.
    QSet<QString> found;
    // Hidden files are listed too, so a stray dot file counts as extra. Folders are not listed, so
    // an empty one goes unnoticed.
    QDirIterator files(m_prefix, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext())
        found << QDir(m_prefix).relativeFilePath(files.next());
    // The two differences are kept apart so that a failure names the paths concerned. Extra files
    // are checked first, and missing ones are reported only when there are none.
    const QSet<QString> extra = found - expected;
    const QSet<QString> missing = expected - found;
    QVERIFY2(extra.isEmpty(), qPrintable("not for players: " + extra.values().join(", ")));
    QVERIFY2(missing.isEmpty(), qPrintable("missing: " + missing.values().join(", ")));

    QVERIFY(QFileInfo(program()).isExecutable());
    QVERIFY(QFileInfo(installed(AZC_BINDIR "/azurecrypt-password-hash")).isExecutable());

    // The menu entry starts the installed program by name and shows the installed icon.
    QFile entry(installed(AZC_DATADIR "/applications/" + kDesktopId + ".desktop"));
    QVERIFY(entry.open(QIODevice::ReadOnly));
    const QByteArray desktop = entry.readAll();
    // The line breaks on both sides make this match the whole line: a full path or an added
    // argument would fail.
    QVERIFY(desktop.contains("\nExec=azurecrypt-tablet\n"));
    QVERIFY(desktop.contains("\nIcon=" + kDesktopId.toUtf8() + "\n"));
    QFile metainfo(installed(AZC_DATADIR "/metainfo/" + kDesktopId + ".metainfo.xml"));
    QVERIFY(metainfo.open(QIODevice::ReadOnly));
    const QByteArray appstream = metainfo.readAll();
    QVERIFY(appstream.contains("<launchable type=\"desktop-id\">" + kDesktopId.toUtf8() +
                               ".desktop</launchable>"));
    QVERIFY(appstream.contains("<release version=\"" + text(settings::installation::kVersion).toUtf8()));
}

void InstallTest::iconsAtEverySize()
{
    for (int size : art::kHeroineSizes) {
        QImageReader icon(installed(QStringLiteral(AZC_DATADIR "/icons/hicolor/%1x%1/apps/%2.png")
                                        .arg(size)
                                        .arg(kDesktopId)));
        // The format is empty when the file is absent or unreadable, so this check catches a
        // missing icon before its size is compared.
        QCOMPARE(icon.format(), QByteArray("png"));
        QCOMPARE(icon.size(), QSize(size, size));
    }
}

void InstallTest::installedProgramFindsItsModules()
{
    // The probe beside the installed program looks where the program looks.
    const QString probe = installed(AZC_BINDIR "/azc-module-probe");
    // The copy keeps the file's permissions, so the probe can be run, and it fails if a file of
    // that name is already there.
    QVERIFY(QFile::copy(AZC_MODULE_PROBE, probe));
    QProcess process;
    process.setWorkingDirectory(m_elsewhere);
    process.start(probe, modules());
    QVERIFY(process.waitForFinished(30000));
    // Removed before the checks below, because a failing check returns at once and would leave the
    // probe in the installed tree.
    QFile::remove(probe);
    const QString out = QString::fromLocal8Bit(process.readAllStandardOutput());
    QVERIFY2(process.exitCode() == 0, process.readAllStandardError().constData());
    QCOMPARE(out.section('\n', 0, 0), installed(AZC_MODULEDIR));
    // The line break after the name keeps a module from being taken for a longer one that begins
    // with the same letters.
    for (const QString& module : modules())
        QVERIFY2(out.contains("loaded " + module + '\n'), qPrintable(out));
}

void InstallTest::informationWithoutDisplay_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QStringList>("expected");
    // The texts are parts looked for anywhere in the output, not the whole of it. This row wants
    // the title and version with the line ended right after them, the next only the version
    // number.
    QTest::newRow("--version") << "--version"
                               << QStringList{"Kestra Vale and the Azure Crypt " +
                                              text(settings::installation::kVersion) + '\n'};
    QTest::newRow("-v") << "-v" << QStringList{text(settings::installation::kVersion)};
    QTest::newRow("--help") << "--help"
                            << QStringList{"Usage: ", "azurecrypt-tablet", "--game-folder <folder>",
                                           "--version", "AzureCrypt.exe"};
}

void InstallTest::informationWithoutDisplay()
{
    QFETCH(QString, option);
    QFETCH(QStringList, expected);
    // A window system that cannot be reached: asking must not need one.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The xcb plugin needs an X server, and both display variables are removed, so a program that
    // opened its window system before answering could not exit with 0.
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    const Finished result = run({option}, environment);
    QCOMPARE(result.exitCode, 0);
    for (const QString& part : expected)
        QVERIFY2(result.out.contains(part), qPrintable(result.out));
}

void InstallTest::wrongCommandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("display"); // a window system the program could open
    QTest::addColumn<QString>("reason");
    QTest::newRow("unknown option")
        << QStringList{"--no-such-option"} << false << "Unknown option 'no-such-option'.";
    QTest::newRow("unknown option, with a display")
        << QStringList{"--no-such-option"} << true << "Unknown option 'no-such-option'.";
    QTest::newRow("unknown short option") << QStringList{"-x"} << false << "Unknown option 'x'.";
    // Qt's options come with a separate value, with a value after an equals sign, and with none.
    // The reason must name the last option, not one of Qt's and not "xcb" as a stray argument.
    QTest::newRow("after Qt's own options")
        << QStringList{"-platform", "xcb", "--style=Fusion", "-reverse", "--no-such-option"}
        << false << "Unknown option 'no-such-option'.";
    QTest::newRow("option without its value")
        << QStringList{"--game-folder"} << false << "Missing value after '--game-folder'.";
    QTest::newRow("stray argument")
        << QStringList{"AzureCrypt.exe"} << false << "Unexpected argument 'AzureCrypt.exe'.";
}

void InstallTest::wrongCommandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, display);
    QFETCH(QString, reason);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The offscreen plugin opens without any server, so in this row the refusal can come only from
    // the command line.
    if (display) {
        environment.insert("QT_QPA_PLATFORM", "offscreen");
    } else {
        environment.insert("QT_QPA_PLATFORM", "xcb");
        environment.remove("DISPLAY");
        environment.remove("WAYLAND_DISPLAY");
    }
    const Finished result = run(arguments, environment);
    QCOMPARE(result.exitCode, 2);
    // Complaints belong on the error channel alone, so standard output has to stay empty.
    QCOMPARE(result.out, QString());
    const QStringList lines = result.err.split('\n');
    // value() gives an empty string for a line that is not there, so output that is too short
    // fails the comparison instead of reading past the list. Lines after the second are not
    // checked.
    QCOMPARE(lines.value(0), "azurecrypt-tablet: " + reason);
    QCOMPARE(lines.value(1), QString("Usage: azurecrypt-tablet [--game-folder <folder>]"));
}

void InstallTest::gameFolderOption()
{
    // Declared before the process, so it is destroyed after it and the folder object outlives the
    // program using it.
    GameFolder game;
    game.write("AzureCrypt.exe", {});
    // This text is the marker: expectStartIn() waits until the same bytes can be read from
    // script.dat.
    game.write("Data/dat12.dat", "survivor script");
    QProcess tablet;
    start(tablet, {"--game-folder", game.path()});
    expectStartIn(tablet, game);
    // Given on the command line, the folder is for this start only.
    QVERIFY(!QFileInfo::exists(m_config + "/" + kName + "/GameFolder.ini"));
}

void InstallTest::notAGameFolderIsRefused_data()
{
    QTest::addColumn<QString>("folder"); // relative to the test's folder
    QTest::addColumn<QString>("message");
    QTest::newRow("no game in it") << "empty"
                                   << "does not hold the game: AzureCrypt.exe is missing.";
    QTest::newRow("no such folder") << "nowhere"
                                    << "does not exist.";
}

void InstallTest::notAGameFolderIsRefused()
{
    QFETCH(QString, folder);
    QFETCH(QString, message);
    // Runs for each row, and mkpath also succeeds when the folder exists already. The folder
    // "nowhere" is never made, which is what the second row needs.
    QVERIFY(QDir(m_root.path()).mkpath("empty"));
    const QString path = m_root.filePath(folder);
    const Finished result = run({"--game-folder", path});
    QCOMPARE(result.exitCode, 2);
    QVERIFY2(result.err.contains("\"" + path + "\" " + message), qPrintable(result.err));
}

void InstallTest::rememberedFolderFromAnyWorkingDirectory()
{
    GameFolder game;
    game.write("AzureCrypt.exe", {});
    game.write("Data/dat12.dat", "survivor script");
    // Where the README tells players the remembered folder is kept.
    const QString file = m_config + "/" + kName + "/GameFolder.ini";
    QVERIFY(QDir().mkpath(QFileInfo(file).path()));
    QFile remembered(file);
    QVERIFY(remembered.open(QIODevice::WriteOnly));
    remembered.write("[Tablet]\nGameFolder=" + game.path().toUtf8() + "\n");
    // Closing writes out the buffered text, so the file is complete before the program starts and
    // reads it.
    remembered.close();

    QProcess tablet;
    // Without arguments, the folder can reach the program only through the file just written.
    start(tablet, {});
    expectStartIn(tablet, game);
    // The configuration folder is shared by the tests, and gameFolderOption() requires that this
    // file does not exist.
    QFile::remove(file);
}

void InstallTest::start(QProcess& process, const QStringList& arguments) const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Points the program at the test's own settings, so those of the user running the test are
    // neither read nor changed.
    environment.insert("XDG_CONFIG_HOME", m_config);
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(m_elsewhere);
    // The program's messages go straight to the test's own output, so nothing has to be read from
    // the process while it runs.
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(program(), arguments);
    QVERIFY(process.waitForStarted());
}

Finished InstallTest::run(const QStringList& arguments,
                          const QProcessEnvironment& environment) const
{
    QProcess process;
    // An empty environment means the caller gave none and the test's own is used. It is a copy, so
    // adding the configuration folder leaves the caller's object as it was.
    QProcessEnvironment env =
        environment.isEmpty() ? QProcessEnvironment::systemEnvironment() : environment;
    env.insert("XDG_CONFIG_HOME", m_config);
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(m_elsewhere);
    process.start(program(), arguments);
    // False after 30 seconds and also when the program could not be started. The second wait lets
    // the killed process end before its QProcess object is destroyed.
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardOutput()),
            QString::fromLocal8Bit(process.readAllStandardError())};
}

void InstallTest::expectStartIn(QProcess& process, const GameFolder& game) const
{
    // Tries again until the bytes match, for at most 30 seconds, and goes on as soon as they do.
    QTRY_COMPARE_WITH_TIMEOUT(game.read("script.dat"), QByteArray("survivor script"), 30000);
    // The game folder is a value the program hands on; its own working directory is left.
    QCOMPARE(WorkingDirectoryOf(process.processId()), QFileInfo(m_elsewhere).canonicalFilePath());
    // Shows that the program stayed up after writing the script, rather than writing it and
    // quitting.
    QVERIFY(ProcessIsRunning(process.processId()));
    process.terminate();
    process.waitForFinished();
}

// Creates only a QCoreApplication, so the test itself needs no display; the programs it starts get
// their window system from the environment passed to them.
QTEST_GUILESS_MAIN(InstallTest)
#include "InstallTest.moc"
