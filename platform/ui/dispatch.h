#pragma once
// The one entry point for everything that comes from Qt into module code.
// Every signal handler and event override runs its module code through
// dispatch(): the silent abort is swallowed, any other exception goes to the
// application's exception handler, and nothing unwinds through Qt.
#include "platform/ui/abort.h"

#include <exception>
#include <functional>
#include <utility>

class QObject;

namespace vorna::ui {

// The application's exception handler: the sender of the event that failed
// and the exception. The error form installs its Translate here.
using ExceptionHandler = std::function<void(QObject* sender, const std::exception& error)>;

// Replaces the handler; an empty one restores the default, which shows the raw
// message in an error dialog through the messages service.
void setExceptionHandler(ExceptionHandler handler);
const ExceptionHandler& exceptionHandler();

// The default handler.
void showRawException(QObject* sender, const std::exception& error);

// Handles the exception in flight (call it inside a catch block). Never throws:
// a handler that fails falls back to the raw message of the original error.
void handleCurrentException(QObject* sender) noexcept;

// Runs fn; true when it finished without an exception.
template <class Fn>
bool dispatch(QObject* sender, Fn&& fn) noexcept {
    try {
        std::forward<Fn>(fn)();
        return true;
    } catch (...) {
        handleCurrentException(sender);
        return false;
    }
}

// A slot for QObject::connect that runs fn through dispatch with the given
// sender: connect(w, &W::sig, ctx, guarded(ctx, [..](auto... a) { ... })).
template <class Fn>
auto guarded(QObject* sender, Fn fn) {
    return [sender, fn = std::move(fn)](auto&&... args) {
        dispatch(sender, [&] { fn(std::forward<decltype(args)>(args)...); });
    };
}

}  // namespace vorna::ui
