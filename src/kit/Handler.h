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
#include <type_traits>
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

namespace detail {
template <typename... Args> struct ArgumentList {
};

// The parameters of a lambda or other functor with one call operator.
template <typename F> struct ParametersOf : ParametersOf<decltype(&F::operator())> {
};
template <typename R, typename C, typename... A> struct ParametersOf<R (C::*)(A...)> {
    using type = ArgumentList<A...>;
};
template <typename R, typename C, typename... A> struct ParametersOf<R (C::*)(A...) const> {
    using type = ArgumentList<A...>;
};
template <typename R, typename C, typename... A> struct ParametersOf<R (C::*)(A...) noexcept> {
    using type = ArgumentList<A...>;
};
template <typename R, typename C, typename... A>
struct ParametersOf<R (C::*)(A...) const noexcept> {
    using type = ArgumentList<A...>;
};

// The connection proper. The slot takes exactly the handler's parameters, so Qt hands
// it the signal's leading arguments and drops the rest, as with a plain connect.
template <typename Sender, typename Signal, typename Call, typename... A>
QMetaObject::Connection ConnectGuarded(Sender* sender, Signal signal, const QObject* context,
                                       platform::ErrorPresenter& errors, Call call,
                                       ArgumentList<A...>)
{
    return QObject::connect(sender, signal, context,
                            [&errors, call = std::move(call)](A... args) mutable {
                                RunGuarded(errors, [&] { call(std::forward<A>(args)...); });
                            });
}
} // namespace detail

// Connects `signal` of `sender` to `handler`, a functor run guarded in `context`'s thread
// and lifetime. The handler takes none, some or all of the signal's arguments.
template <typename Sender, typename Signal, typename Handler>
requires(!std::is_member_function_pointer_v<Handler>) QMetaObject::Connection
    ConnectHandler(Sender* sender, Signal signal, const QObject* context,
                   platform::ErrorPresenter& errors, Handler handler)
{
    return detail::ConnectGuarded(sender, signal, context, errors, std::move(handler),
                                  typename detail::ParametersOf<Handler>::type{});
}

// The same for a member function of `receiver` (its event handler, or the function of
// another window that a link leads to); it runs guarded while `receiver` lives. What the
// member function returns (a modal window's result, say) is not used.
template <typename Sender, typename Signal, typename Receiver, typename R, typename Class,
          typename... A>
requires std::is_base_of_v<Class, Receiver> QMetaObject::Connection
ConnectHandler(Sender* sender, Signal signal, Receiver* receiver, platform::ErrorPresenter& errors,
               R (Class::*handler)(A...))
{
    return detail::ConnectGuarded(
        sender, signal, receiver, errors,
        [receiver, handler](A... args) { (receiver->*handler)(std::forward<A>(args)...); },
        detail::ArgumentList<A...>{});
}

} // namespace kit
