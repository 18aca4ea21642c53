// Waiting on the user-interface thread without freezing it and without letting anything
// run nested: while a BusyWait lives, the busy cursor shows and every window keeps
// painting, but no window takes input (clicks, keys, wheel, close requests are dropped),
// so no handler can start while the one that waits is still running.
#pragma once

#include <QObject>

class QEventLoop;

namespace platform {

class BusyWait : public QObject {
public:
    BusyWait();
    ~BusyWait() override;
    BusyWait(const BusyWait&) = delete;
    BusyWait& operator=(const BusyWait&) = delete;

    // Runs `loop` until something quits it.
    void Run(QEventLoop& loop);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace platform
