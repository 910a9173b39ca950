/*
 * Creates the hidden window on demand and, when destroyed, releases the forms and window that
 * still exist; the QPointers turn null when an object is deleted elsewhere, so it is not released
 * twice.
 */
#include "datamodule/module_application.h"

#include "platform/ui/form.h"

namespace vorna::plugin {

TModuleApplication::TModuleApplication() { setObjectName("ModuleApplication"); }

TModuleApplication::~TModuleApplication() {
    // The forms still owned, newest first, then the hidden window.
    for (auto it = forms_.rbegin(); it != forms_.rend(); ++it)
        if (vorna::ui::Form* form = it->data()) vorna::ui::FormDeleter{}(form);
    delete window_.data();
}

void TModuleApplication::ownForm(vorna::ui::Form* form) { forms_.emplace_back(form); }

QWidget* TModuleApplication::handle() {
    // Also true after the window was deleted elsewhere.
    if (window_.isNull()) {
        window_ = new QWidget();
        window_->setObjectName("ModuleApplicationWindow");
        window_->setAttribute(Qt::WA_DontShowOnScreen);
    }
    return window_.data();
}

}  // namespace vorna::plugin
