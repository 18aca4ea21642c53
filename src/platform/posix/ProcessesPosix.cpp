// Starting the game's setup and learning when it ends. The setup must keep running when
// the front-end closes, so it runs in a session of its own and is never waited for or
// stopped (posix/Child.h); its end is learnt from the event loop, so the wait costs
// nothing while the setup runs. A setup that fails right after its start is reported
// with what it wrote on its error output (posix/EarlyEnd.h).
#include "platform/Processes.h"

#include "platform/SystemServices.h"
#include "platform/posix/Child.h"
#include "platform/posix/EarlyEnd.h"
#include "platform/posix/Launch.h"

#include <QDir>
#include <QMetaObject>

namespace platform {

namespace {

class PosixWatchedProcess : public WatchedProcess {
public:
    explicit PosixWatchedProcess(posix::Child* child) : m_child(child)
    {
        connect(child, &posix::Child::ended, this, [this] { finish(); });
    }

    bool hasEnded() const override { return m_ended; }

private:
    void finish()
    {
        if (m_ended)
            return;
        m_ended = true;
        // Last statement: a receiver may destroy this watch in its slot.
        Q_EMIT ended();
    }

    QPointer<posix::Child> m_child; // goes by itself once the program has ended
    bool m_ended = false;
};

class PosixProcesses : public Processes {
public:
    PosixProcesses(ShellReporter report, QString startFolder)
        : m_report(std::move(report)), m_startFolder(std::move(startFolder))
    {
    }

    // A start that fails is reported as the Windows shell reports it.
    std::unique_ptr<WatchedProcess> StartWatched(QWidget* owner, const QString& file,
                                                 const QStringList& arguments) override
    {
        const QString target = posix::ExistingNativePath(file, m_startFolder);
        if (target.isEmpty())
            return fail(owner, posix::NotFoundReport(file, m_startFolder));
        QString problem;
        const auto launch = posix::LaunchFor(target, arguments, &problem);
        if (!launch)
            return fail(owner, problem);
        const QPointer<posix::Child> child = posix::StartReported(
            target, *launch, posix::StartFolderOr(m_startFolder), owner, m_report, &problem);
        if (!child)
            return fail(owner, problem);
        return std::make_unique<PosixWatchedProcess>(child);
    }

private:
    std::unique_ptr<WatchedProcess> fail(QWidget* owner, const QString& message)
    {
        if (m_report)
            m_report(owner, message);
        return nullptr;
    }

    ShellReporter m_report;
    QString m_startFolder;
};

} // namespace

std::unique_ptr<Processes> MakeSystemProcesses(ShellReporter report, const QString& startFolder)
{
    return std::make_unique<PosixProcesses>(std::move(report), startFolder);
}

} // namespace platform
