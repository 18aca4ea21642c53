// How every event handler runs: a handler reports a failure by throwing, and the one
// place below catches it and hands the message to the error box. Exceptions never cross
// Qt's signal machinery.
#pragma once

#include "platform/ErrorPresenter.h"

#include <QObject>
#include <QString>

#include <exception>
#include <functional>
#include <stdexcept>
#include <utility>

namespace kit {

// A failure with a message for the player.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    explicit Error(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// Ends a handler without any message.
class Abort : public std::exception {
public:
    const char* what() const noexcept override { return "aborted"; }
};

// The error box's text: the message with a full stop added when its last character
// sorts after "." (a message ending in a letter gets one, one ending in "." does not).
QString ErrorBoxText(const QString& message);

// Runs `handler`; a thrown failure is shown through `errors`, an Abort shows nothing.
// Whatever the handler did before it threw stays done.
void RunGuarded(platform::ErrorPresenter& errors, const std::function<void()>& handler) noexcept;

// Connects `signal` of `sender` to a handler that runs guarded, in `context`'s thread
// and lifetime. The handler takes no arguments.
template <typename Sender, typename Signal, typename Handler>
QMetaObject::Connection ConnectHandler(Sender* sender, Signal signal, QObject* context,
                                       platform::ErrorPresenter& errors, Handler handler)
{
    return QObject::connect(
        sender, signal, context,
        [&errors, handler = std::move(handler)]() mutable { RunGuarded(errors, handler); });
}

} // namespace kit
