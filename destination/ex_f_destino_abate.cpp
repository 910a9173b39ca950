/*
 * Creates the destination list form, publishes it in F_DestinoAbate and shows it in one of two
 * ways. A modeless form is shown without regard to the clocks and stays with the application
 * object; a modal one must first pass the clock comparison and is freed on the way out.
 */
#include "destination/ex_f_destino_abate.h"

#include "destination/u_destino_abate.h"


#include "datamodule/module_application.h"
#include "datamodule/module_instances.h"
#include "datamodule/shared_routines.h"

#include "platform/ui/messages.h"

#include <QCoreApplication>

#include <stdexcept>

namespace vorna::destination {
namespace {

std::function<db::DateTime()>& relogio() {
    static std::function<db::DateTime()> fn;
    return fn;
}

db::DateTime agoraLocal() { return relogio() ? relogio()() : db::DateTime::now(); }

}  // namespace

// With the server at 10.5 days, a local 10.625 still agrees because 10.5 + 0.125 is not below it;
// 10.63 does not.
bool relogiosConferem(db::DateTime servidor, db::DateTime local) {
    constexpr double kTolerancia = 0.125;
    return !(servidor.days - kTolerancia > local.days || servidor.days + kTolerancia < local.days);
}

void setRelogioLocal(std::function<db::DateTime()> fn) { relogio() = std::move(fn); }

void Ex_F_DestinoAbate(std::uint32_t modal) {
    plugin::requireLoaded("Ex_F_DestinoAbate");
    auto* form = plugin::Application->own(new TF_DestinoAbate());
    form->runCreate();
    F_DestinoAbate = form;

    const db::DateTime servidor = plugin::dataHoraServidor();
    const db::DateTime local = agoraLocal();
    if ((modal & 0xFFu) == 0) {
        form->show();
        return;
    }
    // A modal screen is freed when it closes, and unshown when the clocks disagree.
    struct Libera {
        // Declared after the modeless return, so that path keeps its form; from here on the early
        // return, the normal end and an exception all free it.
        TF_DestinoAbate* form;
        ~Libera() { ui::FormDeleter{}(form); }
    } libera{form};
    if (!relogiosConferem(servidor, local)) {
        ui::messages().warningBox(QCoreApplication::translate(
            "TF_DestinoAbate", "Data/hora do servidor é muito diferente do computador local."));
        return;
    }
    form->showModal();
}

}  // namespace vorna::destination
