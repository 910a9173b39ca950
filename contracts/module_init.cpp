/*
 * Ties the contract tables to the SOAP runtime's lifetime; whether the runtime is started is the
 * only loaded flag.
 */
#include "contracts/module_init.h"

#include "contracts/column_mappings.h"
#include "contracts/json_model.h"
#include "contracts/unit_registration.h"
#include "contracts/units/units.h"
#include "platform/soap/runtime.h"
#include "platform/soap/soap_error.h"

namespace vorna::contracts {

void loadAll(const ServiceNamespaces& services) {
    if (loaded())
        throw soap::SoapError("the contracts are already loaded");
    // Outside the try, so a failed start does not run unloadAll.
    soap::startRuntime();
    try {
        for (const CompiledUnit* unit : contractUnits())
            registerUnit(*unit, soap::runtime(), services);
        json::createConstants();
        createMappingLists();
    } catch (...) {
        // Lists and constants may not exist yet here, since a unit can fail first.
        unloadAll();
        throw;
    }
}

void unloadAll() {
    freeMappingLists();
    json::freeConstants();
    soap::stopRuntime();
}

bool loaded() { return soap::runtimeStarted(); }

}  // namespace vorna::contracts
