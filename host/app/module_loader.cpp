/*
 * Loads the module's shared library, finds its entry points by name and calls them through stored
 * function pointers. load() fills the members only after DBSync and LibExit are both found, so a
 * failed load leaves the loader empty. unload() runs LibExit before closing the library, while its
 * code is still mapped, and then resets the members, so a second call does nothing.
 */
#include "host/app/module_loader.h"

#include "host/app/host_texts.h"

#include <dlfcn.h>

#include <QFileInfo>

namespace vorna::host {

ModuleLoader::~ModuleLoader() { unload(); }

bool ModuleLoader::load(const QString& path, QString& error) {
    // An earlier module goes first, even if the new path then proves wrong.
    unload();
    if (!QFileInfo::exists(path)) {
        error = hostText("módulo não encontrado: %1").arg(path);
        return false;
    }
    // RTLD_NOW makes an unresolved function fail here, with a reason from dlerror(), instead of at
    // a later call.
    void* library = dlopen(QFileInfo(path).absoluteFilePath().toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        error = hostText("não foi possível carregar o módulo %1: %2").arg(path, QString::fromLocal8Bit(dlerror()));
        return false;
    }
    QStringList missing;
    auto symbol = [&](const char* name) {
        void* s = dlsym(library, name);
        if (!s) missing << name;
        return s;
    };
    auto dbSync = reinterpret_cast<DBSyncFn>(symbol("DBSync"));
    auto exit = reinterpret_cast<ExitFn>(symbol("LibExit"));
    if (!missing.isEmpty()) {
        error = hostText("o módulo %1 não exporta: %2").arg(path, missing.join(", "));
        if (exit) exit();
        dlclose(library);
        return false;
    }
    // Without the screen's entry point the session can still be adopted; the
    // host says what is missing and offers no screen.
    auto show = reinterpret_cast<ShowFn>(dlsym(library, "Ex_F_DestinoAbate"));
    if (!show) missing_ = hostText("o módulo %1 não exporta: %2").arg(path, "Ex_F_DestinoAbate");
    library_ = library;
    dbSync_ = dbSync;
    show_ = show;
    exit_ = exit;
    return true;
}

void ModuleLoader::unload() {
    if (!library_) return;
    exit_();
    dlclose(library_);
    library_ = nullptr;
    missing_.clear();
    dbSync_ = nullptr;
    show_ = nullptr;
    exit_ = nullptr;
}

// Needs a successful load() first: dbSync_ is not tested for null, unlike show_, which may be
// missing.
void ModuleLoader::dbSync(std::uint32_t handle) const { dbSync_(0, handle, 0); }

void ModuleLoader::showDestinations(bool modal) const {
    if (show_) show_(0, modal ? 1u : 0u);
}

}  // namespace vorna::host
