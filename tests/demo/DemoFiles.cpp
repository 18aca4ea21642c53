// Files and processes for the demo folder's tests.
#include "DemoFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

// Reads a file whole, copies a folder tree without its executables, and runs a program to its end
// while keeping what it printed. Failures come back as values: an unreadable file gives empty
// bytes, and a program that crashed, hung or did not start gives finished = false.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void copyDataFiles(const QString& from, const QString& to)
{
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        if (info.isExecutable())
            continue;
        const QString target = QDir(to).filePath(QDir(from).relativeFilePath(info.filePath()));
        QDir().mkpath(QFileInfo(target).path());
        // QFile::copy refuses to overwrite, so an older target has to go first.
        QFile::remove(target);
        QFile::copy(info.filePath(), target);
    }
}

ProcessRun runProgram(const QString& program, const QStringList& arguments,
                      const QString& workingDir)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("AZC_STANDIN_AUTOCLOSE_MS", "300");
    QProcess process;
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(workingDir);
    process.start(program, arguments);
    ProcessRun run;
    run.finished = process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit;
    // Kill and wait first, so that the exit code and output below are read from a process that has
    // ended.
    if (!run.finished) {
        process.kill();
        process.waitForFinished();
    }
    run.exitCode = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}
