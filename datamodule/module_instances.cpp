#include "datamodule/module_instances.h"

#include <QCoreApplication>

#include <stdexcept>

namespace vorna::plugin {

// Defined here, not by the lifecycle above, so that the screens that create
// their forms through them link without the module's entry points.
TModuleApplication* Application = nullptr;
TDataModule_Library* DataModule_Library = nullptr;

std::string& loadFailure() {
    static std::string message;
    return message;
}

void requireLoaded(const char* entry) {
    const auto text = [](const char* source) {
        return QCoreApplication::translate("vorna::plugin", source).toStdString();
    };
    if (!loadFailure().empty())
        throw std::runtime_error(std::string(entry) + ": " + text("o módulo não foi carregado") + ": " + loadFailure());
    if (!Application) throw std::runtime_error(std::string(entry) + ": " + text("o módulo não está carregado"));
}

}  // namespace vorna::plugin
