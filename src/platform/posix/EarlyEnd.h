// A program of the game folder that ends with a failure right after it started: on
// Windows the player would have seen it fail; here Wine, or the program itself, explains
// why on its error output, which nobody sees. So the error output of every program the
// front-end starts goes to a log of the front-end's own, and a failing end within the
// first seconds is reported to the player: what ran, how it ended, and the last lines it
// wrote there. Nothing waits for the program meanwhile.
#pragma once

#include "platform/Shell.h"
#include "platform/posix/Launch.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <chrono>
#include <memory>

class QWidget;

namespace platform::posix {

class Child;

// A program that ends within this time after its start with a failure is reported.
inline constexpr std::chrono::seconds kEarlyEnd{10};

// The log a started program writes its error output to: "<program file>.log" in the
// front-end's state folder ($XDG_STATE_HOME/azurecrypt-tablet, else
// ~/.local/state/azurecrypt-tablet), made afresh at each start. Where it cannot be made,
// the program writes to the front-end's own error output as before.
class ErrorLog {
public:
    explicit ErrorLog(const QString& programFile);
    ~ErrorLog();
    ErrorLog(const ErrorLog&) = delete;
    ErrorLog& operator=(const ErrorLog&) = delete;

    // The descriptor the program is given as its error output; -1 when there is none.
    int descriptor() const { return m_fd; }
    QString path() const { return m_path; }

    // The last `count` lines written so far (read through our own descriptor, so a later
    // start that replaces the file does not change them), each at most 300 characters.
    QStringList LastLines(int count) const;

    // The folder the logs go to.
    static QString Folder();

private:
    QString m_path;
    int m_fd = -1;
};

// How `launch` reads in a message: the program and its arguments, quoted where needed.
QString CommandLine(const Launch& launch);

// Watches `child`, the program `started` (as the player knows it) run as `launch` with its
// error output in `log`: when it ends with a failure within kEarlyEnd, `report` tells the
// player over `owner`. After that time, or at its end, the log is let go.
void ReportEarlyFailure(Child* child, const QString& started, const Launch& launch,
                        std::shared_ptr<ErrorLog> log, QWidget* owner, ShellReporter report);

// Starts the program `started` as `launch` in `directory` (a Child), its error output in
// a fresh ErrorLog, with ReportEarlyFailure watching it. Null, with `problem` saying why,
// when it cannot be started.
QPointer<Child> StartReported(const QString& started, const Launch& launch,
                              const QString& directory, QWidget* owner,
                              const ShellReporter& report, QString* problem);

} // namespace platform::posix
