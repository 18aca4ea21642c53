#include "MediaThread.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QMetaObject>
#include <QTimer>

#include <memory>

namespace platform::modules::media {

namespace {

MediaThread* g_instance = nullptr;

// When the application object goes, the thread goes first: the media objects it still
// holds are destroyed on it, while the libraries they use are still there.
void EndAtApplicationEnd()
{
    if (g_instance)
        g_instance->End(std::chrono::seconds(2));
}

// One Ask on its way. `loop` is touched only on the window thread.
struct Asking {
    std::atomic<bool> replied{false};
    bool answered = false;
    QEventLoop* loop = nullptr;
};

} // namespace

MediaThread& MediaThread::Instance()
{
    // Never deleted: a thread stuck in a service must outlive every attempt to end it.
    if (!g_instance) {
        g_instance = new MediaThread;
        qAddPostRoutine(EndAtApplicationEnd);
    }
    return *g_instance;
}

MediaThread::MediaThread()
{
    m_thread.setObjectName(QStringLiteral("media"));
    // Never deleted either, like the thread it belongs to.
    m_onThread = new QObject;
    m_onThread->moveToThread(&m_thread);
    m_thread.start();
}

void MediaThread::Post(std::function<void()> job)
{
    if (m_ended)
        return; // the program is ending: nothing runs there any more
    const quint64 number = ++m_handedOver;
    QMetaObject::invokeMethod(
        m_onThread,
        [this, number, job = std::move(job)] {
            job();
            m_finished = number;
        },
        Qt::QueuedConnection);
}

bool MediaThread::Ask(std::function<void(const Reply&)> job,
                      const platform::MediaModule::WaitRunner& wait,
                      std::chrono::milliseconds deadline)
{
    if (m_ended)
        return false;
    auto asking = std::make_shared<Asking>();
    const Reply reply = [this, asking] {
        if (asking->replied.exchange(true))
            return;
        ToWindows([asking] {
            asking->answered = true;
            if (asking->loop)
                asking->loop->quit();
        });
    };
    Post([job = std::move(job), reply] { job(reply); });
    const quint64 number = m_handedOver;

    QEventLoop loop;
    asking->loop = &loop;
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, &loop, &QEventLoop::quit);
    giveUp.start(deadline);
    if (wait)
        wait(loop);
    else
        loop.exec();
    asking->loop = nullptr;
    if (asking->answered)
        return true;
    m_overdue = number;
    return false;
}

bool MediaThread::Stalled() const
{
    return m_finished.load() < m_overdue.load();
}

void MediaThread::ToWindows(std::function<void()> work)
{
    QMetaObject::invokeMethod(&m_onWindows, std::move(work), Qt::QueuedConnection);
}

bool MediaThread::End(std::chrono::milliseconds within)
{
    // Behind every job handed over before, so that the objects they release go first.
    if (!m_ended.exchange(true))
        QMetaObject::invokeMethod(
            m_onThread, [this] { m_thread.quit(); }, Qt::QueuedConnection);
    return m_thread.wait(QDeadlineTimer(within));
}

} // namespace platform::modules::media
