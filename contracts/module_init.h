#pragma once
#include "contracts/service_namespaces.h"

// What the contracts subsystem does when the module loads and unloads.
namespace vorna::contracts {

// In order: starts the SOAP runtime and registers the contract units in
// load order, creates the JSON constants, builds the column-mapping lists.
// Refuses a second load; a failure undoes what was done and rethrows.
void loadAll(const ServiceNamespaces& services = {});
// In order: frees the column-mapping lists, then the JSON constants, then
// stops the SOAP runtime, which destroys every registration.
void unloadAll();
bool loaded();

}  // namespace vorna::contracts
