// Starting a program and learning when it ends, without holding the user interface.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class QWidget;

namespace platform {

// A started process that is watched until it ends. Destroying the watch does not end
// the process: it keeps running on its own.
class WatchedProcess : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~WatchedProcess() override = default;

    virtual bool hasEnded() const = 0;

Q_SIGNALS:
    // Emitted once, from the event loop, when the process has ended.
    void ended();
};

class Processes {
public:
    virtual ~Processes() = default;

    // Starts `file` with `arguments` in a normal window (a Windows program through Wine
    // where the system cannot run it itself), working in the start folder (the game
    // folder; see MakeSystemProcesses). Null when it could not be started.
    virtual std::unique_ptr<WatchedProcess> StartWatched(QWidget* owner, const QString& file,
                                                         const QStringList& arguments) = 0;
};

} // namespace platform
