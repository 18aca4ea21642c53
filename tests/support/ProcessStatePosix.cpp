/*
 * Asks the system whether a pid exists, then reads its /proc state to rule out a zombie.
 */
#include "ProcessState.h"

#include <QFile>

#include <csignal>

bool ProcessIsRunning(qint64 pid)
{
    if (::kill(pid_t(pid), 0) != 0)
        return false;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray line = stat.readAll();
    // The process name may itself contain ')', so the state follows the last one: "7 (a) b) Z"
    // gives "Z".
    const qsizetype close = line.lastIndexOf(')');
    return close < 0 || line.mid(close + 2, 1) != "Z";
}
