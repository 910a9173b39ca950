/*
 * Prints time-stamped start-up steps and ends the application after the list's first paint, both
 * only when the environment variable is set. An event filter on the application object watches for
 * that paint, so the QApplication must exist before the filter is installed.
 */
#include "host/app/startup_trace.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace vorna::host {

namespace {

class ListPainted final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !done_) {
            auto* viewport = qobject_cast<QWidget*>(watched);
            // An item view paints on its viewport, a child widget, so the view is looked for one
            // level up.
            if (viewport && qobject_cast<QAbstractItemView*>(viewport->parentWidget()) &&
                viewport->window()->objectName() == QLatin1String("F_DestinoAbate")) {
                // Set at once, so that further paints before the queued quit do not print a second
                // mark.
                done_ = true;
                // after this paint has been done
                QTimer::singleShot(0, qApp, [] {
                    startupMark("paint");
                    QApplication::quit();
                });
            }
        }
        // Never consumes the event: the paint goes on as usual.
        return false;
    }

private:
    bool done_ = false;
};

}  // namespace

bool startupTraced() {
    // Read once, at the first call; a variable set to nothing counts as set.
    static const bool traced = std::getenv("VORNA_STARTUP_TRACE") != nullptr;
    return traced;
}

void startupMark(const char* step) {
    if (!startupTraced()) return;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // Seconds and nanoseconds as one number: 12 s and 5 ns print as 12000000005.
    std::fprintf(stderr, "vorna-startup %s %lld\n", step, now.tv_sec * 1000000000LL + now.tv_nsec);
}

void quitAfterListPainted() {
    // The application owns the filter as its parent and deletes it.
    if (startupTraced()) qApp->installEventFilter(new ListPainted(qApp));
}

}  // namespace vorna::host
