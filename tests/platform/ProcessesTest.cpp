// The watched start of the game's setup: a real stand-in process in a temporary game
// folder, its end seen through the event loop, and the process left alone when the
// watch goes.
#include "GameFolder.h"
#include "ProcessState.h"
#include "Recorder.h"

#include "platform/SystemServices.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

using platform::WatchedProcess;

namespace {

QString canonical(const QString& path)
{
    return QFileInfo(path).canonicalFilePath();
}

// The game folder's setup, as the game screen names it (GameDir + "\AzureCrypt.exe").
QString setupPath(const QString& name)
{
    // The path is built from the current directory, so the game folder has to be current when this
    // is called. On POSIX a backslash is an ordinary character in a file name: the setup is found
    // only if the start turns it into a separator.
    return QDir::currentPath() + '\\' + name;
}

bool running(qint64 pid)
{
    return ProcessIsRunning(pid);
}

double cpuSeconds()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The length of 8 is given because the bytes hold zeroes: taken as a C string they would stop
// after the third. The file is marked executable, so its permissions do not give away that it
// cannot run here directly.
void writeWindowsProgram(const GameFolder& game, const QString& relative)
{
    game.write(relative, QByteArray("MZ\x90\0\3\0\0\0", 8));
    QFile::setPermissions(game.file(relative),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace

class ProcessesTest : public QObject {
    Q_OBJECT

    QStringList m_reports;
    // The callback writes into m_reports, which is declared first and so is destroyed after this
    // object. Both last for the whole run, so reports of one row are still there in the next
    // unless a test clears them.
    std::unique_ptr<platform::Processes> m_processes = platform::MakeSystemProcesses(
        [this](QWidget*, const QString& message) { m_reports << message; });

private Q_SLOTS:
    void endedFiresOnceWhenProcessEnds_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("sleep");

        QTest::newRow("runs a while") << "AzureCrypt.exe"
                                      << "--sleep=400";
        // The process may be gone before the test has connected its spy. The end must still arrive
        // as a signal afterwards, not be lost or told during the start.
        QTest::newRow("ends at once") << "AzureCrypt.exe"
                                      << "--sleep=0";
        // The file is installed as AzureCrypt.exe, so on a file system that tells letter case
        // apart this row passes only when the lookup ignores case.
        QTest::newRow("letter case as Windows writes it") << "AZURECRYPT.exe"
                                                          << "--sleep=100";
    }

    // Checks the watch at three moments: right after the start, when nothing may have been told
    // yet, at the signal, and a little later, when the count must still be one.
    void endedFiresOnceWhenProcessEnds()
    {
        QFETCH(QString, file);
        QFETCH(QString, sleep);

        GameFolder game;
        InstallRecorder(game.file("AzureCrypt.exe"));
        const QString record = game.file("record.txt");
        EnvOverride recordTo("AZC_RECORD_FILE", QFile::encodeName(record));

        auto watch = m_processes->StartWatched(nullptr, setupPath(file), {"-setup", sleep});
        QVERIFY(watch);
        // Connected before the event loop runs again, so an end that is told from the loop cannot
        // slip past the spy.
        QSignalSpy ended(watch.get(), &WatchedProcess::ended);
        // The end is told from the event loop, never during the start.
        QVERIFY(!watch->hasEnded());
        QCOMPARE(ended.count(), 0);

        QVERIFY(ended.wait(10000));
        QVERIFY(watch->hasEnded());
        const Record started = WaitForRecord(record);
        QCOMPARE(started.arguments, QStringList({"-setup", sleep}));
        QCOMPARE(started.workingDirectory, canonical(game.path()));
        QVERIFY(!running(started.pid));

        // Keeps the event loop running for another 200 ms, so that a second signal for the same
        // end would be counted.
        QTest::qWait(200);
        QCOMPARE(ended.count(), 1);
    }

    // The program's processes are made with the game folder as their start folder: the
    // setup is started there, wherever the program itself works.
    void startsInTheStartFolder()
    {
        GameFolder game;
        InstallRecorder(game.file("AzureCrypt.exe"));
        const QString record = game.file("record.txt");
        EnvOverride recordTo("AZC_RECORD_FILE", QFile::encodeName(record));
        game.mkdir("elsewhere");
        // Moves the test itself out of the game folder. A start that used the current directory
        // would look in "elsewhere" and find no setup there.
        QVERIFY(QDir::setCurrent(game.file("elsewhere")));
        const auto processes = platform::MakeSystemProcesses({}, game.path());

        auto watch = processes->StartWatched(nullptr, "AzureCrypt.exe", {"-setup"});
        QVERIFY(watch);
        const Record started = WaitForRecord(record);
        QCOMPARE(started.program, canonical(game.file("AzureCrypt.exe")));
        QCOMPARE(started.workingDirectory, canonical(game.path()));
        QSignalSpy ended(watch.get(), &WatchedProcess::ended);
        // Waiting for the record runs the event loop, so the end may have been told before the spy
        // existed. Asking hasEnded first avoids waiting ten seconds for a signal that has already
        // gone by.
        QVERIFY(watch->hasEnded() || ended.wait(10000));
    }

    void processOutlivesItsWatch()
    {
        GameFolder game;
        InstallRecorder(game.file("AzureCrypt.exe"));
        const QString record = game.file("record.txt");
        EnvOverride recordTo("AZC_RECORD_FILE", QFile::encodeName(record));

        auto watch =
            m_processes->StartWatched(nullptr, setupPath("AzureCrypt.exe"), {"--sleep=60000"});
        QVERIFY(watch);
        const qint64 pid = WaitForRecord(record).pid;
        QVERIFY(pid > 0);
        // Ends the sleeping process however the test is left. It comes after the check for a
        // positive number because kill with 0 would signal the test's own process group.
        const auto cleanUp = qScopeGuard([pid] { ::kill(pid_t(pid), SIGKILL); });

        watch.reset();
        QTest::qWait(200);
        QVERIFY2(running(pid), "destroying the watch ended the process");
    }

    void waitCostsNoProcessorTime()
    {
        GameFolder game;
        InstallRecorder(game.file("AzureCrypt.exe"));
        EnvOverride recordTo("AZC_RECORD_FILE", QFile::encodeName(game.file("record.txt")));

        auto watch = m_processes->StartWatched(nullptr, setupPath("AzureCrypt.exe"),
                                               {"-setup", "--sleep=1000"});
        QVERIFY(watch);
        QSignalSpy ended(watch.get(), &WatchedProcess::ended);
        QElapsedTimer wall;
        wall.start();
        const double cpuBefore = cpuSeconds();
        QVERIFY(ended.wait(10000));
        const double cpu = cpuSeconds() - cpuBefore;
        const double waited = double(wall.elapsed()) / 1000.0;

        // A busy wait would burn the whole time on the processor; a real wait sleeps.
        QVERIFY2(cpu < waited / 10,
                 qPrintable(
                     QStringLiteral("%1 s of processor time in a %2 s wait").arg(cpu).arg(waited)));
    }

    void windowsSetupRunsThroughWine()
    {
        GameFolder game;
        writeWindowsProgram(game, "AzureCrypt.exe");
        InstallRecorder(game.file("bin/wine"));
        EnvOverride path("PATH", QFile::encodeName(game.file("bin")));
        const QString record = game.file("record.txt");
        EnvOverride recordTo("AZC_RECORD_FILE", QFile::encodeName(record));

        auto watch = m_processes->StartWatched(nullptr, setupPath("AzureCrypt.exe"), {"-setup"});
        QVERIFY(watch);
        QSignalSpy ended(watch.get(), &WatchedProcess::ended);
        QVERIFY(ended.wait(10000));
        const Record started = WaitForRecord(record);
        // Wine gets the program by its resolved path on this system as the first argument, and the
        // setup's own arguments follow unchanged.
        QCOMPARE(started.arguments,
                 QStringList({canonical(game.file("AzureCrypt.exe")), "-setup"}));
        QCOMPARE(started.workingDirectory, canonical(game.path()));
    }

    void cannotStart_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("report"); // "{exe}": the setup's path
        QTest::newRow("missing")
            << ""
            << "Cannot find \"{exe}\". Check that the name is right and that the file is there.";
        QTest::newRow("not a program") << "text"
                                       << "\"{exe}\" is not a program that can be started.";
        QTest::newRow("Windows program without Wine")
            << "windows"
            << "\"{exe}\" is a Windows program. Wine is needed to run it here, and Wine is not "
               "installed: install the \"wine\" package of this system.";
    }

    // The content column picks what lies at the setup's path: nothing, a text file or a Windows
    // program. The search path names an empty folder, so no Wine is found there. Each row expects
    // a null watch and exactly one report.
    void cannotStart()
    {
        QFETCH(QString, content);
        QFETCH(QString, report);
        // Earlier rows have left their reports in the shared list, and the comparison at the end
        // expects this row's alone.
        m_reports.clear();

        GameFolder game;
        game.mkdir("bin");
        EnvOverride path("PATH", QFile::encodeName(game.file("bin")));
        if (content == "text")
            game.write("AzureCrypt.exe", "[Info]\r\n");
        else if (content == "windows")
            writeWindowsProgram(game, "AzureCrypt.exe");

        // The expected text below resolves the folder and appends the file name, because in the
        // "missing" row there is no file whose path could be resolved.
        QVERIFY(!m_processes->StartWatched(nullptr, setupPath("AzureCrypt.exe"), {"-setup"}));
        // The shell's own report, as Windows shows one for a start that fails.
        QCOMPARE(m_reports,
                 QStringList{report.replace("{exe}", canonical(game.path()) + "/AzureCrypt.exe")});
    }
};

// Runs the tests with a QCoreApplication: there is an event loop for the signals and waits, but no
// display is needed. The parent widgets passed are null for the same reason.
QTEST_GUILESS_MAIN(ProcessesTest)
#include "ProcessesTest.moc"
