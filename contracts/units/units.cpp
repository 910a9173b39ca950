/*
 * Compiles the unit tables on first use and looks them up by name. One static vector owns the
 * compiled units and a second exposes them as plain pointers, so callers never take ownership.
 */
#include "contracts/units/units.h"

#include "platform/soap/soap_error.h"

#include <memory>

namespace vorna::contracts {

const std::vector<const CompiledUnit*>& contractUnits() {
    // Load order of the units.
    static const std::vector<std::unique_ptr<const CompiledUnit>> owned = [] {
        // Each unit sits in its own heap allocation, so its address survives growth and moves of
        // the vector.
        std::vector<std::unique_ptr<const CompiledUnit>> v;
        for (const UnitData* data : {
                 &units::invoiceCareServices1(),
                 &units::wsCargas(),
                 &units::wsNFe(),
                 &units::wsCTe(),
                 &units::wsMDFe(),
                 &units::wsMDE(),
                 &units::wsCEP(),
                 &units::wsPamCard(),
                 &units::averbacaoSeguroATM(),
                 &units::wsIntegracaoRavex(),
                 &units::wsIntegracaoSafeTrace(),
                 &units::roterizacaoVisilogWS(),
                 &units::apisulLog(),
             })
            v.push_back(std::make_unique<const CompiledUnit>(*data));
        return v;
    }();
    // Must come after owned, whose pointers it copies; both keep the same order.
    static const std::vector<const CompiledUnit*> all = [] {
        std::vector<const CompiledUnit*> v;
        for (const auto& u : owned)
            v.push_back(u.get());
        return v;
    }();
    return all;
}

// Scans in load order for an exact, case-sensitive name match.
const CompiledUnit& contractUnit(std::string_view name) {
    for (const CompiledUnit* u : contractUnits())
        if (u->name() == name)
            return *u;
    throw soap::SoapError("no contract unit named " + std::string(name));
}

}  // namespace vorna::contracts
