/*
 * Ties the life of forms to the application object: a single holder, parented to that object and
 * found again by its object name, is created on first use and deletes the forms still alive when
 * it is destroyed.
 */
#include "destination/module_forms.h"

#include "plugin/module_application.h"
#include "plugin/module_instances.h"

#include "platform/ui/form.h"

#include <QObject>
#include <QPointer>

#include <vector>

namespace vorna::destination {
namespace {

// A child of the application object; destroyed with it, newest form first.
class Formularios : public QObject {
public:
    explicit Formularios(QObject* owner) : QObject(owner) { setObjectName(QStringLiteral("DestinoAbateForms")); }
    ~Formularios() override {
        for (auto it = forms_.rbegin(); it != forms_.rend(); ++it)
            if (ui::Form* form = it->data()) ui::FormDeleter{}(form);
    }
    void add(ui::Form* form) { forms_.emplace_back(form); }

private:
    // A QPointer turns null once its form is destroyed elsewhere, so the destructor skips that
    // entry instead of deleting the form twice.
    std::vector<QPointer<ui::Form>> forms_;
};

}  // namespace

void possuiPelaAplicacao(ui::Form* form) {
    if (!plugin::Application) return;
    auto* holder = plugin::Application->findChild<Formularios*>(QStringLiteral("DestinoAbateForms"), Qt::FindDirectChildrenOnly);
    if (!holder) holder = new Formularios(plugin::Application);
    holder->add(form);
}

}  // namespace vorna::destination
