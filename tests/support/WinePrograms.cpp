#include "WinePrograms.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace wine {

namespace {

QString loader()
{
    return QStandardPaths::findExecutable(QStringLiteral("wine"));
}

// A prefix of this process's own, for runs outside the test script: made by Wine at the
// first start, its server ended and its folder removed when the process ends.
class OwnPrefix {
public:
    QString path() const { return m_dir.path(); }
    ~OwnPrefix()
    {
        const QString server = QStandardPaths::findExecutable(QStringLiteral("wineserver"));
        if (server.isEmpty())
            return;
        QProcess kill;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("WINEPREFIX"), path());
        kill.setProcessEnvironment(environment);
        kill.start(server, {QStringLiteral("-k")});
        kill.waitForFinished(10000);
    }

private:
    QTemporaryDir m_dir{QDir::tempPath() + QStringLiteral("/azc-wine-XXXXXX")};
};

QString prefix()
{
    const QString shared = qEnvironmentVariable("WINEPREFIX");
    if (!shared.isEmpty())
        return shared;
    static OwnPrefix own;
    return own.path();
}

void prepare(QProcess& process)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("WINEPREFIX"), prefix());
    // Nothing to say but the program's own output; no window, no install prompts.
    environment.insert(QStringLiteral("WINEDEBUG"), QStringLiteral("-all"));
    environment.insert(QStringLiteral("WINEDLLOVERRIDES"), QStringLiteral("mscoree,mshtml="));
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // One locale whatever the machine's: Windows' English one, with code page 1252 as the
    // ANSI code page.
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    process.setProcessEnvironment(environment);
}

} // namespace

QString Unavailable(const QString& program)
{
    if (program.isEmpty())
        return QStringLiteral("the Windows programs of the tests are not built: the MinGW-w64 "
                              "cross compiler (g++-mingw-w64-x86-64-posix) is not installed");
    if (!QFileInfo(program).isFile())
        return QStringLiteral("the Windows program %1 is missing").arg(program);
    if (loader().isEmpty())
        return QStringLiteral("Wine is not installed (packages wine and wine64)");
    return {};
}

QString WindowsPath(const QString& nativePath)
{
    QString path = QDir::cleanPath(QFileInfo(nativePath).absoluteFilePath());
    path.replace(QLatin1Char('/'), QLatin1Char('\\'));
    return QStringLiteral("Z:") + path;
}

void Start(QProcess& process, const QString& program, const QStringList& arguments)
{
    prepare(process);
    process.start(loader(), QStringList{program} + arguments);
}

Result Run(const QString& program, const QStringList& arguments, int deadlineMs)
{
    QProcess process;
    Start(process, program, arguments);
    Result result;
    // One deadline from the start to the end: Wine's own start is part of the wait.
    const QDeadlineTimer deadline(deadlineMs);
    if (!process.waitForStarted(int(deadline.remainingTime()))) {
        result.errors = process.errorString().toUtf8();
        return result;
    }
    if (!process.waitForFinished(int(deadline.remainingTime()))) {
        process.kill();
        process.waitForFinished(10000);
    } else if (process.exitStatus() == QProcess::NormalExit) {
        result.exitCode = process.exitCode();
    }
    result.output = process.readAllStandardOutput();
    result.errors += process.readAllStandardError();
    return result;
}

} // namespace wine
