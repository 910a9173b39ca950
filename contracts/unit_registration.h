#pragma once
#include "contracts/compiled_unit.h"
#include "contracts/service_namespaces.h"
#include "platform/soap/runtime.h"

namespace vorna::contracts {

// Registers one unit: each interface with its namespace, encoding and
// default SOAP action, then its invoke options, then its operation entries
// each followed by its parameter entries; then the unit's types in table
// order, each class followed by the item names of its array properties and,
// for a twin, by its element class. Writes into the registries only.
void registerUnit(const CompiledUnit& unit, soap::Runtime& runtime, const ServiceNamespaces& services);

}  // namespace vorna::contracts
