/*
 * Binds each typed object to the class its unit's library holds under the given name.
 */
#include "contracts/typed_contract.h"

#include "contracts/units/units.h"

namespace vorna::contracts {

TypedContract::TypedContract(std::string_view unit, std::string_view className)
    : soap::ContractObject(contractUnit(unit).library().classType(className)) {}

}  // namespace vorna::contracts
