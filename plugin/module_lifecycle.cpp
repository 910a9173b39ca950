#include "plugin/module_lifecycle.h"

#include "datamodule/data_module_library.h"
#include "datamodule/module_application.h"
#include "datamodule/module_instances.h"
#include "datamodule/shared_routines.h"

#include "contracts/module_init.h"
#include "framework/erro.h"
#include "framework/pesquisa_global2.h"
#include "framework/pesquisa_global5.h"
#include "framework/pesquisa_global5_report.h"
#include "framework/relatorio_default5.h"
#include "platform/db/dataset/format.h"
#include "platform/ui/dispatch.h"
#include "reports/processar_contabilizacao_inconsistencia.h"

#include <QApplication>
#include <QCoreApplication>

#include <stdexcept>
#include <type_traits>

namespace vorna::plugin {

namespace {

// A message of the module in the active language (Portuguese in the source).
std::string text(const char* source) {
    return QCoreApplication::translate("vorna::plugin", source).toStdString();
}


// Takes the object, clears the reference, then frees it.
template <class T>
void release(T*& reference) {
    T* object = reference;
    reference = nullptr;
    if constexpr (std::is_base_of_v<vorna::ui::Form, T>)
        vorna::ui::FormDeleter{}(object);
    else
        delete object;
}

// A form of the module, created with its creation handler run and owned by
// the application object.
template <class T>
T* createOwnedForm() {
    T* form = Application->own(new T());
    form->runCreate();
    return form;
}

void installTranslate() {
    vorna::ui::setExceptionHandler([](QObject* sender, const std::exception& error) {
        if (vorna::framework::F_Erro)
            vorna::framework::F_Erro->Translate(sender, error);
        else
            vorna::ui::showRawException(sender, error);
    });
}

}  // namespace

void moduleLoad() {
    if (!QApplication::instance()) {
        loadFailure() = text("o programa hospedeiro não tem QApplication");
        return;
    }
    try {
        // 1. the units' initialisation: the web-service contracts and mappings
        vorna::contracts::loadAll();
        // 2. the grid layer needs no start-up of its own inside a library
        // 3. the long-lived objects, owned by the module's application object
        Application = new TModuleApplication();
        framework::F_PesquisaGlobal2 = createOwnedForm<framework::TF_PesquisaGlobal2>();
        framework::F_PesquisaGlobal5 = createOwnedForm<framework::TF_PesquisaGlobal5>();
        framework::F_PesquisaGlobal5Report = createOwnedForm<framework::TF_PesquisaGlobal5Report>();
        framework::F_Erro = createOwnedForm<framework::TF_Erro>();
        framework::F_Erro->MostraInconsistencias = vorna::reports::mostraInconsistenciasContabeis;
        DataModule_Library = new TDataModule_Library(Application);
        // 4. dates are shown and read day first, whatever the workstation
        // prefers; the separators stay the workstation's. The settings are
        // the module's own: the host's formatting is left as it is.
        vorna::db::FormatSettings settings = vorna::db::formatSettings();
        settings.shortDateFormat = "dd/mm/yyyy";
        DataModule_Library->Database1.setFormatSettings(settings);
        // reports print the company's logo through the shared routine
        vorna::framework::setCompanyLogoRoutine([] { return logotipoEmpresa(); });
    } catch (const std::exception& e) {
        // An exception must not leave a library constructor: the host would
        // die. The entry points report it instead.
        loadFailure() = e.what();
        release(DataModule_Library);
        release(framework::F_Erro);
        release(framework::F_PesquisaGlobal5Report);
        release(framework::F_PesquisaGlobal5);
        release(framework::F_PesquisaGlobal2);
        release(Application);
        if (vorna::contracts::loaded()) vorna::contracts::unloadAll();
    }
}

void moduleUnload() {
    vorna::framework::setCompanyLogoRoutine({});
    // Without a QApplication (the host is past its end) Qt objects cannot be
    // destroyed any more; the process is ending and takes them with it.
    if (QApplication::instance()) {
        vorna::ui::setExceptionHandler({});
        release(Application);  // with whatever it still owns
        DataModule_Library = nullptr;
        framework::F_PesquisaGlobal2 = nullptr;
        framework::F_PesquisaGlobal5 = nullptr;
        framework::F_PesquisaGlobal5Report = nullptr;
        framework::F_Erro = nullptr;
    }
    if (vorna::contracts::loaded()) vorna::contracts::unloadAll();
}

void dbSync(std::uint32_t hDBIDb) {
    requireLoaded("DBSync");
    if (!DataModule_Library)
        throw std::runtime_error("DBSync: " + text("LibExit já foi chamado; o módulo precisa ser carregado de novo"));
    Application->handle();
    installTranslate();
    DataModule_Library->adoptHostSession(hDBIDb);
}

void libExit() {
    if (!loadFailure().empty()) return;
    // The handler must not outlive the error form it points into.
    vorna::ui::setExceptionHandler({});
    release(framework::F_PesquisaGlobal2);
    release(framework::F_PesquisaGlobal5);
    release(framework::F_Erro);
    release(DataModule_Library);
}

}  // namespace vorna::plugin
