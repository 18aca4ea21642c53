// Work that main starts on threads of their own before the application object exists, so
// that it is done by the time the program needs it.
#pragma once

#include <QThread>

namespace kit {

// Qt takes the first thread that uses it for the program's main thread, and a thread
// started ahead may use Qt (a picture reader) before main has made the application object.
// The thread that starts such work calls this first, so that it is the one Qt takes.
inline void ClaimMainThread()
{
    QThread::currentThread();
}

} // namespace kit
