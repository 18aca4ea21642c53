// What the tablet's wait for the game's setup costs. The tablet's setup button starts the
// setup and waits in a local event loop until it ends; that wait should cost no more
// processor time than idling. The bench times, in one run, the process's processor time
// (user + system, all threads) during the Graphics click while a real setup process lives
// N seconds, against N seconds of plain idling in an event loop, and prints the ratio, for
// the whole click and for the middle of the wait: about 1 there for a wait that sleeps,
// a hundred or far more for one that polls or spins.
//
//   azc-bench-setup-wait [--seconds N]      (default 10; runs offscreen unless
//                                             QT_QPA_PLATFORM says otherwise)
#include "kit/Fonts.h"
#include "kit/ImageControl.h"
#include "platform/SystemServices.h"
#include "settings/FrontEndConfig.h"
#include "tablet/GraphicsAdviceWindow.h"
#include "tablet/TabletWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <sys/resource.h>

namespace {

// Processor time of the whole process so far, in milliseconds.
double cpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& t) {
        return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3;
    };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

struct Cpu {
    double whole;
    double middle;
};

// Idle costs a few hundredths of a millisecond; below that a ratio is only noise, so
// both sides count at least that much.
double ratio(double measured, double reference)
{
    constexpr double kFloorMs = 0.05;
    return std::max(measured, kFloorMs) / std::max(reference, kFloorMs);
}

void runEventsFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

[[noreturn]] void fail(const char* message)
{
    std::fprintf(stderr, "azc-bench-setup-wait: %s\n", message);
    std::exit(2);
}

} // namespace

int main(int argc, char* argv[])
{
    double seconds = 10;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--seconds") == 0 && i + 1 < argc)
            seconds = std::atof(argv[++i]);
        else
            fail("usage: azc-bench-setup-wait [--seconds N]");
    }
    if (seconds <= 0)
        fail("--seconds wants a positive number");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QApplication application(argc, argv);
    // Closing the information window after the wait must not end the run.
    QApplication::setQuitOnLastWindowClosed(false);
    kit::LoadProgramFonts();

    // A game folder whose "game" is a real process that lives `seconds` and ends.
    QTemporaryDir game;
    const QString setup = game.filePath(QStringLiteral("AzureCrypt.exe"));
    if (!game.isValid() ||
        !QFile::copy(QCoreApplication::applicationDirPath() + QStringLiteral("/azc-bench-sleeper"),
                     setup) ||
        !QFile::setPermissions(setup, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        fail("cannot put azc-bench-sleeper into a temporary game folder");
    qputenv("AZC_BENCH_SLEEP_SECONDS", QByteArray::number(seconds));
    const QString gameDir = QFileInfo(game.path()).canonicalFilePath();

    platform::SystemServices system(gameDir);
    tablet::GraphicsAdviceWindow graphicsAdvice;
    const platform::Services& services = system.services();
    const gamefolder::FrontEndConfig config; // the bench opens no web page and writes no mail
    tablet::TabletWindow tablet({.shell = services.shell,
                                 .processes = services.processes,
                                 .errors = services.errors,
                                 .music = services.music,
                                 .browser = services.browser},
                                config, gameDir.toStdString());
    QObject::connect(&tablet, &tablet::TabletWindow::graphicsInfoShowRequested, &graphicsAdvice,
                     &tablet::GraphicsAdviceWindow::ShowInFront);
    QObject::connect(&tablet, &tablet::TabletWindow::graphicsInfoCloseRequested, &graphicsAdvice,
                     &tablet::GraphicsAdviceWindow::close);
    tablet.show();
    // The tablet's first showing is start-up work, not part of either measurement.
    runEventsFor(300);

    // Both measurements also keep the stretch between `marginMs` after the start and
    // `marginMs` before the end: the wait alone, without the one-off work of the click
    // (showing the information window, starting the setup) and of the setup's end (closing
    // the window), which costs a few milliseconds however the wait is done.
    const int totalMs = int(seconds * 1000);
    const int marginMs = std::min(1000, totalMs / 4);
    double middleStart = -1, middleEnd = -1;
    const auto markStart = [&] { middleStart = cpuMs(); };
    const auto markEnd = [&] { middleEnd = cpuMs(); };

    double before = cpuMs();
    {
        QEventLoop loop;
        QTimer::singleShot(marginMs, &loop, markStart);
        QTimer::singleShot(totalMs - marginMs, &loop, markEnd);
        QTimer::singleShot(totalMs, &loop, &QEventLoop::quit);
        loop.exec();
    }
    const double idleEnd = cpuMs();
    const Cpu idle{idleEnd - before, middleEnd - middleStart};

    before = cpuMs();
    middleStart = middleEnd = -1;
    QElapsedTimer wall;
    wall.start();
    // These fire inside the wait's own event loop, while the setup still runs.
    QTimer::singleShot(marginMs, &application, markStart);
    QTimer::singleShot(totalMs - marginMs, &application, markEnd);
    // As the player clicks Graphics: the click's handler shows a failure in the error box.
    tablet.findChild<kit::ImageControl*>(QStringLiteral("graphicsButton"))->Click();
    const double waitEnd = cpuMs();
    const double waitWallMs = double(wall.nsecsElapsed()) / 1e6;
    if (waitWallMs < totalMs * 0.9 || middleEnd < 0)
        fail("the wait ended long before the setup did: was the setup started?");
    const Cpu wait{waitEnd - before, middleEnd - middleStart};

    std::printf("setup process lives %.1f s; CPU time in ms (user + system):\n", seconds);
    std::printf("                              whole  from %.1f s to %.1f s\n", marginMs / 1000.0,
                (totalMs - marginMs) / 1000.0);
    std::printf("idle in an event loop      %8.2f  %8.2f\n", idle.whole, idle.middle);
    std::printf("Graphics click (wait)      %8.2f  %8.2f\n", wait.whole, wait.middle);
    std::printf("ratio wait / idle          %8.2f  %8.2f\n", ratio(wait.whole, idle.whole),
                ratio(wait.middle, idle.middle));
    std::printf("wall time of the wait      %8.1f ms\n", waitWallMs);
    return 0;
}
