/*
 * Runs a program with its error output in a log file and turns a quick failure into a message for
 * the player. StartReported makes the ErrorLog, lends its descriptor to Child::Start and hands the
 * log to ReportEarlyFailure. There a single-shot timer is both the time limit and the context of
 * the connection to Child::ended, so deleting the timer also drops the connection and its hold on
 * the log.
 */
#include "platform/posix/EarlyEnd.h"

#include "platform/posix/Child.h"
#include "settings/Installation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <QWidget>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::posix {

namespace {

// How much of the log's end is looked at for its last lines.
constexpr qint64 kTailBytes = 8192;

// For reading only. An empty word becomes a pair of quotes, so that an empty argument stays
// visible.
QString quotedIfNeeded(const QString& word)
{
    if (!word.isEmpty() && !word.contains(QLatin1Char(' ')) && !word.contains(QLatin1Char('"')) &&
        !word.contains(QLatin1Char('\'')))
        return word;
    return QLatin1Char('"') + QString(word).replace(QLatin1Char('"'), QStringLiteral("\\\"")) +
           QLatin1Char('"');
}

QString after(qint64 ms)
{
    if (ms < 1000)
        return QStringLiteral("less than a second");
    // Whole seconds, rounded down: 1999 ms reads "1 second", 2500 ms "2 seconds".
    const qint64 seconds = ms / 1000;
    return seconds == 1 ? QStringLiteral("1 second") : QStringLiteral("%1 seconds").arg(seconds);
}

} // namespace

QString ErrorLog::Folder()
{
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    // The XDG rules tell programs to ignore a relative path here, so it counts as unset.
    if (state.isEmpty() || QDir::isRelativePath(state))
        state = QDir::home().filePath(QStringLiteral(".local/state"));
    return QDir(state).filePath(
        QString::fromUtf8(settings::installation::kName.data(), qsizetype(settings::installation::kName.size())));
}

ErrorLog::ErrorLog(const QString& programFile)
{
    const QString folder = Folder();
    if (!QDir().mkpath(folder))
        return;
    m_path = QDir(folder).filePath(QFileInfo(programFile).fileName() + QStringLiteral(".log"));
    const QByteArray native = QFile::encodeName(m_path);
    // A new file each time: a program of an earlier start that still runs keeps writing
    // into its own.
    ::unlink(native.constData());
    // Readable as well, since LastLines reads through this descriptor. O_EXCL makes the open fail
    // if the name exists again after the unlink. O_CLOEXEC keeps this descriptor out of started
    // programs; the copy made for their error output does not inherit the flag.
    m_fd = ::open(native.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (m_fd < 0)
        m_path.clear();
}

ErrorLog::~ErrorLog()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

QStringList ErrorLog::LastLines(int count) const
{
    if (m_fd < 0)
        return {};
    struct stat st {};
    if (::fstat(m_fd, &st) != 0)
        return {};
    // A log of 10000 bytes is read from offset 1808, a log of up to 8192 bytes from its start.
    const qint64 from = qMax<qint64>(0, qint64(st.st_size) - kTailBytes);
    QByteArray tail(int(qint64(st.st_size) - from), Qt::Uninitialized);
    // The program's error output shares this descriptor's file offset. pread leaves that offset
    // alone; a seek and read would move the place where the program writes next.
    const ssize_t got = ::pread(m_fd, tail.data(), size_t(tail.size()), off_t(from));
    if (got <= 0)
        return {};
    tail.truncate(int(got));
    QStringList lines = QString::fromLocal8Bit(tail).split(QLatin1Char('\n'));
    if (from > 0 && !lines.isEmpty())
        lines.removeFirst(); // cut off in the middle
    QStringList kept;
    for (QString& line : lines) {
        line = line.trimmed();
        if (line.isEmpty())
            continue;
        if (line.size() > 300)
            line = line.left(300) + QStringLiteral("…");
        kept << line;
    }
    // With 25 lines kept and 10 asked for, this starts at index 15; with fewer than asked for, it
    // returns them all.
    return kept.mid(qMax(0, int(kept.size()) - count));
}

QString CommandLine(const Launch& launch)
{
    QStringList words{quotedIfNeeded(QDir::toNativeSeparators(launch.program))};
    for (const QString& argument : launch.arguments)
        words << quotedIfNeeded(argument);
    return words.join(QLatin1Char(' '));
}

void ReportEarlyFailure(Child* child, const QString& started, const Launch& launch,
                        std::shared_ptr<ErrorLog> log, QWidget* owner, ShellReporter report)
{
    // The log is let go with this timer, once nothing is read from it any more.
    auto* early = new QTimer(child);
    early->setSingleShot(true);
    QObject::connect(early, &QTimer::timeout, early, &QObject::deleteLater);
    early->start(kEarlyEnd);

    // The window may be closed before the program fails; the report then gets a null owner.
    const QPointer<QWidget> asking(owner);
    QObject::connect(child, &Child::ended, early, [=] {
        const Ending ending = child->HowItEnded();
        // A timer that has fired is deleted only later, from the event loop, so an end seen in
        // between is turned away here.
        if (!early->isActive() || !ending.failed() || !report)
            return;
        early->stop();
        // All four values go in with one call, so a percent sign in a path or argument is not
        // taken for a placeholder.
        QString message = QStringLiteral("\"%1\" ended %2 after it started, with %3.\n"
                                         "It was started as: %4")
                              .arg(QDir::toNativeSeparators(started), after(child->RanFor()),
                                   ending.Describe(), CommandLine(launch));
        const QStringList lines = log ? log->LastLines(10) : QStringList();
        if (!lines.isEmpty())
            message += QStringLiteral("\nThe last lines of its error output:\n") +
                       lines.join(QLatin1Char('\n'));
        else
            message += QStringLiteral("\nIt wrote nothing on its error output.");
        if (log && !log->path().isEmpty())
            message += QStringLiteral("\nAll of it is kept in \"%1\".")
                           .arg(QDir::toNativeSeparators(log->path()));
        report(asking.data(), message);
    });
}

QPointer<Child> StartReported(const QString& started, const Launch& launch,
                              const QString& directory, QWidget* owner,
                              const ShellReporter& report, QString* problem)
{
    auto log = std::make_shared<ErrorLog>(started);
    QPointer<Child> child = Child::Start(launch, directory, log->descriptor(), problem);
    // Connecting after the start misses nothing: Child emits its end only from the event loop,
    // even if the program is already gone.
    if (child)
        ReportEarlyFailure(child, started, launch, std::move(log), owner, report);
    return child;
}

} // namespace platform::posix
