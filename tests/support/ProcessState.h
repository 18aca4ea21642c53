// Whether a process a test started is still running.
#pragma once

#include <QtGlobal>

// Alive and not merely a zombie waiting to be reaped: a detached process's new parent
// may be slow to reap it, or never do it, in a container.
bool ProcessIsRunning(qint64 pid);
