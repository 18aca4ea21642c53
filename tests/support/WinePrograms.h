// Windows programs of the test suite (built by the Windows build of the core, see
// tests/windows) run under Wine, so that tests can hold the program's code against
// Windows' own functions and run the Windows half of the core.
//
// Every run shares one Wine prefix: the one that WINEPREFIX names (scripts/test makes one
// for the whole suite, as a new prefix takes seconds to set up), or else one that this
// test process makes for itself in a temporary folder and ends when it ends. No run may
// open a window: the display is hidden from Wine, and its first start asks for no browser
// or .NET runtime.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class QProcess;

namespace wine {

// Why `program` cannot be run here (Wine is not installed, or the Windows program was
// not built because the cross compiler is missing), or an empty text when it can.
QString Unavailable(const QString& program);

// The Windows path of a path of this system, on Wine's drive Z: (the root folder).
QString WindowsPath(const QString& nativePath);

struct Result {
    int exitCode = -1; // -1 when it did not end by itself before its deadline
    QByteArray output;
    QByteArray errors;
};

// Runs a Windows program with `arguments` and waits for its end, at most `deadlineMs`
// from its start (it is killed then). The default leaves room for Wine to set up a
// prefix of the test's own on its first run (seconds, tens of seconds on a busy machine),
// within CTest's limit for the test program.
Result Run(const QString& program, const QStringList& arguments, int deadlineMs = 60000);

// Starts a Windows program in `process` without waiting, for a test that ends it itself
// midway (QProcess::kill ends the program: Wine runs it in the process it starts).
void Start(QProcess& process, const QString& program, const QStringList& arguments);

} // namespace wine
