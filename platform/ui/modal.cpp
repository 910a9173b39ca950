/*
 * Holds one unowned runner pointer, null until one is installed; setting it hands back the
 * previous one for restoring.
 */
#include "platform/ui/modal.h"

namespace vorna::ui {

namespace {
ModalRunner*& installed() {
    static ModalRunner* runner = nullptr;
    return runner;
}
}  // namespace

ModalRunner* setModalRunner(ModalRunner* runner) {
    ModalRunner* previous = installed();
    installed() = runner;
    return previous;
}

ModalRunner* modalRunner() { return installed(); }

}  // namespace vorna::ui
