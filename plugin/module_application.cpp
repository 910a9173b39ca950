/*
 * Creates the application object's hidden window on demand and deletes it with the object.
 */
#include "plugin/module_application.h"

namespace vorna::plugin {

TModuleApplication::TModuleApplication() { setObjectName("ModuleApplication"); }

TModuleApplication::~TModuleApplication() {
    // The QPointer is null if the window is already gone, making this harmless.
    delete window_.data();
}

QWidget* TModuleApplication::handle() {
    if (window_.isNull()) {
        window_ = new QWidget();
        window_->setObjectName("ModuleApplicationWindow");
        window_->setAttribute(Qt::WA_DontShowOnScreen);
    }
    return window_.data();
}

}  // namespace vorna::plugin
