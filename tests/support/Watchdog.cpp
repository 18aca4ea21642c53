#include "Watchdog.h"

#include <QApplication>
#include <QDialog>
#include <QList>
#include <QTimer>
#include <QWindow>

#include <optional>
#include <utility>

namespace watchdog {

namespace {

QString Seconds(Ms time)
{
    return QString::number(time.count() / 1000.0);
}

// A modal window as a failure names it: its object name, or its class and title.
QString NameOf(const QWidget* window)
{
    if (!window->objectName().isEmpty())
        return window->objectName();
    const QString kind = QString::fromLatin1(window->metaObject()->className());
    return window->windowTitle().isEmpty()
               ? kind
               : kind + QLatin1String(" \"") + window->windowTitle() + QLatin1Char('"');
}

bool IsOpenModal(const QWidget* window)
{
    return window && window->isWindow() && window->isVisible() && window->isModal();
}

// The modal windows that are open, the active one first.
QList<QPointer<QWidget>> OpenModalWindows()
{
    QList<QPointer<QWidget>> windows;
    if (QWidget* active = QApplication::activeModalWidget(); IsOpenModal(active))
        windows << active;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (IsOpenModal(window) && !windows.contains(window))
            windows << window;
    return windows;
}

// As the window's close box closes it: a dialog is rejected, another window is asked to
// close.
void CloseAsItsCloseBox(QWidget* window)
{
    if (auto* dialog = qobject_cast<QDialog*>(window))
        dialog->reject();
    else
        window->close();
}

// As its close box would, and where that is refused (a message box without a cancel
// button, a window that ignores the close), by ending its loop and hiding it.
void Close(QWidget* window)
{
    QPointer<QWidget> guard(window);
    CloseAsItsCloseBox(window);
    if (guard && guard->isVisible()) {
        if (auto* dialog = qobject_cast<QDialog*>(guard.data()))
            dialog->done(QDialog::Rejected);
        else
            guard->hide();
    }
}

} // namespace

Deadline::Deadline(QString awaited, Ms deadline)
    : m_thread([this, awaited = std::move(awaited), deadline] {
          std::unique_lock lock(m_mutex);
          if (m_done.wait_for(lock, deadline, [this] { return m_disarmed; }))
              return;
          // Qt Test reports a fatal message against the running test function, then
          // prints the stack of every thread and ends the program.
          if (m_closedAfter.count() >= 0)
              qFatal("Waited %s s for %s. The window thread came back at %s s, and the "
                     "watchdog closed what it waited for, but the work under way then (a "
                     "check run while a window was open, or its answer) has not ended since: "
                     "slow rather than blocked; the test program ends here",
                     qPrintable(Seconds(deadline)), qPrintable(awaited),
                     qPrintable(Seconds(m_closedAfter)));
          qFatal("Waited %s s for %s, and the window thread has not come back (a call that "
                 "blocks it, or a loop that closing its windows did not end); the test program "
                 "ends here",
                 qPrintable(Seconds(deadline)), qPrintable(awaited));
      })
{
}

void Deadline::ClosedAfter(Ms after)
{
    std::lock_guard lock(m_mutex);
    m_closedAfter = after;
}

Deadline::~Deadline()
{
    {
        std::lock_guard lock(m_mutex);
        m_disarmed = true;
    }
    m_done.notify_one();
    m_thread.join();
}

Watched Run(const Watch& watch, const std::function<void()>& action)
{
    Watched watched;
    const bool failedBefore = QTest::currentTestFailed();
    const bool closeEach = !watch.answer && !watch.during;
    const QList<QPointer<QWidget>> before = OpenModalWindows();
    QList<QPointer<QWidget>> opened; // by the action, in turn
    QPointer<QWidget> answered;      // null again once the window is gone
    bool answering = false, anyAnswered = false, timedOut = false;

    // Closes what the action opened, and ends the rest of the wait the test's way.
    const auto endTheWait = [&] {
        QStringList closed;
        for (int round = 0; round < 10; ++round) {
            bool any = false;
            for (const QPointer<QWidget>& window : OpenModalWindows())
                if (window && !before.contains(window)) {
                    closed << NameOf(window);
                    Close(window);
                    any = true;
                }
            if (!any)
                break;
        }
        if (watch.rescue)
            watch.rescue();
        return closed;
    };
    const auto checkFailed = [&] {
        if (!failedBefore && QTest::currentTestFailed())
            endTheWait();
    };

    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
        if (answering)
            return;
        QWidget* modal = QApplication::activeModalWidget();
        if (!IsOpenModal(modal) || before.contains(modal))
            return;
        if (!opened.contains(modal)) {
            opened << modal;
            watched.opened << NameOf(modal);
        }
        if (closeEach) {
            CloseAsItsCloseBox(modal);
            return;
        }
        if (anyAnswered ||
            (watch.exposed && !(modal->windowHandle() && modal->windowHandle()->isExposed())))
            return;
        answered = modal;
        anyAnswered = true;
        poll.stop();
        answering = true;
        watch.answer(modal);
        answering = false;
        checkFailed();
        if (watch.closeAfterAnswer && answered && answered->isVisible())
            CloseAsItsCloseBox(answered);
    });

    QTimer during;
    during.setSingleShot(true);
    during.setInterval(0);
    QObject::connect(&during, &QTimer::timeout, &during, [&] {
        watch.during();
        checkFailed();
    });

    // Should the window thread not come back to run the timers below.
    std::optional<Deadline> blocked;
    blocked.emplace(watch.awaited, watch.deadline + kGrace);

    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.setInterval(watch.deadline);
    QObject::connect(&deadline, &QTimer::timeout, &deadline, [&] {
        if (blocked)
            blocked->ClosedAfter(watch.deadline);
        timedOut = true;
        poll.stop();
        const QStringList closed = endTheWait();
        watched.failure =
            QStringLiteral("Waited %1 s for %2; ").arg(Seconds(watch.deadline), watch.awaited) +
            (closed.isEmpty() ? QStringLiteral("no modal window was open to close")
                              : QStringLiteral("the watchdog closed ") + closed.join(", "));
    });

    if (watch.answer || closeEach)
        poll.start();
    if (watch.during)
        during.start();
    deadline.start();
    action();
    poll.stop();
    during.stop();
    deadline.stop();
    blocked.reset();

    if (!timedOut && watch.answer && !anyAnswered && !watch.mayOpenNone &&
        !QTest::currentTestFailed())
        watched.failure =
            QStringLiteral("Waited for %1, but no modal window opened").arg(watch.awaited);
    return watched;
}

void Report(const Watched& watched, const char* file, int line)
{
    if (!watched.failure.isEmpty())
        QTest::qFail(qPrintable(watched.failure), file, line);
}

} // namespace watchdog
