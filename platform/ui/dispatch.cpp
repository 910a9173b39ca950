#include "platform/ui/dispatch.h"

#include "platform/ui/messages.h"

#include <QtGlobal>
#include <stdexcept>

namespace vorna::ui {

namespace {

ExceptionHandler& installedHandler() {
    static ExceptionHandler handler;
    return handler;
}

// Shows the raw message; the last resort must not throw either.
void showRawNoThrow(QObject* sender, const std::exception& error) noexcept {
    try {
        showRawException(sender, error);
    } catch (const std::exception& failure) {
        qCritical("vorna: cannot show an error (%s): %s", failure.what(), error.what());
    } catch (...) {
        qCritical("vorna: cannot show an error: %s", error.what());
    }
}

void handle(QObject* sender, const std::exception& error) noexcept {
    const ExceptionHandler& handler = installedHandler();
    if (!handler) {
        showRawNoThrow(sender, error);
        return;
    }
    try {
        ExceptionHandler running = handler;  // the handler may replace itself
        running(sender, error);
    } catch (...) {
        // The handler itself failed (for instance its translation query):
        // the user still sees the original message.
        showRawNoThrow(sender, error);
    }
}

}  // namespace

void setExceptionHandler(ExceptionHandler handler) { installedHandler() = std::move(handler); }

const ExceptionHandler& exceptionHandler() { return installedHandler(); }

void showRawException(QObject*, const std::exception& error) {
    messages().error(QString::fromUtf8(error.what()));
}

void handleCurrentException(QObject* sender) noexcept {
    try {
        throw;
    } catch (const Abort&) {
        // silent by definition
    } catch (const std::exception& error) {
        handle(sender, error);
    } catch (...) {
        handle(sender, std::runtime_error("Exceção desconhecida"));
    }
}

}  // namespace vorna::ui
