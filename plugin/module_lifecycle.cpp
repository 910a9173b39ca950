#include "plugin/module_lifecycle.h"

#include "plugin/data_module_library.h"
#include "plugin/module_application.h"
#include "plugin/module_instances.h"

#include "contracts/module_init.h"
#include "framework/erro.h"
#include "framework/pesquisa_global2.h"
#include "framework/pesquisa_global5.h"
#include "platform/db/dataset/format.h"
#include "platform/ui/dispatch.h"

#include <QApplication>

#include <stdexcept>
#include <type_traits>

namespace vorna::plugin {

TModuleApplication* Application = nullptr;
TDataModule_Library* DataModule_Library = nullptr;

namespace {

std::string& failure() {
    static std::string message;
    return message;
}

void requireLoaded(const char* entry) {
    if (!failure().empty())
        throw std::runtime_error(std::string(entry) + ": the module did not load: " + failure());
    if (!Application) throw std::runtime_error(std::string(entry) + ": the module is not loaded");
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

const std::string& loadError() { return failure(); }

void moduleLoad() {
    if (!QApplication::instance()) {
        failure() = "the host has no QApplication";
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
        framework::F_Erro = createOwnedForm<framework::TF_Erro>();
        DataModule_Library = new TDataModule_Library(Application);
        // 4. dates are shown and read day first, whatever the workstation prefers
        vorna::db::formatSettings().shortDateFormat = "dd/mm/yyyy";
    } catch (const std::exception& e) {
        // An exception must not leave a library constructor: the host would
        // die. The entry points report it instead.
        failure() = e.what();
        release(DataModule_Library);
        release(framework::F_Erro);
        release(framework::F_PesquisaGlobal5);
        release(framework::F_PesquisaGlobal2);
        release(Application);
        if (vorna::contracts::loaded()) vorna::contracts::unloadAll();
    }
}

void moduleUnload() {
    // Without a QApplication (the host is past its end) Qt objects cannot be
    // destroyed any more; the process is ending and takes them with it.
    if (QApplication::instance()) {
        vorna::ui::setExceptionHandler({});
        release(Application);  // with whatever it still owns
        DataModule_Library = nullptr;
        framework::F_PesquisaGlobal2 = nullptr;
        framework::F_PesquisaGlobal5 = nullptr;
        framework::F_Erro = nullptr;
    }
    if (vorna::contracts::loaded()) vorna::contracts::unloadAll();
}

void dbSync(std::uint32_t hDBIDb) {
    requireLoaded("DBSync");
    if (!DataModule_Library) throw std::runtime_error("DBSync: LibExit was called; the module must be loaded again");
    Application->handle();
    installTranslate();
    DataModule_Library->adoptHostSession(hDBIDb);
}

void libExit() {
    if (!failure().empty()) return;
    // The handler must not outlive the error form it points into.
    vorna::ui::setExceptionHandler({});
    release(framework::F_PesquisaGlobal2);
    release(framework::F_PesquisaGlobal5);
    release(framework::F_Erro);
    release(DataModule_Library);
}

}  // namespace vorna::plugin
