// The windows of other processes on the X server, as xwininfo and xprop see them: how a
// test finds the window of the real program it started.
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace xwindows {

// The standard output of `program`, run to its end within 10 s; empty when it did not end.
inline QByteArray Output(const QString& program, const QStringList& arguments)
{
    QProcess run;
    run.start(program, arguments);
    return run.waitForFinished(10000) ? run.readAllStandardOutput() : QByteArray();
}

enum class Caption { Whole, Beginning };

// Whether the X server has a window captioned `caption` (the whole caption, or its
// beginning) made by process `pid`. Other tests may show windows of the same caption on
// the same server meanwhile.
inline bool WindowOfProcess(const QString& caption, qint64 pid, Caption match = Caption::Whole)
{
    const QByteArray quoted = "\"" + caption.toUtf8() + (match == Caption::Whole ? "\"" : "");
    const QByteArray owner = "= " + QByteArray::number(pid);
    for (const QByteArray& line :
         Output(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree")})
             .split('\n')) {
        if (!line.contains(quoted))
            continue;
        const QString id = QString::fromLatin1(line.trimmed().split(' ').value(0));
        if (Output(QStringLiteral("xprop"),
                   {QStringLiteral("-id"), id, QStringLiteral("_NET_WM_PID")})
                .trimmed()
                .endsWith(owner))
            return true;
    }
    return false;
}

} // namespace xwindows
